// The cake truck's own configuration facts, beyond what the shared verifier
// (truck_config_verifier_test.cpp) checks against its design file: the
// popcorn bucket outside the kitchen range, its first kitchen and its slot
// counts. Its records' rows are in truck_records_test.cpp.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/t05_cake/t5_item_ids.h"

namespace {

using CakeConfigTest = trucktest::ConfigTest<5>;

TEST_F(CakeConfigTest, ThePopcornBucketIsAPlateOutsideTheKitchenRange) {
    trucktest::runTruck(5);
    cfg->setCommonConfig();
    for (int id : {0, 9, 501, 508}) EXPECT_EQ(getItemLevel(5, id), -1) << id;
    EXPECT_EQ(getItemLevel(5, t5item::kPopcornBucket), 0) << "never seeded";
    EXPECT_EQ(getItemUnlockLevel(5, 10, 1), 105);
    setReachLevel(5, 15);  // global 105: everything else unlocks
    CMNCfgOnLevelScreen(5, false);
    EXPECT_EQ(ItemStart, 0);
    EXPECT_EQ(ItemEnd, 9);
    EXPECT_EQ(RecipeStart, 501);
    EXPECT_EQ(RecipeEnd, 508);
    for (int id = 0; id <= 9; ++id) EXPECT_GE(getItemLevel(5, id), 1) << id;
    EXPECT_EQ(getItemLevel(5, t5item::kPopcornBucket), 0) << "never unlocked by reach";
    EXPECT_EQ(cfg->getItemDetails(10).id, 10);
    EXPECT_EQ(cfg->getItemDetails(10).unlockLevel, 105);
    EXPECT_TRUE(cfg->getItemDetails(10).count.empty());
    EXPECT_EQ(cfg->getItemDetails(11).id, 0) << "an empty record";
}

TEST_F(CakeConfigTest, FirstKitchenPricesAndSlotCounts) {
    trucktest::runTruck(5);
    setReachLevel(5, 1);  // global 91
    CMNCfgOnLevelScreen(5, false);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(501), 8);
    EXPECT_EQ(getActivityCoin(503), 5);
    EXPECT_EQ(cfg->getItemDetails(0).count, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(cfg->getItemDetails(2).count, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(cfg->getKeyStations(), (std::vector<int>{100, 110, 120}));
}

TEST_F(CakeConfigTest, LevelEighteenTierOneWantsMoreCustomersThanItsScript) {
    cfg->generateOrders(108, 1);
    EXPECT_EQ(CustOrder[0], (std::vector<int>{507, 501}));
    EXPECT_FALSE(CustOrder[10].empty());
    EXPECT_TRUE(CustOrder[11].empty());
    cfg->setLevelTarget(108, 1);
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{839, 16}));
}

}  // namespace
