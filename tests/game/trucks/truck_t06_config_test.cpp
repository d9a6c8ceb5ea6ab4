// The fish shop's own configuration facts, beyond what the shared verifier
// (truck_config_verifier_test.cpp) checks against its design file and its
// rows in truck_records_test.cpp: its first kitchen, prices and goal rows.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"

namespace {

class FishShopConfigTest : public trucktest::ConfigTest<6> {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        trucktest::runTruck(6);
    }
};

TEST_F(FishShopConfigTest, FirstKitchenAndEverythingByLevelTwenty) {
    setReachLevel(6, 1);  // global 121
    CMNCfgOnLevelScreen(6, false);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(501), 6);
    EXPECT_EQ(getActivityCoin(505), 7);

    setReachLevel(6, 20);  // global 140
    cfg->everyInit();
    cfg->setItemConfig();
    for (int id = 0; id <= 14; ++id) EXPECT_GE(getItemLevel(6, id), 1) << id;
    for (int id = 501; id <= 510; ++id) EXPECT_GE(getItemLevel(6, id), 1) << id;
    EXPECT_EQ(getActivityCoin(510), 11);
}

// A like goal pays ten per serving even where its row carries none.
TEST_F(FishShopConfigTest, ALikeRowWithoutMultiplierStillPaysTen) {
    cfg->setLevelTarget(148, 1);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{5, 0, 2}));
    EXPECT_EQ(Multiplier, 10);
    cfg->setLevelTarget(121, 1);  // a coin row carries none
    EXPECT_EQ(Multiplier, 0);
}

// Level 2 tier 3 loses no customer and orders the sizzler of level 3: its key
// tier is the first, so tier 3 is played once level 3 is reached, and every
// dish it orders is owned then.
TEST_F(FishShopConfigTest, LevelTwoTierThreeOrdersOnlyOwnedDishes) {
    EXPECT_EQ(CMNGetKeyIndex(2, 6), 0);
    setReachLevel(6, 3);
    CMNCfgOnLevelScreen(6, false);
    cfg->setLevelTarget(122, 3);
    ASSERT_EQ(LevelGoalType, (std::vector<int>{1, 0, 3}));
    cfg->generateOrders(122, 3);
    int customers = 0, sizzlers = 0;
    for (const auto& order : CustOrder) {
        customers += !order.empty();
        for (int r : order) {
            EXPECT_GE(getItemLevel(6, r), 1) << r;
            sizzlers += r == 507;
        }
    }
    EXPECT_EQ(customers, LevelGoalValue[1]);
    EXPECT_EQ(sizzlers, 2);
}

}  // namespace
