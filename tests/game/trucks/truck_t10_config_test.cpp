// The chicken truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file
// and its rows in truck_records_test.cpp: its first kitchen, prices and a
// coin row's multiplier.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"

namespace {

using ChickenConfigTest = trucktest::ConfigTest<10>;

TEST_F(ChickenConfigTest, TheFirstKitchenAndItsPrices) {
    trucktest::runTruck(10);
    setReachLevel(10, 1);  // global 261
    CMNCfgOnLevelScreen(10, false);
    // The oven's top level burns a second later than its middle one.
    EXPECT_EQ(cfg->getItemDetails(0).burnTime, (std::vector<int>{20, 18, 19}));
    EXPECT_EQ(cfg->getItemDetails(14).upgradeCost.size(), 2u);

    setReachLevel(10, 30);
    cfg->everyInit();
    for (int id : {5, 8, 11}) setItemLevel(10, id, 1);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(509), 8 + 3 + 2);
    EXPECT_EQ(getActivityCoin(502), 8) << "the bread plate adds nothing";
}

// A coin row that also sets ten per dish: coin rows credit each dish's own
// value, so the ten never counts.
TEST_F(ChickenConfigTest, LevelThirteenTierOneKeepsItsMultiplier) {
    cfg->setLevelTarget(273, 1);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Multiplier, 10);
    cfg->setLevelTarget(266, 2);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{1, 7}));
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{399, 60}));
}

}  // namespace
