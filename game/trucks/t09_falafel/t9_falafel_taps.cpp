// What a tap does in the falafel kitchen: its stations as the registry holds
// them, the toppings, and the two first-level tutorials.
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t09_falafel/t9_falafel.h"
#include "trucks/t09_falafel/t9_kitchen_parts.h"

using namespace engine;
using namespace t9parts;

namespace {

std::vector<MSSprite*> listOf(const std::array<MSSprite*, 3>& a) { return {a.begin(), a.end()}; }

}  // namespace

void T9_Falafel::registerRollStations() {
    Station maker{StationRole::Machine, {rollMaker}, 8};
    maker.targets = listOf(rollPlates);
    maker.barScale = 1.0f;
    maker.tap = [this](MSSprite* m) { rollMakerTap(m); };
    stations.add(maker);
    Station plates = dishRow(this, listOf(rollPlates), 8, false, "pick 3_common.mp3", kRollRules);
    // A tap on any roll plate serves the first ready roll.
    plates.tap = [this](MSSprite* tapped) {
        for (MSSprite* p : rollPlates)
            if (p->isVisible() && p->getOpacity() == 255 && !p->getIsBusy() && p->getIsItemReady())
                return serveOrThrow(p, false);
        serveOrThrow(tapped, false);
    };
    stations.add(plates);
}

void T9_Falafel::registerDrinkStations() {
    Station machines{StationRole::Machine, listOf(drinkMachines), 2};
    machines.barScale = 1.0f;
    machines.reset = SlotReset::NoChildren;
    stations.add(machines);
    Station glasses =
        dishRow(this, listOf(drinkGlasses), 2, false, "pick 4_common.mp3", kPotionRules);
    glasses.selfFilling = true;
    glasses.afterReset = [this](MSSprite* glass) {
        MSSprite* fill = drinkFills[glass->getIndex()];
        fill->stopAllActions();
        fill->setVisible(false);
        for (Node* c : glass->getChildren()) {
            if (c->getTag() == kPotion) c->setVisible(true);
            if (c->getTag() != 1022) continue;
            c->setVisible(true);
            wobble(c, 0);
        }
        DrinkAction();
    };
    stations.add(glasses);
}

void T9_Falafel::registerFalafelStations() {
    stations.add(feedingStorage(this, falafelStorage, 26, &fryerLine));
    stations.add(toppingTapRow(this, cucumberSauceStorage, listOf(falafelPlates),
                               kCucumberSauceRule, "cream add.mp3"));
    stations.add(toppingTapRow(this, cucumberStorage, listOf(falafelPlates), kCucumberRule,
                               "extra item add.mp3"));
    Station cookers =
        cookerRow(this, listOf(fryers), 1, listOf(falafelPlates), kFalafel, &fryerPlating);
    cookers.barScale = 1.0f;
    cookers.afterReset = [](MSSprite* fryer) {
        if (Node* oil = fryer->getChildByTag(slot::kKeepShown)) oil->setScale(0.95f);
    };
    stations.add(cookers);
    stations.add(dishRow(this, listOf(falafelPlates), 4, true, "pick 1_common.mp3", kFalafelRules));
}

void T9_Falafel::registerBreadStations() {
    stations.add(feedingStorage(this, breadStorage, 17, &toasterLine));
    stations.add(
        toppingTapRow(this, redSauceStorage, listOf(breadPlates), kRedSauceRule, "cream add.mp3"));
    stations.add(
        toppingTapRow(this, cheeseStorage, listOf(breadPlates), kCheeseRule, "extra item add.mp3"));
    Station toasterRow =
        cookerRow(this, listOf(toasters), 0, listOf(breadPlates), kToast, &toasterPlating);
    toasterRow.barScale = 1.0f;
    stations.add(toasterRow);
    stations.add(dishRow(this, listOf(breadPlates), 3, true, "pick 2_common.mp3", kBreadRules));
}

void T9_Falafel::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    MSSprite* const* toaster0 = &toasters[0];
    MSSprite* const* fryer0 = &fryers[0];
    MSSprite* const* breadPlate0 = &breadPlates[0];
    MSSprite* const* falafelPlate0 = &falafelPlates[0];
    MSSprite* const* glass0 = &drinkGlasses[0];
    MSSprite* const* roll0 = &rollPlates[0];
    const float rollLift =
        rollPlates[0] ? 0.5f * rollPlates[0]->getContentSize().height * rollPlates[0]->getScaleY()
                      : 0;
    const char* slice = "Customer wants a Spooky Slice. Let's get cooking!";
    const char* falafel = "Customer wants a Falafel. Let's get cooking!";
    const char* roll = "Customer wants a Mummy Cream. Let's get cooking!";
    // clang-format off
    // first, seat, HintIdentity, target, offset, scale, message, hand, circle, message, title, highlighted seat
    scripts = {
        {504, {
            {F::SeatCustomer, 3, 14, at(&breadStorage), 0, 0, 0.8f, 0.8f, true, true, true, slice, "Chef", 3},
            {F::None, -1, -1, at(toaster0), 0, 0, 0.8f, 0.8f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 17, at(toaster0), 0, 0, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 20, at(breadPlate0), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 3},
            {F::SeatCustomer, 0, 23, at(&falafelStorage), 0, 0, 0.8f, 0.8f, true, true, true, falafel, "Chef", 0},
            {F::None, -1, -1, at(fryer0), 0, 20, 0.8f, 0.8f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 26, at(fryer0), 0, 20, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 29, at(falafelPlate0), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 0},
            {F::None, -1, 11, at(glass0), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 0},
        }},
        {508, {
            {F::SeatCustomer, 1, 4, at(&rollMaker), 0, 0, 0.8f, 0.8f, true, true, true, roll, "Chef", 1},
            {F::None, -1, -1, at(&rollMaker), 0, 0, 0.8f, 0.8f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 5, at(roll0), 0, rollLift, 0.8f, 0.8f, false, true, true, "", "", 1},
        }},
    };
    // clang-format on
}
