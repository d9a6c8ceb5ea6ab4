// Each built truck's last level with its kitchen full, as a player has it a
// while into the level: every item at its top upgrade level, every storage
// tapped round after round so the plates, bowls and glasses fill, the
// cooked food plated, then each cooker fed once more and left until its food
// burns. The screen check (as the scripts run it) passes on what shows then:
// every name still reads over full plates and burnt food, and every order's
// dishes stand inside their bubble, below the level's top panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/sprite_sheets.h"
#include "core/truck_dispatch.h"
#include "engine/node_query.h"
#include "engine/screen_check.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/walkthrough.h"
#include "support/screen_usable.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/truck_layer.h"

namespace {

class PlayedKitchen : public trucktest::KitchenTest,
                      public ::testing::WithParamInterface<BuiltTruck> {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        // The common sheets start-up loads: the order bubbles' pictures.
        for (const char* sheet :
             {"QorCommon_UI_1.plist", "QorCommon_UI_2.plist", "QorCommon_UI_3.plist"})
            addSpriteFramesFromSheet(sheet);
        bootTruck(GetParam().number);
        enterLastLevelOwningEverything(3);
        // Neither the customers nor the level's time or guests run out
        // while the kitchen fills: no second-chance offer covers it.
        CustWaitTime = 1000;
        if (LevelGoalValue.size() >= 2) LevelGoalValue[1] = 100000;
        // Nor does burnt food end it: the level's rule against burning or
        // throwing (its third goal) is left out.
        if (LevelGoalType.size() > 2) LevelGoalType.resize(2);
        if (LevelGoalValue.size() > 2) LevelGoalValue.resize(2);
        layer = startKitchen();
    }

    std::vector<const Station*> stations(StationRole role) const {
        std::vector<const Station*> out;
        for (const Station& s : layer->getStations().all())
            if (s.role == role) out.push_back(&s);
        return out;
    }
    float longest(bool withBurn) {
        float most = 1;
        for (const Station& s : layer->getStations().all()) {
            if (s.item < 0) continue;
            const Item item = cfg->getItemDetails(s.item);
            const int level = getItemLevel(truck, s.item);
            float t = float(listAt(item.time, level, 0));
            if (withBurn) t += float(listAt(item.burnTime, level, 0));
            most = std::max(most, t);
        }
        return most;
    }
    // A tap on every storage and topping pan, as a player fills the kitchen.
    void tapStorages() {
        for (StationRole role : {StationRole::Storage, StationRole::Topping})
            for (const Station* s : stations(role))
                for (MSSprite* slot : s->slots)
                    if (isUsable(slot)) {
                        tap(slot);
                        break;
                    }
    }
    // Each cooked, unburnt portion tapped onto its dish, and each machine
    // tapped (a boiler empties its eggs into their bowl, a mixer starts).
    void plateCooked() {
        for (const Station* s : stations(StationRole::Machine))
            for (MSSprite* slot : s->slots)
                if (isUsable(slot)) {
                    tap(slot);
                    runFor(0.4f);
                }
        for (const Station* s : stations(StationRole::Cooker))
            for (MSSprite* slot : s->slots)
                if (isUsable(slot) && slot->getIsItemReady() && !slot->getIsBurned()) {
                    tap(slot);
                    runFor(0.4f);
                }
    }
    // A made dish of each row that goes into a cooker (a tart into the oven).
    void loadCookers() {
        for (const Station* s : stations(StationRole::Dish)) {
            if (s->loadsInto < 0) continue;
            for (MSSprite* dish : s->slots)
                if (isUsable(dish) && dish->getActionStep() > 0 && !dish->getIsBusy()) {
                    tap(dish);
                    break;
                }
        }
    }
    int burnt() const {
        int n = 0;
        for (const Station* s : stations(StationRole::Cooker))
            for (MSSprite* slot : s->slots) n += isUsable(slot) && slot->getIsBurned();
        return n;
    }
};

TEST_P(PlayedKitchen, FullPlatesAndBurntFoodPassTheScreenCheck) {
    ASSERT_NE(layer, nullptr);
    // The level's opening message closes at a tap, and the customers come.
    runFor(1);
    for (engine::Node* n : engine::findNodes(scene(), "class=Walkthrough"))
        if (static_cast<Walkthrough*>(n)->isTapToClose()) {
            tapAt(engine::Vec2(568, 320));
            break;
        }
    for (int round = 0; round < 4; ++round) {
        tapStorages();
        runFor(longest(false) + 0.3f);
        plateCooked();
    }
    tapStorages();
    loadCookers();
    runFor(longest(true) + 0.5f);
    EXPECT_GT(burnt(), 0) << "no food burnt: the check sees no burnt look";
    // The orders read where they stand: each dish inside its bubble and below
    // the level's top panel (a late three-dish order's top dish too).
    // (The panel's picture has room for a third goal, or not.)
    std::vector<engine::Node*> panels = engine::findNodes(scene(), "frame=PATPBG.png");
    if (panels.empty()) panels = engine::findNodes(scene(), "frame=PATPBG_2.png");
    ASSERT_FALSE(panels.empty());
    const float panelFoot = engine::worldBoundingBox(panels[0]).getMinY();
    int orders = 0;
    for (engine::Node* bubble : engine::findNodes(scene(), "frame=CMNCustPopup.png")) {
        const engine::Rect b = engine::worldBoundingBox(bubble);
        for (engine::Node* dish : engine::findNodes(bubble, "name=OrderDish")) {
            const engine::Rect d = engine::worldBoundingBox(dish);
            const std::string what = dish->getDisplayFrameName();
            ++orders;
            EXPECT_TRUE(d.getMinX() >= b.getMinX() - 0.5f && d.getMaxX() <= b.getMaxX() + 0.5f &&
                        d.getMinY() >= b.getMinY() - 0.5f && d.getMaxY() <= b.getMaxY() + 0.5f)
                << what << " stands out of its bubble";
            EXPECT_LE(d.getMaxY(), panelFoot + 0.5f) << what << " reaches under the top panel";
        }
    }
    EXPECT_GT(orders, 0) << "no order shows";
    engine::ScreenCheckOptions options;
    options.mustShowName = {"class=CustPopup/name=OrderDish"};
    options.uncoveredIn = {"name=kitchen"};
    options.mayCover = {"frame=HintPopup.png"};
    test_support::expectScreenUsable(options);
}

INSTANTIATE_TEST_SUITE_P(Trucks, PlayedKitchen, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
