// What a tap does in the chicken kitchen: its stations as the registry holds
// them, the toppings, and the two first-level tutorials.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t10_chicken/t10_chicken.h"
#include "trucks/t10_chicken/t10_kitchen_parts.h"
#include "trucks/t10_chicken/t10_station_ids.h"

using namespace engine;
using namespace t10parts;

namespace {

// A topping's pieces sliding down from `above` onto their places over 0.2 s,
// eased, `stagger` apart; and pieces growing in, eased, 0.02 s apart.
PartEntry slidesDown(float above, float stagger) {
    return {.from = Vec2(0, above), .slide = 0.2f, .easeSlide = true, .stagger = stagger};
}
const ToppingMotion kGrowsInTurn{.entry = {.grow = 0.1f, .stagger = 0.02f}};
// The tomato's pieces, 0.02 s apart, each grow in (eased) over 0.1 s as they
// drop from 20 above onto their places.
const ToppingMotion kTomatoDrops{
    .entry = {.grow = 0.1f, .from = Vec2(0, 20), .slide = 0.1f, .stagger = 0.02f}};
// The bread and raw chicken storages hop their pieces 0.015 s apart.
constexpr StorageHop kStorageHop{.stagger = 0.015f};

}  // namespace

void T10_Chicken::registerDrinkStations() {
    Station maker{StationRole::Machine, {mojitoMaker}, 3};
    maker.targets = rowOf(mojitoGlasses);
    stations.add(maker);
    Station glasses = dishRow(this, drinkTapList, 3, false, "pick 4_common.mp3", kMojitoRules);
    glasses.selfFilling = true;
    glasses.barScale = 1.0f;
    stations.add(glasses);
}

void T10_Chicken::registerBreadStations() {
    stations.add(feedingStorage(this, breadStorage, t10station::kGrill1, &grillLine, kStorageHop));
    // Its pieces take the plain hop, 0.01 s apart.
    stations.add(toppingTapRow(this, pumpkinSauceStorage, rowOf(toastPlates), kPumpkinSauceRule,
                               "cream add.mp3", ToppingMotion{}));
    stations.add(toppingTapRow(this, tomatoStorage, rowOf(toastPlates), kTomatoRule,
                               "extra item add.mp3", kTomatoDrops));
    Station grills =
        cookerRow(this, rowOf(grillSlots), 1, rowOf(toastPlates), kToast, &grillPlating);
    grills.barScales = {1.0f, 0.9f, 0.8f};
    // A reset stops every particle of the slot; the grill's own fire, which
    // burns all level long, is lit again.
    grills.afterReset = [](MSSprite* grill) { restartParticles(grill, kGrillFire); };
    stations.add(grills);
    stations.add(dishRow(this, rowOf(toastPlates), 4, true, "pick 1_common.mp3", kToastRules));
}

void T10_Chicken::registerSausageStations() {
    Station oven{StationRole::Machine, {sausageOven}, 7};
    oven.targets = rowOf(sausagePlates);
    oven.barScale = 1.0f;
    oven.reset = SlotReset::StateOnly;
    oven.tap = [this](MSSprite* m) {
        if (!m->getIsBusy()) sausageLine.start();
    };
    stations.add(oven);
    stations.add(dishRow(this, rowOf(sausagePlates), 7, true, "pick 3_common.mp3", kSausageRules));
    // The sauce pours without a hop of its bottles.
    stations.add(toppingTapRow(this, sauceStorage, rowOf(sausagePlates), kSauceRule,
                               "cream add.mp3",
                               {.hop = {.off = true}, .entry = slidesDown(20, 0)}));
}

void T10_Chicken::registerChickenStations() {
    stations.add(
        feedingStorage(this, rawChickenStorage, t10station::kOven1, &ovenLine, kStorageHop));
    Station ovens =
        cookerRow(this, rowOf(chickenOvens), 0, rowOf(chickenPlates), kChicken, &ovenPlating);
    ovens.barScale = 1.0f;
    ovens.afterReset = [](MSSprite* oven) {
        oven->setScale(1.0f);
        if (auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door")))
            door->setTexture("T10C_ChiOven6.png");
        if (auto* light = oven->getChildByTag<MSSprite*>(1017))
            light->setTexture("T10C_ChiOven7.png");
    };
    stations.add(ovens);
    stations.add(dishRow(this, rowOf(chickenPlates), 2, true, "pick 2_common.mp3", kChickenRules));
    stations.add(toppingTapRow(this, lemonStorage, rowOf(chickenPlates), kLemonRule,
                               "extra item add.mp3", {.entry = slidesDown(30, 0.02f)}));
    stations.add(toppingTapRow(this, cherryStorage, rowOf(chickenPlates), kCherryRule,
                               "extra item add.mp3", kGrowsInTurn));
}

void T10_Chicken::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    MSSprite* const* oven0 = &chickenOvens[0];
    MSSprite* const* chickenPlate0 = &chickenPlates[0];
    MSSprite* const* glass0 = &mojitoGlasses[0];
    MSSprite* const* grill0 = &grillSlots[0];
    MSSprite* const* toastPlate0 = &toastPlates[0];
    const float glassLift = mojitoGlasses[0] ? 0.5f * mojitoGlasses[0]->getContentSize().height : 0;
    const char* chicken = "Customer wants a Roasted Chicken. Let's get cooking!";
    const char* mojito = "Customer wants a Monster Mojito!";
    const char* toast = "Customer wants a Pumpkin Toast. Let's get cooking!";
    // clang-format off
    scripts = {
        {506, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t10station::kRawChickenStorage, .target = at(&rawChickenStorage), .showMessage = true, .message = chicken, .highlightSeat = 0},
            {.target = at(oven0), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t10station::kOven1, .target = at(oven0), .scale = 1},
            {.hintIdentity = t10station::kChickenPlate1, .target = at(chickenPlate0), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t10station::kGlass1, .target = at(glass0), .offsetY = glassLift, .showMessage = true, .message = mojito, .highlightSeat = 1},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t10station::kBreadStorage, .target = at(&breadStorage), .showMessage = true, .message = toast, .highlightSeat = 1},
            {.target = at(grill0), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t10station::kGrill1, .target = at(grill0), .scale = 1},
            {.hintIdentity = t10station::kToastPlate1, .target = at(toastPlate0), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
