/*
 * Sets up the tart shop's scene and holds the tap handling that its topping storages share.
 * buildStations names two animations, then runs the drink, confit and tart setups; tapOrder and
 * unlockHints read fields those setups assign, so they give useful answers only afterwards. A
 * storage is described by a Topping, which toppingStation copies into a tap handler. On a tap,
 * toppingTap looks for a dish the rule accepts, lays the part on it, counts the step and updates
 * the recipe before it plays the sound and the squash.
 */
#include "trucks/t11_tartshop/t11_tart_shop.h"

#include <string>

#include "core/double_tap.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t11_tartshop/t11_cfg.h"
#include "trucks/t11_tartshop/t11_item_ids.h"
#include "trucks/t11_tartshop/t11_station_ids.h"

using namespace engine;

namespace {

// The truck's own music and dustbin sound names; the bars build with the
// stations, in one frame.
SceneParams tartShopScene() {
    SceneParams p;
    p.music = "PLAY AREA MUSIC.mp3";
    p.dustbinSound = "DUSTBIN THROW_COMMON.mp3";
    p.barsWithStations = true;
    return p;
}

}  // namespace

QorT11_TartShop::QorT11_TartShop() : KitchenScene(11, tartShopScene()) {}

// The tart code plays five of these by the same literal names: the extra item, oven door, oven
// run, cream and pick 2 sounds. Renaming one means changing it in both places.
std::vector<std::string> QorT11_TartShop::truckSounds() const {
    return {"mixer run_truck 1.mp3", "extra item add.mp3", "oven door 2_truck 6.mp3",
            "oven run_truck 2.mp3",  "cream add.mp3",      "meat fry_truck 12.mp3",
            "topping add.mp3",       "pick 6_common.mp3",  "pick 2_common.mp3",
            "pick 1_common.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT11_TartShop::barPositions() const {
    using namespace t11station;
    return {{kDrinkMachine, {36, 137}},
            {kConfitPan, {486, 87}},
            {kOven1, {876, 237}},
            {kOven2, {866, 137}},
            {kOven3, {856, 47}}};
}

// The animations the pan's oil and the drink's mixture play by name, then
// the drink, the confit and the tarts.
void QorT11_TartShop::buildStations() {
    addNamedAnimation("panOil", numberedNames("QorT11_PanOil", 1, 11), 0.1f);
    addNamedAnimation("mixtureFrm", numberedNames("QorT11TA_MixtureFrm", 1, 11), 0.05f);
    setupDrink();
    setupConfit();
    setupTart();
}

std::vector<std::vector<MSSprite*>> QorT11_TartShop::tapOrder() const {
    return {drinkTapList, tartTapList, confitTapList};
}

// Paneer, mint syrup and marshmallow are still null here if setupTart left early because the tart
// recipe isn't owned.
std::vector<TruckLayer::UnlockHint> QorT11_TartShop::unlockHints() const {
    return {{t11item::kMintSyrup, mintSyrup},
            {t11item::kPaneer, paneer},
            {t11item::kMarshmellow, marshmallow},
            {t11item::kMustardSauce, mustardSauce},
            {t11item::kLemon, lemon}};
}

void QorT11_TartShop::toppingTap(const Topping& t, MSSprite* storage) {
    if (refuseBusyTap(storage)) return;
    // The source lives only for this call, so its lambdas can hold t by reference.
    const ToppingSource source{storage, t.dishes, [&t](MSSprite* d) { return t.rule->accepts(d); },
                               [&t](MSSprite* d) {
                                   // Counts the pieces of this part from 0, which lets place delay
                                   // each one by its position.
                                   int n = 0;
                                   for (MSSprite* piece : childrenTagged(d, t.rule->part))
                                       t.place(piece, n++);
                               }};
    MSSprite* dish = source.add();  // no dish takes it: the no-space feedback
    if (!dish) return;
    dish->setActionStep(dish->getActionStep() + 1);
    updateRecipe(dish);
    playSound(t.sound, false);
    // getIndex() must lie within homeScales, which is read without a bounds check.
    const float home = (*t.homeScales)[dish->getIndex()];
    // The shrink comes before the squash, which brings the dish back to home. A plate with home
    // scale 0.9 drops to 0.54 first.
    if (t.popsDish) dish->setScale(0.6f * home);
    squash(dish, home);
    // Raw dough passes no feedback, hence the null test.
    if (t.feedback) t.feedback(storage);
    nextHintStep(storage);
}

Station QorT11_TartShop::toppingStation(const Topping& t) {
    // The handler copies t because callers pass a temporary Topping that is gone by the time of
    // the first tap.
    return toppingRow({.storage = t.storage,
                       .dishes = t.dishes,
                       .rule = *t.rule,
                       .tap = [this, t](MSSprite* storage) { toppingTap(t, storage); }});
}

// The lesson cooks a plain tart for seat 0, then a confit with spinach for seat 2. The rows
// without a hintIdentity show neither hand nor circle while the food cooks.
void QorT11_TartShop::buildTutorials() {
    using F = TutorialRow::First;
    const char* tart = "Customer wants a Tart. Let's get cooking!";
    const char* confit = "Customer wants a Confit. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t11station::kRawDoughStorage, .target = at(&rawDough), .showMessage = true, .message = tart, .highlightSeat = 0},
            {.hintIdentity = t11station::kTartPlate1, .target = at(&tartPlates[0])},
            {.target = at(&ovens[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = t11station::kOven1, .target = at(&ovens[0])},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = t11station::kConfitPan, .target = at(&confitPan), .offsetY = 30, .showMessage = true, .message = confit, .highlightSeat = 2},
            {.target = at(&confitPan), .offsetY = 30, .showHand = false, .showCircle = false},
            {.hintIdentity = t11station::kSpinachStorage, .target = at(&spinach)},
            {.hintIdentity = t11station::kConfitPlate1, .target = at(&confitPlates[0])},
        }},
    };
    // clang-format on
}
