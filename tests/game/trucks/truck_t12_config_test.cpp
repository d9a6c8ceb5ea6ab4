// The surf and turf truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file:
// seeding and unlocking by reach at its level base, its records, the goal
// rows the design singles out and its scripts after a longer one. Its
// records' rows are in truck_records_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/orders_text.h"
#include "game/trucks/running_truck.h"
#include "trucks/t12_surfturf/t12_item_ids.h"

namespace {

using trucktest::ordersText;

class SurfTurfConfigTest : public trucktest::ConfigTest<12> {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        trucktest::runTruck(12);
        base = getLevelNumPref(12);
    }
    int base = 0;
};

TEST_F(SurfTurfConfigTest, FreshSeedingAndUnlockingByReach) {
    ASSERT_EQ(base, 320);
    setTruckLevels(12, 0);  // a fresh install: the truck's count comes from its seeding
    cfg->CMNCfgOnLevelScreenT();
    EXPECT_EQ(getTruckLevels(12), 30);
    EXPECT_EQ(ItemEnd, 12);
    EXPECT_EQ(RecipeEnd, 511);
    EXPECT_EQ(getItemUnlockLevel(12, 5, 1), 335);
    EXPECT_EQ(getItemUnlockLevel(12, 508, 1), 330);
    for (int id : {0, 12, 501, 511}) EXPECT_EQ(getItemLevel(12, id), -1) << id;

    // Global 321: the first kitchen, whose every item its row in
    // truck_records_test.cpp pins. A new reach opens what it reaches, no more.
    setReachLevel(12, 1);
    cfg->everyInit();
    EXPECT_EQ(getItemLevel(12, t12item::kFoodPlate), 1);
    EXPECT_EQ(getItemLevel(12, t12item::kFridge), -1) << "opens at 335";
    EXPECT_EQ(getItemLevel(12, t12recipe::kSurfTurfWithShrimp), -1) << "opens at 330";

    setItemLevel(12, t12item::kGriller, 2);
    setItemLevel(12, t12item::kMeat, 0);  // stored at 0: owned once reached
    setReachLevel(12, 15);
    cfg->everyInit();
    for (int id = 0; id <= 12; ++id) EXPECT_GE(getItemLevel(12, id), 1) << id;
    for (int id = 501; id <= 511; ++id) EXPECT_EQ(getItemLevel(12, id), 1) << id;
    EXPECT_EQ(getItemLevel(12, t12item::kGriller), 2) << "an upgrade is kept";
}

TEST_F(SurfTurfConfigTest, RecordsOfItsMachinesAndToppings) {
    cfg->setItemConfig();
    EXPECT_EQ(cfg->getItemDetails(1).burnTime, (std::vector<int>{20, 19, 18}));
    for (int id : {2, 5}) {
        EXPECT_EQ(cfg->getItemDetails(id).time, (std::vector<int>{7, 5, 3})) << id;
        EXPECT_EQ(cfg->getItemDetails(id).burnTime, (std::vector<int>{0, 0, 0})) << id;
    }
    EXPECT_EQ(cfg->getItemDetails(12).upgradeCost, (std::vector<int>{0, 2498}));
    EXPECT_EQ(cfg->getItemDetails(0).count, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(cfg->getItemDetails(13).upgradeCost.empty());
    // 504 with its items at level 1: 8 + 3 + 2.
    for (int id : {3, 6, 7}) setItemLevel(12, id, 1);
    cfg->updateItemLevel();
    EXPECT_EQ(getActivityCoin(504), 13);
}

TEST_F(SurfTurfConfigTest, GoalRowsTheDesignSinglesOut) {
    struct Row {
        int level, tier;
        std::vector<int> codes, values;
        int multiplier;
        float wait, variation;
    };
    for (const Row& r :
         {Row{1, 1, {6, 0}, {8, 7}, 10, 23, 0.1f}, Row{3, 1, {6, 0, 3}, {10, 8}, 10, 23, 0.1f},
          Row{7, 1, {1, 7}, {499, 70}, 0, 23, 0.1f},
          Row{28, 2, {1, 0, 2}, {485, 10}, 10, 23, 0.25f},
          Row{30, 3, {6, 0, 4}, {24, 10}, 10, 20, 0.2f}}) {
        SCOPED_TRACE(testing::Message() << r.level << "/" << r.tier);
        cfg->setLevelTarget(base + r.level, r.tier);
        EXPECT_EQ(LevelGoalType, r.codes);
        EXPECT_EQ(LevelGoalValue, r.values);
        EXPECT_EQ(Multiplier, r.multiplier);
        EXPECT_FLOAT_EQ(CustWaitTime, r.wait);
        EXPECT_FLOAT_EQ(TimeVariation, r.variation);
    }
    cfg->setLevelTarget(base + 1, 1);
    EXPECT_FLOAT_EQ(NextCustTime, 5.1f);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);
}

TEST_F(SurfTurfConfigTest, AShortScriptAfterALongOneLeavesTheRestEmpty) {
    cfg->generateOrders(base + 13, 1);
    EXPECT_FALSE(CustOrder[19].empty());
    cfg->generateOrders(base + 1, 1);
    EXPECT_EQ(ordersText(), "501; 502+505; 501; 505; 502+502; 501; 501+505");
    for (int i = 7; i < 50; ++i) EXPECT_TRUE(CustOrder[i].empty()) << i;
    // No ice cream before its level, no more than three dishes a customer.
    for (int level = 1; level <= 30; ++level)
        for (int tier = 1; tier <= 3; ++tier) {
            cfg->generateOrders(base + level, tier);
            for (const auto& order : CustOrder) {
                EXPECT_LE(order.size(), 3u);
                if (level < 15) {
                    EXPECT_EQ(std::count(order.begin(), order.end(), 511), 0) << level;
                }
            }
        }
}

}  // namespace
