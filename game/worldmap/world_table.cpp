/*
 * Holds the constant data that sets the ten world maps apart, with two lookups into it. A caller
 * passes a world number to worldRow and gets that world's row, then asks the row's slotOf for the
 * index of a truck's slot. That index counts the same way as the entries of buildOrder and
 * refreshOrder. Truck numbers run on from row to row, 1 to 35, so each pulseTruck but the last
 * repeats the first truck of the row after it, and a change to one row's trucks reaches its
 * neighbour. The table is const, so lookups share no changing state.
 */
#include "worldmap/world_table.h"

#include <array>

#include "worldmap/world_art.h"

namespace {

using namespace worldart;
using V = engine::Vec2;
// The shop anchor of every slot but truck 3's, which has {0.5, 0.2} instead. It must stay defined
// above kWorlds, because the rows copy its value while the table is being built, and objects in
// one source file are initialised in the order they are defined. The rows are filled by position,
// not by field name: in world 1's row the run "false, false, BurstAt::Overlay, true, true, 5" sets
// cornerPlaced, overlayCorner, burst, firstShopLockTest, giftForFirstTruck and pulseTruck. A field
// added or moved in WorldRow or TruckSlot therefore needs the same change in every row here.
const V kMid{0.5f, 0.5f};

// Slot rows: truck, shop position, shop z, shop anchor, open picture, lock
// picture, name board, key panel, celebration overlay, decorations, surroundings.
// World 1's next arrow stands at x 1000, a placeholder reason: at the
// design's 1087 its middle lies 20 above the daily button's (x 1090, y 312),
// and the side buttons' placeholder pictures cover it there; that button
// takes the tap first, so the player could never reach the arrow.
// clang-format off
const std::array<WorldRow, 10> kWorlds = {{
    {1,
     {{1, {239, 315}, 1, kMid, "TS_Donut_Shop.png", "TS_Donut_Shop.png", {239, 494}, {231, 466}, {239, 315}, decorateDonut, nullptr},
      {2, {661, 288}, 4, kMid, "TS_Noodle_Shop.png", "TS_Noodle_Gray.png", {669, 381}, {667, 267}, {661, 288}, decorateNoodles, nullptr},
      {3, {504, 378}, 0, {0.5f, 0.2f}, "TS_Sushi_Shop.png", "TS_Sushi_Gray.png", {418, 523}, {501, 431}, {504, 444}, decorateSushi, nullptr},
      {4, {900, 433}, 4, kMid, "TS_Candy_Shop.png", "TS_Candy_Gray.png", {768, 528}, {880, 478}, {900, 433}, decorateCottonCandy, nullptr}},
     {0, 1, 2, 3}, {0, 1, 2, 3},
     false, false, BurstAt::Overlay, true, true, 5, TapOrder::ShopsFirst, NextArrowAction::NextWorld,
     {true, {1000, 335}, 0, 0.9f, 0.5f}, {false, {}, 0, 1, 0},
     {36, {124, 36}, 0, 2, 11, "T1"}, {0.3f, {47, 42}, 35, {65, 35}, 15},
     "TS_Bg.png", 0, world1Scenery, nullptr},
    {2,
     {{5, {119, 276}, 2, kMid, "TSW2CakeShop1.png", "TSW2CakeShop1.png", {201, 531}, {211, 527}, {119, 276}, decorateCake, nullptr},
      {6, {378, 70}, 2, kMid, "TSW2FishShop1.png", "TSW2FishShopDisable.png", {459, 359}, {500, 253}, {378, 70}, decorateFish, surroundFish},
      {7, {660, 310}, 2, kMid, "TSW2BurgerShop1.png", "TSW2BurgerShopDisable.png", {696, 508}, {750, 418}, {660, 310}, decorateBurgerShop, surroundBurgerShop}},
     {2, 0, 1}, {2, 0, 1},
     true, true, BurstAt::OverlayCentre, false, false, 8, TapOrder::ShopsFirst, NextArrowAction::NextWorld,
     {true, {853, 149}, 6, 1, 0}, {true, {246, 96}, 3, 1, 0},
     {36, {124, 36}, 0, 2, 11, nullptr}, {0.3f, {47, 42}, 35, {65, 35}, 15},
     "TSW2BG.png", 0, world2Scenery, nullptr},
    {3,
     {{8, {116, 264}, 2, kMid, "TS3PumpShop1.png", "TS3PumpShop1.png", {182, 507}, {234, 432}, {258, 392}, decoratePumpkin, nullptr},
      {9, {413, 99}, 5, kMid, "TS3FalafelShop1.png", "TS3FalafelShopDisable.png", {486, 352}, {543, 275}, {544, 220}, decorateFalafel, nullptr},
      {10, {545, 308}, 4, kMid, "TS3ChickenShop1.png", "TS3ChickenShopDisable.png", {586, 534}, {648, 458}, {690, 439}, decorateChicken, nullptr},
      {11, {831, 163}, 4, kMid, "TS3TartShop1.png", "TS3TartShopDisable.png", {893, 396}, {932, 322}, {962, 290}, decorateTart, nullptr}},
     {0, 2, 1, 3}, {2, 0, 1, 3},
     true, false, BurstAt::Overlay, false, false, 12, TapOrder::ArrowsFirst, NextArrowAction::NextWorld,
     {true, {780, 85}, 6, 1, 0}, {true, {118, 117}, 1, 1, 0},
     {36, {124, 36}, 0, 2, 11, nullptr}, {0.3f, {47, 42}, 35, {65, 35}, 15},
     "TSW3BG.png", 0, world3Scenery, nullptr},
    {4,
     {{12, {105, 174}, 4, kMid, "TS4SurfTurfShop1.png", "TS4SurfTurfShop1.png", {178, 425}, {181, 339}, {206, 282}, decorateSurfTurf, nullptr},
      {13, {312, 307}, 3, kMid, "TS4MeatRollShop1.png", "TS4MeatRollShopDisable.png", {457, 505}, {518, 425}, {475, 411}, decorateMeatRoll, nullptr},
      {14, {558, 95}, 4, kMid, "TS4SalmonFishShop1.png", "TS4SalmonFishShopDisable.png", {705, 376}, {682, 301}, {687, 229}, decorateSalmonFish, nullptr},
      {15, {739, 246}, 3, kMid, "TS4SausageShop1.png", "TS4SausageShopDisable.png", {831, 512}, {909, 422}, {923, 389}, decorateSausage, nullptr}},
     {0, 2, 1, 3}, {2, 0, 1, 3},
     true, false, BurstAt::Overlay, false, false, 16, TapOrder::ArrowsFirst, NextArrowAction::NextWorld,
     {true, {904, 100}, 6, 1, 0}, {true, {163, 54}, 6, 1, 0},
     {36, {124, 36}, 0, -1, 10, nullptr}, {0.2f, {47, 42}, 35, {65, 35}, 15},
     "TSW4BG.png", 0, world4Scenery, world4AboveShops},
    {5,
     {{16, {156, 218}, 2, kMid, "TSW5SpiralShop1.png", "TSW5SpiralShop1.png", {226, 468}, {272, 382}, {277, 337}, decorateSpiral, nullptr},
      {17, {417, 39}, 4, kMid, "TSW5RibsShop1.png", "TSW5RibsDisable.png", {459, 278}, {516, 192}, {571, 152}, decorateRibs, nullptr},
      {18, {533, 271}, 2, kMid, "TSW5ValentineShop1.png", "TSW5ValentineDisable.png", {580, 532}, {641, 444}, {668, 394}, decorateValentine, nullptr},
      {19, {819, 97}, 4, kMid, "TSW5DhuletiShop1.png", "TSW5DhuletiDisable.png", {885, 409}, {948, 324}, {954, 266}, decorateDhuleti, nullptr}},
     {0, 1, 2, 3}, {0, 1, 2, 3},
     true, false, BurstAt::Overlay, false, false, 20, TapOrder::ArrowsFirst, NextArrowAction::NextWorld,
     {true, {720, 80}, 10, 1, 0}, {true, {176, 80}, 10, 1, 0},
     {36, {124, 36}, 0, 2, 11, nullptr}, {0.3f, {47, 42}, 35, {65, 35}, 15},
     "TSW5BG.png", 0, world5Scenery, nullptr},
    {6,
     {{20, {188, 186}, 4, kMid, "TS6CreamRollShop1.png", "TS6CreamRollShop1.png", {209, 472}, {269, 381}, {324, 301}, decorateCreamRoll, nullptr},
      {21, {498, 235}, 7, kMid, "TS6HalfFryShop1.png", "TS6HalfFryShopDisable.png", {507, 474}, {582, 397}, {650, 354}, decorateHalfFry, nullptr},
      {22, {870, 287}, 4, kMid, "TS6EasterMeatShop1.png", "TS6EasterMeatShopDisable.png", {871, 512}, {949, 427}, {1006, 390}, decorateEasterMeat, nullptr}},
     {0, 1, 2}, {0, 1, 2},
     true, false, BurstAt::LeftOfOverlay, false, false, 23, TapOrder::ArrowsFirst, NextArrowAction::NextWorld,
     {true, {910, 132}, 7, 1, 0}, {true, {132, 90}, 5, 1, 0},
     {36, {124, 36}, 0, 1, 8, "T6"}, {0.3f, {47, 42}, 35, {65, 35}, 15},
     "TSW6BG.png", 1, world6Scenery, nullptr},
    {7,
     {{23, {128, 127}, 4, kMid, "TSW7BiryaniShop_1.png", "TSW7BiryaniShop_1.png", {174, 418}, {270, 317}, {127, 126}, decorateBiryani, nullptr},
      {24, {421, 273}, 7, kMid, "TSW7KebabShop_1.png", "TS7ChickenKebabDisable.png", {456, 494}, {518, 395}, {419, 273}, decorateChickenKebab, nullptr},
      {25, {762, 266}, 4, kMid, "TSW7TabeiShop_1.png", "TS7TabeiDisable.png", {768, 521}, {887, 433}, {762, 266}, decorateTabeiRice, nullptr}},
     {0, 1, 2}, {0, 1, 2},
     true, true, BurstAt::OverlayCentre, false, false, 26, TapOrder::ArrowsFirst, NextArrowAction::NextWorld,
     {true, {912, 125}, 7, 1, 0}, {true, {226, 9}, 14, 1, 0},
     {34, {131, 42}, 0, 1, 8, nullptr}, {0.3f, {47, 42}, 35, {65, 35}, 15},
     "TSW7BG2.png", 1, world7Scenery, nullptr},
    {8,
     {{26, {129, 31}, 6, kMid, "TSW8SteakShop1.png", "TSW8SteakShop1.png", {201, 363}, {269, 276}, {129, 31}, decorateSteak, nullptr},
      {27, {406, 197}, 5, kMid, "TSW8MeatShop1.png", "TSW8MeatShopDisable.png", {476, 457}, {539, 374}, {405, 196}, decorateMeat, nullptr},
      {28, {736, 318}, 4, kMid, "TSW8WaffleShop1.png", "TSW8WaffleShopDisable.png", {760, 520}, {834, 439}, {735, 318}, decorateWaffle, nullptr}},
     {0, 1, 2}, {0, 1, 2},
     true, true, BurstAt::OverlayCentre, false, false, 29, TapOrder::ArrowsFirst, NextArrowAction::NextWorld,
     {true, {817, 105}, 10, 1, 0}, {true, {354, 20}, 10, 1, 0},
     {36, {124, 36}, 0, 1, 8, nullptr}, {0.3f, {47, 42}, 35, {65, 35}, 15},
     "TSW8BG2.png", 1, world8Scenery, nullptr},
    {9,
     {{29, {113, 194}, 4, kMid, "TSW9CheeseBurgerShop1.png", "TSW9CheeseBurgerShop1.png", {177, 485}, {233, 398}, {113, 193}, decorateCheeseBurger, nullptr},
      {30, {365, 3}, 7, kMid, "TSW9BentoShop1.png", "TSW9BentoShopDisable.png", {477, 314}, {533, 223}, {365, 4}, decorateBento, nullptr},
      {31, {532, 289}, 4, kMid, "TSW9ShrimpShop1.png", "TSW9ShrimpShopDisable.png", {550, 527}, {645, 444}, {531, 288}, decorateShrimp, nullptr},
      {32, {792, 153}, 7, kMid, "TSW9PieShop1.png", "TSW9PieShopDisable.png", {902, 434}, {910, 338}, {792, 153}, decoratePie, nullptr}},
     {0, 1, 2, 3}, {0, 1, 2, 3},
     true, true, BurstAt::OverlayCentre, false, false, 33, TapOrder::ArrowsFirst, NextArrowAction::NextWorld,
     {true, {716, 70}, 11, 1, 0}, {true, {130, 105}, 5, 1, 0},
     {36, {130, 45}, 0, 1, 8, nullptr}, {0.3f, {41, 42}, 32, {85, 32}, 13},
     "TSW9BG2.png", 1, world9Scenery, nullptr},
    {10,
     {{33, {156, 222}, 4, kMid, "TSW10LambShop1.png", "TSW10LambShop1.png", {213, 538}, {271, 435}, {156, 221}, decorateLamb, nullptr},
      {34, {340, 41}, 7, kMid, "TSW10BurgerShop1.png", "TSW10BurgerShopDisable.png", {491, 311}, {516, 211}, {339, 42}, decorateFarmBurger, nullptr},
      {35, {744, 261}, 2, kMid, "TSW10NachosShop1.png", "TSW10NachosShopDisable.png", {792, 483}, {857, 390}, {744, 261}, decorateNachos, nullptr}},
     {0, 1, 2}, {0, 1, 2},
     true, true, BurstAt::OverlayCentre, false, false, 0, TapOrder::ArrowsFirst, NextArrowAction::WorldChooser,
     {true, {854, 101}, 10, 1, 0}, {true, {161, 117}, 10, 1, 0},
     {30, {124, 50}, -5, 1, 8, nullptr}, {0.3f, {41, 42}, 32, {85, 32}, 13},
     "TSW10BG2.png", 1, world10Scenery, nullptr},
}};
// clang-format on

}  // namespace

// Searches this row alone, so the answer depends on which world's row it is called on. In world
// 3's row truck 10 is the third slot and gives 2, while truck 12 gives -1 there but 0 in world 4's
// row. The result is an index into slots, not a place in buildOrder: world 3 builds in the order
// 0, 2, 1, 3, so truck 10 has slot 2 yet is built second.
int WorldRow::slotOf(int truck) const {
    // A plain scan is enough, as a row has three or four slots, and that also keeps the cast to
    // int within range. The first match wins, so a truck number entered twice in a row would hide
    // its later slot. Reordering a row's slots changes the indices returned here, and buildOrder
    // and refreshOrder must then be renumbered to match.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].truck == truck) return static_cast<int>(i);
    // Callers have to test for this before indexing, since -1 used as a vector index turns into a
    // huge unsigned number far past the end. It is an ordinary answer, not just a sign of bad
    // input: a row's own pulseTruck belongs to the next world, so looking it up in the same row
    // ends here, as does the last row's 0.
    return -1;
}

// The row is found by position, not by its world field, so the rows must stay in ascending order
// with world n at index n - 1: world 3 reads index 2, while 0, 11 or a negative number reads index
// 0. A caller that must tell a fallback from a real match can compare the returned row's world
// with the number it passed. The upper bound 10 repeats the array's size, so both change when a
// world is added. The reference stays valid until the program's statics are destroyed, but the
// table is filled at startup, so another file's static initialiser can't count on it.
const WorldRow& worldRow(int world) { return kWorlds[world >= 1 && world <= 10 ? world - 1 : 0]; }
