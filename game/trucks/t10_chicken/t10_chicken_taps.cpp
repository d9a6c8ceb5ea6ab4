// What a tap does in the chicken kitchen: its stations as the registry holds
// them, the toppings, and the two first-level tutorials.
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t10_chicken/t10_chicken.h"
#include "trucks/t10_chicken/t10_kitchen_parts.h"

using namespace engine;
using namespace t10parts;

namespace {

std::vector<MSSprite*> listOf(const std::array<MSSprite*, 3>& a) { return {a.begin(), a.end()}; }

}  // namespace

void T10_Chicken::registerDrinkStations() {
    Station maker{StationRole::Machine, {mojitoMaker}, 3};
    maker.targets = listOf(mojitoGlasses);
    stations.add(maker);
    Station glasses = dishRow(this, drinkTapList, 3, false, "pick 4_common.mp3", kMojitoRules);
    glasses.selfFilling = true;
    glasses.barScale = 1.0f;
    stations.add(glasses);
}

void T10_Chicken::registerBreadStations() {
    stations.add(feedingStorage(this, breadStorage, 11, &grillLine));
    stations.add(toppingTapRow(this, pumpkinSauceStorage, listOf(toastPlates), kPumpkinSauceRule,
                               "cream add.mp3"));
    stations.add(
        toppingTapRow(this, tomatoStorage, listOf(toastPlates), kTomatoRule, "extra item add.mp3"));
    Station grills =
        cookerRow(this, listOf(grillSlots), 1, listOf(toastPlates), kToast, &grillPlating);
    grills.barScales = {1.0f, 0.9f, 0.8f};
    stations.add(grills);
    stations.add(dishRow(this, listOf(toastPlates), 4, true, "pick 1_common.mp3", kToastRules));
}

void T10_Chicken::registerSausageStations() {
    Station oven{StationRole::Machine, {sausageOven}, 7};
    oven.targets = listOf(sausagePlates);
    oven.barScale = 1.0f;
    oven.reset = SlotReset::StateOnly;
    oven.tap = [this](MSSprite* m) {
        if (!m->getIsBusy()) sausageLine.start();
    };
    stations.add(oven);
    stations.add(dishRow(this, listOf(sausagePlates), 7, true, "pick 3_common.mp3", kSausageRules));
    // The sauce pours without a hop of its bottles.
    stations.add(toppingTapRow(this, sauceStorage, listOf(sausagePlates), kSauceRule,
                               "cream add.mp3", false));
}

void T10_Chicken::registerChickenStations() {
    stations.add(feedingStorage(this, rawChickenStorage, 20, &ovenLine));
    Station ovens =
        cookerRow(this, listOf(chickenOvens), 0, listOf(chickenPlates), kChicken, &ovenPlating);
    ovens.barScale = 1.0f;
    ovens.afterReset = [](MSSprite* oven) {
        oven->setScale(1.0f);
        if (auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door")))
            door->setTexture("T10C_ChiOven6.png");
        if (auto* light = oven->getChildByTag<MSSprite*>(1017))
            light->setTexture("T10C_ChiOven7.png");
    };
    stations.add(ovens);
    stations.add(dishRow(this, listOf(chickenPlates), 2, true, "pick 2_common.mp3", kChickenRules));
    stations.add(
        toppingTapRow(this, lemonStorage, listOf(chickenPlates), kLemonRule, "extra item add.mp3"));
    stations.add(toppingTapRow(this, cherryStorage, listOf(chickenPlates), kCherryRule,
                               "extra item add.mp3"));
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
    // first, seat, HintIdentity, target, offset, scale, message, hand, circle, message, title, highlighted seat
    scripts = {
        {506, {
            {F::SeatCustomer, 0, 17, at(&rawChickenStorage), 0, 0, 0.8f, 0.8f, true, true, true, chicken, "Chef", 0},
            {F::None, -1, -1, at(oven0), 0, 0, 1, 1, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 20, at(oven0), 0, 0, 1, 1, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 23, at(chickenPlate0), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 0},
            {F::SeatCustomer, 1, 5, at(glass0), 0, glassLift, 0.8f, 0.8f, true, true, true, mojito, "Chef", 1},
        }},
        {502, {
            {F::SeatCustomer, 1, 8, at(&breadStorage), 0, 0, 0.8f, 0.8f, true, true, true, toast, "Chef", 1},
            {F::None, -1, -1, at(grill0), 0, 0, 1, 1, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 11, at(grill0), 0, 0, 1, 1, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 14, at(toastPlate0), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 1},
        }},
    };
    // clang-format on
}
