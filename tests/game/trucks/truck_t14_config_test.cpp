// The salmon truck's own configuration facts, beyond what the shared verifier
// (truck_config_verifier_test.cpp) checks against its design file: seeding
// and unlocking by reach at its level base, its fries that never burn, the
// goal rows of its own levels and the shake that stands last in a shared list
// but for two first-level customers. Its records' rows are in
// truck_records_test.cpp.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_registry.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/orders_text.h"
#include "game/trucks/running_truck.h"

namespace {

using trucktest::ordersText;

class SalmonFishConfigTest : public trucktest::ConfigTest<14> {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        trucktest::runTruck(14);
        base = getLevelNumPref(14);
    }
    int base = 0;
};

TEST_F(SalmonFishConfigTest, FreshSeedingAndUnlockingByReach) {
    ASSERT_EQ(base, 390);
    setTruckLevels(14, 0);  // a fresh install: the truck's count comes from its seeding
    cfg->CMNCfgOnLevelScreenT();
    EXPECT_EQ(getTruckLevels(14), 30);
    for (int level = 1; level <= 30; ++level) {
        EXPECT_EQ(getTruckSubLevel(14, level), 0) << level;
        EXPECT_EQ(getLevelKeyAnim(14, level), 0) << level;
    }
    EXPECT_EQ(getItemUnlockLevel(14, 9, 1), base + 14);
    EXPECT_EQ(getItemUnlockLevel(14, 509, 1), base + 14);
    EXPECT_EQ(cfg->getItemDetails(9).unlockLevel, base + 14);
    EXPECT_EQ(ItemStart, 0);
    EXPECT_EQ(ItemEnd, 14);
    EXPECT_EQ(RecipeStart, 501);
    EXPECT_EQ(RecipeEnd, 509);
    for (int id = 0; id <= 14; ++id) EXPECT_EQ(getItemLevel(14, id), -1) << id;
    for (int id = 501; id <= 509; ++id) EXPECT_EQ(getItemLevel(14, id), -1) << id;

    setReachLevel(14, 3);  // global base + 3
    cfg->everyInit();
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 10, 14, 501, 502, 504, 505})
        EXPECT_EQ(getItemLevel(14, id), 1) << id;
    for (int id : {8, 9, 11, 12, 13, 503, 506, 507, 508, 509})
        EXPECT_EQ(getItemLevel(14, id), -1) << id;
}

TEST_F(SalmonFishConfigTest, RecordsOfItsCookers) {
    cfg->setItemConfig();
    const Item fryer = cfg->getItemDetails(3);
    EXPECT_EQ(fryer.time, (std::vector<int>{6, 4, 2}));
    EXPECT_EQ(fryer.burnTime, (std::vector<int>{0, 0, 0}));
    for (int id : {0, 1, 2, 9})
        EXPECT_EQ(cfg->getItemDetails(id).time, (std::vector<int>{7, 5, 3}));
    EXPECT_EQ(cfg->getItemDetails(0).burnTime, (std::vector<int>{20, 19, 18}));
    EXPECT_EQ(cfg->getItemDetails(15).upgradeCost, std::vector<int>{});
}

TEST_F(SalmonFishConfigTest, GoalRowsOfItsOwnLevels) {
    struct Row {
        int level, tier;
        std::vector<int> codes, values;
        int multiplier;
        float variation;
    };
    for (const Row& r :
         {Row{1, 1, {1, 0}, {49, 6}, 0, 0.1f}, Row{1, 2, {1, 0}, {74, 7}, 0, 0.25f},
          Row{7, 1, {1, 7, 3}, {449, 70}, 0, 0.2f}, Row{30, 3, {6, 7, 4}, {24, 45}, 10, 0.1f},
          // the design's own rows, though a fresh kitchen wins them only once grown
          // (17/1's patience, below)
          Row{4, 1, {1, 7, 2}, {249, 65}, 0, 0.15f}}) {
        SCOPED_TRACE(testing::Message() << r.level << "/" << r.tier);
        cfg->setLevelTarget(base + r.level, r.tier);
        EXPECT_EQ(LevelGoalType, r.codes);
        EXPECT_EQ(LevelGoalValue, r.values);
        EXPECT_EQ(Multiplier, r.multiplier);
        EXPECT_FLOAT_EQ(TimeVariation, r.variation);
    }
    cfg->setLevelTarget(base + 17, 1);
    EXPECT_FLOAT_EQ(CustWaitTime, 21);
    cfg->setLevelTarget(base + 1, 1);
    EXPECT_EQ(ICustSpawn, 0);
    EXPECT_FLOAT_EQ(CustWaitTime, 23);
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);

    // Outside the table: no goal, and the pacing as the last row left it,
    // unless a value could stall the level.
    struct Outside {
        int level, tier;
    };
    for (Outside o : {Outside{base + 31, 1}, Outside{base, 2}, Outside{base + 1, 4}}) {
        SCOPED_TRACE(testing::Message() << o.level << "/" << o.tier);
        cfg->setLevelTarget(base + 2, 1);  // pacing 1, 23, 4.5, 2.5, 0.15
        cfg->setLevelTarget(o.level, o.tier);
        EXPECT_TRUE(LevelGoalType.empty());
        EXPECT_TRUE(LevelGoalValue.empty());
        EXPECT_EQ(Multiplier, 0);
        EXPECT_EQ(ICustSpawn, 1);
        EXPECT_FLOAT_EQ(CustWaitTime, 23);
        EXPECT_FLOAT_EQ(NextCustTime, 4.5f);
        EXPECT_FLOAT_EQ(FCustSpawn, 2.5f);
        EXPECT_FLOAT_EQ(TimeVariation, 0.15f);
    }
    CustWaitTime = -1;
    NextCustTime = 0;
    FCustSpawn = 0;
    TimeVariation = 0;
    cfg->setLevelTarget(base + 31, 1);
    EXPECT_FLOAT_EQ(CustWaitTime, 20);
    EXPECT_FLOAT_EQ(NextCustTime, 3);
    EXPECT_FLOAT_EQ(FCustSpawn, 2);
    EXPECT_FLOAT_EQ(TimeVariation, 0.1f);
}

TEST_F(SalmonFishConfigTest, ScriptedOrdersOverwriteTheLastLevel) {
    cfg->generateOrders(base + 23, 2);
    int customers = 0;
    for (const auto& order : CustOrder) customers += !order.empty();
    EXPECT_EQ(customers, 25);
    EXPECT_FALSE(CustOrder[24].empty());

    cfg->generateOrders(base + 1, 1);
    EXPECT_EQ(ordersText(), "501; 504+505; 501; 504; 501+505; 504");
    for (int i = 6; i < 50; ++i) EXPECT_TRUE(CustOrder[i].empty()) << i;
}

// The shake stands last (the top of the bubble) in every list it shares, but
// for the two first-level customers whose list starts with it.
TEST_F(SalmonFishConfigTest, TheShakeStandsLastButForTwoFirstLevelCustomers) {
    std::vector<std::string> first;
    for (int level = 1; level <= 30; ++level)
        for (int tier = 1; tier <= 3; ++tier) {
            cfg->generateOrders(base + level, tier);
            for (int c = 0; c < 50; ++c) {
                const auto& order = CustOrder[c];
                if (order.size() < 2) continue;
                for (std::size_t k = 0; k + 1 < order.size(); ++k)
                    if (order[k] == 504 && order[k + 1] != 504)
                        first.push_back(std::to_string(level) + "/" + std::to_string(tier) + " " +
                                        std::to_string(c + 1));
            }
        }
    EXPECT_EQ(first, (std::vector<std::string>{"1/1 2", "1/3 3"}));
}

TEST_F(SalmonFishConfigTest, PerLevelMarksAndKeyStations) {
    struct Case {
        int level, key, extra, hard;
    };
    for (Case c : {Case{1, 0, 1, 0}, Case{2, 0, 0, 0}, Case{7, 2, 0, 3}, Case{19, 2, 1, 0},
                   Case{23, 1, 1, 0}, Case{30, 1, 0, 3}, Case{31, 0, 0, 0}, Case{-1, 0, 0, 0}}) {
        EXPECT_EQ(cfg->getKeyIndex(c.level), c.key) << c.level;
        EXPECT_EQ(cfg->ExtraShiftIndex(c.level), c.extra) << c.level;
        EXPECT_EQ(cfg->getHardLevelIndex(c.level), c.hard) << c.level;
    }
    EXPECT_EQ(cfg->getKeyStations(), (std::vector<int>{base + 10, base + 20, base + 30}));
}

}  // namespace
