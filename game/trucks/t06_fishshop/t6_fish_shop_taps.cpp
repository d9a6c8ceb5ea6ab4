// What a tap does in the fish shop: its stations as the registry holds them,
// the toppings (rice from the rice maker's stock), and the four lessons.
#include "core/globals.h"
#include "core/tap_test.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t06_fishshop/t6_fish_shop.h"
#include "trucks/t06_fishshop/t6_kitchen_parts.h"

using namespace engine;
using namespace t6parts;

namespace {

std::vector<MSSprite*> listOf(const std::array<MSSprite*, 3>& a) { return {a.begin(), a.end()}; }

}  // namespace

void T6_FishShop::registerSandwichStations() {
    stations.add(feedingStorage(this, breadStorage, 7, &ovenLine));
    stations.add(toppingTapRow(this, salmonStorage, listOf(sandwichPlates), kSalmonRule,
                               "extra item add.mp3"));
    stations.add(toppingTapRow(this, cheeseStorage, listOf(sandwichPlates), kCheeseRule,
                               "extra item add.mp3"));
    Station ovens =
        cookerRow(this, listOf(ovenSlots), 0, listOf(sandwichPlates), kBread, &ovenPlating);
    ovens.barScale = 1.0f;
    stations.add(ovens);
    stations.add(dishRow(this, listOf(sandwichPlates), 3, true, "pick 1_common.mp3", kSandwichRules,
                         {{kBread, 5}, {kSalmon, 7}, {kCheese, 12}}));
}

void T6_FishShop::registerFishStations() {
    stations.add(feedingStorage(this, fishStorage, 17, &grillLine));
    stations.add(toppingTapRow(this, vegetableStorage, listOf(sizzlerPlates), kVegetableRule,
                               "extra item add.mp3"));
    if (riceStorage) {
        // Rice comes from the portions the rice maker cooked; none cooked, none given.
        Station rice = toppingRow(riceStorage, listOf(sizzlerPlates), kRiceRule);
        rice.stock = &riceStock;
        rice.tap = [this](MSSprite* item) {
            if (item->getIsBusy()) {
                IsDoubleTap = false;
                return;
            }
            const ToppingSource source{
                item, listOf(sizzlerPlates),
                [this](MSSprite* d) { return !riceStock.isEmpty() && kRiceRule.accepts(d); },
                [this](MSSprite* d) {
                    riceStock.take();
                    addPart(d, kRice);
                }};
            if (addTopping(source, "extra item add.mp3")) nextHintStep(1, item);
        };
        stations.add(rice);
        Station maker{StationRole::Machine, {riceMaker}, 14};
        maker.stock = &riceStock;
        maker.reset = SlotReset::StateOnly;
        maker.barScale = 1.0f;
        maker.tap = [this](MSSprite*) { RiceMachineAction(); };
        stations.add(maker);
    }
    Station grills =
        cookerRow(this, listOf(grillerSlots), 1, listOf(sizzlerPlates), kFish, &grillPlating);
    grills.barScale = 1.0f;
    stations.add(grills);
    stations.add(dishRow(this, listOf(sizzlerPlates), 4, true, "pick 2_common.mp3", kSizzlerRules,
                         {{kFish, 6}, {kRice, 8}, {kVegetables, 10}}));
}

void T6_FishShop::registerJuiceStations() {
    Station machine{StationRole::Machine, {juiceMachine}, 2};
    machine.reset = SlotReset::StateOnly;
    machine.barScale = 1.0f;
    stations.add(machine);
    Station glasses = dishRow(this, listOf(juiceGlasses), 2, false, "pick 4_common.mp3",
                              kJuiceRules, {{kJuice, 9}});
    glasses.selfFilling = true;
    glasses.reset = SlotReset::NoChildren;
    glasses.afterReset = [this](MSSprite* glass) {
        forChildren(glass, kJuice, [](Node* c) { dynamic_cast<MSSprite*>(c)->setActionStep(0); });
        forChildren(glass, kJuiceLook, [](Node* c) { c->setVisible(false); });
        juiceLine.refill();
    };
    stations.add(glasses);
}

void T6_FishShop::registerCookieStations() {
    Station oven{StationRole::Machine, {cookieOven}, 11};
    oven.targets = listOf(cookiePlates);
    oven.reset = SlotReset::StateOnly;
    oven.barScale = 1.0f;
    oven.tap = [this](MSSprite*) { CookieAction(); };
    stations.add(oven);
    stations.add(dishRow(this, listOf(cookiePlates), 11, false, "pick 3_common.mp3", kCookieRules,
                         {{kCookie, 13}}));
}

void T6_FishShop::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    const char* sandwich = "Customer wants a Salmon Sandwich. Let's get cooking!";
    const char* sizzler = "Customer wants a Sizzler. Let's get cooking!";
    const char* rice = "Customer wants a Sizzler with rice. Let's get cooking!";
    const char* cookie = "Customer wants a Spider Cookie. Let's get cooking!";
    // clang-format off
    // first, seat, HintIdentity, target, offset, scale, message, hand, circle, message, title, highlighted seat
    scripts = {
        {501, {
            {F::SeatCustomer, 0, 4, at(&breadStorage), 0, 0, 0.8f, 0.8f, true, true, true, sandwich, "Chef", 0},
            {F::None, -1, -1, at(&ovenSlots[0]), 0, 20, 0.8f, 0.8f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 7, at(&ovenSlots[0]), 0, 20, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 10, at(&sandwichPlates[0]), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 0},
            {F::SeatCustomer, 2, 31, at(&juiceGlasses[0]), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 2},
        }},
        {507, {
            {F::SeatCustomer, 3, 13, at(&fishStorage), 0, 0, 0.8f, 0.8f, true, true, true, sizzler, "Chef", 3},
            {F::None, -1, -1, at(&grillerSlots[0]), 0, 0, 0.7f, 0.7f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 17, at(&grillerSlots[0]), 0, 0, 0.7f, 0.7f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 20, at(&sizzlerPlates[0]), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 3},
        }},
        {508, {
            {F::SeatCustomer, 3, 13, at(&fishStorage), 0, 30, 0.8f, 0.8f, true, true, true, rice, "Chef", 3},
            {F::None, -1, -1, at(&grillerSlots[0]), 0, 0, 0.7f, 0.7f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 17, at(&grillerSlots[0]), 0, 0, 0.7f, 0.7f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 16, at(&riceMaker), -10, 10, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, -1, at(&riceMaker), -10, 10, 0.8f, 0.8f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 15, at(&riceStorage), 0, 0, 0.7f, 0.7f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 20, at(&sizzlerPlates[0]), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 3},
        }},
        {506, {
            {F::SeatCustomer, 3, 26, at(&cookieOven), 0, 0, 0.8f, 0.8f, true, true, true, cookie, "Chef", 3},
            {F::None, -1, -1, at(&cookieOven), 0, 0, 0.8f, 0.8f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 27, at(&cookiePlates[0]), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 3},
        }},
    };
    // clang-format on
}
