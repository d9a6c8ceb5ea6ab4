// What a tap does in the fish shop: its stations as the registry holds them,
// the toppings (rice from the rice maker's stock), and the four lessons.
#include "core/tap_test.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t06_fishshop/t6_fish_shop.h"
#include "trucks/t06_fishshop/t6_kitchen_parts.h"

using namespace engine;
using namespace t6parts;

namespace {

// The "Jump" pieces of a storage hop 40 high while they swell to 1.1, the
// first at once and each 0.02 s after the one before, the storage itself
// still.
const StorageHop kJumpPieces{.stagger = 0.02f,
                             .height = 40,
                             .firstAtOnce = true,
                             .only = "Jump",
                             .body = StorageHop::Body::Still,
                             .pieceGrow = 1.1f,
                             .pieceSettle = 0.1f};
// The fish storage stops its tap squash and stands at full size; its other
// pieces pulse to 1.14 in 0.14 s and back in 0.1 s with the next hop. The
// bread storage moves nothing but the tap's squash.
StorageHop fishHop() {
    StorageHop hop = kJumpPieces;
    hop.body = StorageHop::Body::Stopped;
    hop.othersPulse = {.scale = 1.14f, .time = 0.14f, .back = 0.1f};
    return hop;
}
// A sandwich topping drops from 40 above onto the plate, 0.03 s after the
// piece before, while the storage's "Jump" pieces hop.
const ToppingMotion kSandwichTopping{
    .hop = kJumpPieces, .entry = {.from = Vec2(0, 40), .slide = 0.07f, .stagger = 0.03f}};
// The rice grows in 0.05 s after the tap while it rises 20, then settles;
// the rice storage bounces its pieces 0.02 s apart.
const ToppingMotion kRiceTopping{.hop = {.stagger = 0.02f},
                                 .entry = {.grow = 0.1f,
                                           .eased = false,
                                           .rise = 20,
                                           .riseTime = 0.1f,
                                           .dropTime = 0.1f,
                                           .delay = 0.05f}};
// The vegetable pieces come on 0.1 s after the tap and each 0.035 s after
// the one before. The first, named "NotJump", lies where it is: it waits at
// scale 0 and then takes full size; the others (from 0.135 s) drop from 30
// above.
const ToppingMotion kVegetableTopping{.entry = {.from = Vec2(0, 30),
                                                .slide = 0.12f,
                                                .delay = 0.135f,
                                                .stagger = 0.035f,
                                                .firstAfter = 0.1f}};

}  // namespace

void T6_FishShop::registerSandwichStations() {
    stations.add(feedingStorage(this, breadStorage, 7, &ovenLine, kNoHop));
    stations.add(toppingTapRow(this, salmonStorage, rowOf(sandwichPlates), kSalmonRule,
                               "extra item add.mp3", kSandwichTopping));
    stations.add(toppingTapRow(this, cheeseStorage, rowOf(sandwichPlates), kCheeseRule,
                               "extra item add.mp3", kSandwichTopping));
    Station ovens =
        cookerRow(this, rowOf(ovenSlots), 0, rowOf(sandwichPlates), kBread, &ovenPlating);
    ovens.barScale = 1.0f;
    stations.add(ovens);
    stations.add(dishRow(this, rowOf(sandwichPlates), 3, true, "pick 1_common.mp3", kSandwichRules,
                         {{kBread, 5}, {kSalmon, 7}, {kCheese, 12}}));
}

void T6_FishShop::registerFishStations() {
    stations.add(feedingStorage(this, fishStorage, 17, &grillLine, fishHop()));
    stations.add(toppingTapRow(this, vegetableStorage, rowOf(sizzlerPlates), kVegetableRule,
                               "extra item add.mp3", kVegetableTopping));
    if (riceStorage) {
        // Rice comes from the portions the rice maker cooked; none cooked, none given.
        stations.add(stockToppingRow(this, riceStorage, rowOf(sizzlerPlates), kRiceRule, &riceStock,
                                     "extra item add.mp3", kRiceTopping));
        Station maker{StationRole::Machine, {riceMaker}, 14};
        maker.stock = &riceStock;
        maker.reset = SlotReset::StateOnly;
        maker.barScale = 1.0f;
        maker.tap = [this](MSSprite*) { RiceMachineAction(); };
        stations.add(maker);
    }
    Station grills =
        cookerRow(this, rowOf(grillerSlots), 1, rowOf(sizzlerPlates), kFish, &grillPlating);
    grills.barScale = 1.0f;
    stations.add(grills);
    stations.add(dishRow(this, rowOf(sizzlerPlates), 4, true, "pick 2_common.mp3", kSizzlerRules,
                         {{kFish, 6}, {kRice, 8}, {kVegetables, 10}}));
}

void T6_FishShop::registerJuiceStations() {
    Station machine{StationRole::Machine, {juiceMachine}, 2};
    machine.reset = SlotReset::StateOnly;
    machine.barScale = 1.0f;
    stations.add(machine);
    Station glasses = dishRow(this, rowOf(juiceGlasses), 2, false, "pick 4_common.mp3", kJuiceRules,
                              {{kJuice, 9}});
    glasses.selfFilling = true;
    glasses.hiddenWhenEmpty = true;
    glasses.reset = SlotReset::NoChildren;
    glasses.afterReset = [this](MSSprite* glass) {
        forChildren(glass, kJuice, [](Node* c) { dynamic_cast<MSSprite*>(c)->setActionStep(0); });
        juiceLine.refill();
    };
    stations.add(glasses);
}

void T6_FishShop::registerCookieStations() {
    Station oven{StationRole::Machine, {cookieOven}, 11};
    oven.targets = rowOf(cookiePlates);
    oven.reset = SlotReset::StateOnly;
    oven.barScale = 1.0f;
    oven.tap = [this](MSSprite*) { CookieAction(); };
    stations.add(oven);
    stations.add(dishRow(this, rowOf(cookiePlates), 11, false, "pick 3_common.mp3", kCookieRules,
                         {{kCookie, 13}}));
}

void T6_FishShop::buildTutorials() {
    using F = TutorialRow::First;
    const char* sandwich = "Customer wants a Salmon Sandwich. Let's get cooking!";
    const char* sizzler = "Customer wants a Sizzler. Let's get cooking!";
    const char* rice = "Customer wants a Sizzler with rice. Let's get cooking!";
    const char* cookie = "Customer wants a Spider Cookie. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 4, .target = at(&breadStorage), .showMessage = true, .message = sandwich, .highlightSeat = 0},
            {.target = at(&ovenSlots[0]), .offsetY = 20, .showHand = false, .showCircle = false},
            {.hintIdentity = 7, .target = at(&ovenSlots[0]), .offsetY = 20},
            {.hintIdentity = 10, .target = at(&sandwichPlates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = 31, .target = at(&juiceGlasses[0]), .message = "", .title = "", .highlightSeat = 2},
        }},
        {507, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 13, .target = at(&fishStorage), .showMessage = true, .message = sizzler, .highlightSeat = 3},
            {.target = at(&grillerSlots[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = 17, .target = at(&grillerSlots[0]), .scale = 0.7f},
            {.hintIdentity = 20, .target = at(&sizzlerPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {508, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 13, .target = at(&fishStorage), .offsetY = 30, .showMessage = true, .message = rice, .highlightSeat = 3},
            {.target = at(&grillerSlots[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = 17, .target = at(&grillerSlots[0]), .scale = 0.7f},
            {.hintIdentity = 16, .target = at(&riceMaker), .offsetX = -10, .offsetY = 10},
            {.target = at(&riceMaker), .offsetX = -10, .offsetY = 10, .showHand = false, .showCircle = false},
            {.hintIdentity = 15, .target = at(&riceStorage), .scale = 0.7f},
            {.hintIdentity = 20, .target = at(&sizzlerPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {506, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 26, .target = at(&cookieOven), .showMessage = true, .message = cookie, .highlightSeat = 3},
            {.target = at(&cookieOven), .showHand = false, .showCircle = false},
            {.hintIdentity = 27, .target = at(&cookiePlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
