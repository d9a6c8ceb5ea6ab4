// The cream roll truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file:
// unlocking by reach at its level base, the coin value of its dearest roll,
// the goal rows the design singles out, the pastry lesson's customer and the
// mix of dishes over all scripts.
// Its records' rows are in truck_records_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/t20_creamroll/t20_item_ids.h"

namespace {

class CreamRollConfigTest : public trucktest::ConfigTest<20> {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        trucktest::runTruck(20);
        base = getLevelNumPref(20);
    }
    int base = 0;
};

TEST_F(CreamRollConfigTest, UnlockingByReachAndTheDearestRoll) {
    ASSERT_EQ(base, 590);
    cfg->CMNCfgOnLevelScreenT();
    EXPECT_EQ(ItemEnd, 13);
    EXPECT_EQ(RecipeEnd, 508);
    setItemLevel(20, t20item::kSpinach, 0);  // stored at 0: owned once reached
    setReachLevel(20, 5);
    cfg->everyInit();
    for (int id : {10, 503}) EXPECT_EQ(getItemLevel(20, id), 1) << id;
    for (int id : {12, 502}) EXPECT_EQ(getItemLevel(20, id), -1) << id;
    setItemLevel(20, t20item::kPan, 3);
    setReachLevel(20, 9);
    cfg->everyInit();
    EXPECT_EQ(getItemLevel(20, t20item::kPan), 3) << "an upgrade is kept";
    cfg->updateItemLevel();
    EXPECT_EQ(getActivityCoin(504), 19);  // 7 + 2 + 5 + 5
    setItemLevel(20, t20item::kEgg, -1);
    cfg->updateItemLevel();
    EXPECT_EQ(getActivityCoin(504), 14) << "an ingredient not owned adds nothing";
    EXPECT_EQ(cfg->getItemDetails(2).count, (std::vector<int>{2, 3, 4}));
    for (int id : {4, 6}) EXPECT_EQ(cfg->getItemDetails(id).burnTime, (std::vector<int>{0, 0, 0}));
}

TEST_F(CreamRollConfigTest, GoalRowsTheDesignSinglesOut) {
    cfg->setLevelTarget(base + 1, 1);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{6, 0}));
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{10, 8}));
    EXPECT_EQ(ICustSpawn, 0);
    EXPECT_FLOAT_EQ(NextCustTime, 4.5f);
    cfg->setLevelTarget(base + 30, 3);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{6, 0, 4}));
    EXPECT_EQ(ICustSpawn, 1);
    cfg->setLevelTarget(base + 22, 3);
    EXPECT_FLOAT_EQ(CustWaitTime, 24);
    EXPECT_EQ(cfg->getHardLevelIndex(29), 1);
    EXPECT_EQ(cfg->getHardLevelIndex(30), 3);
    EXPECT_EQ(cfg->ExtraShiftIndex(21), 1);
    EXPECT_EQ(cfg->getKeyIndex(6), 2);
}

// The pastry lesson seats the first customer of level 15 tier 1, whose level
// has no one-dish customer: that customer's list holds the pastry.
TEST_F(CreamRollConfigTest, ThePastryLessonsCustomerWantsAPastry) {
    cfg->generateOrders(base + 15, 1);
    EXPECT_NE(std::find(CustOrder[0].begin(), CustOrder[0].end(), 508), CustOrder[0].end());
    for (int level = 1; level < 15; ++level)
        for (int tier = 1; tier <= 3; ++tier) {
            cfg->generateOrders(base + level, tier);
            for (const auto& order : CustOrder)
                EXPECT_EQ(std::count(order.begin(), order.end(), 508), 0) << level;
        }
}

// Over all 90 scripts the smoothie is the most ordered dish, in about 778
// places, the veggie kebab in about 587 and the paneer kebab in about 569:
// the cream rolls share the rest with the pastry, so the two meat pans are
// not asked for a roll in most places.
TEST_F(CreamRollConfigTest, TheScriptsOrderTheDesignsMixOfDishes) {
    std::map<int, int> places;
    for (int level = 1; level <= 30; ++level)
        for (int tier = 1; tier <= 3; ++tier) {
            cfg->generateOrders(base + level, tier);
            for (const auto& order : CustOrder)
                for (int dish : order) ++places[dish];
        }
    for (const auto& [dish, design] : std::map<int, int>{{505, 778}, {507, 587}, {506, 569}}) {
        EXPECT_GT(places[dish], design * 9 / 10) << dish;
        EXPECT_LT(places[dish], design * 11 / 10) << dish;
    }
    for (int roll : {501, 502, 503, 504, 508}) EXPECT_LT(places[roll], places[505]) << roll;
    EXPECT_GT(places[507], places[506])
        << "the veggie kebab comes more often than the paneer kebab";
}

}  // namespace
