// The falafel truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file
// and its rows in truck_records_test.cpp: its first kitchen, prices and a
// level that wants more customers than its script.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"

namespace {

using FalafelConfigTest = trucktest::ConfigTest<9>;

TEST_F(FalafelConfigTest, TheFirstKitchensPricesAndKeys) {
    trucktest::runTruck(9);
    setReachLevel(9, 1);  // global 231
    CMNCfgOnLevelScreen(9, false);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(501), 6);
    EXPECT_EQ(getActivityCoin(507), 8);
    EXPECT_EQ(cfg->getKeyIndex(8), 2);
    EXPECT_EQ(cfg->getKeyIndex(31), 0);
}

TEST_F(FalafelConfigTest, LevelTwentyTwoTierTwoWantsOneCustomerMoreThanItsScript) {
    cfg->generateOrders(252, 2);
    EXPECT_EQ(CustOrder[0], (std::vector<int>{508, 508}));
    EXPECT_FALSE(CustOrder[17].empty());
    EXPECT_TRUE(CustOrder[18].empty());
    cfg->setLevelTarget(252, 2);
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{17, 19}));
}

}  // namespace
