// The kabab truck's configuration (truck 25), whose kitchen is not built
// yet: its tables read through the shared configuration, at its level base
// under the standard level counts. Once the truck is in the built list the
// shared verifier checks it against tests/data/t25_kabab_levels.txt.
#include <gtest/gtest.h>

#include <numeric>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/core/core_fixture.h"
#include "game/trucks/orders_text.h"
#include "game/trucks/running_truck.h"
#include "trucks/t25_kabab/t25_cfg.h"

namespace {

class KababConfigTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        trucktest::runTruck(25);
        base = getLevelNumPref(25);
    }
    TableTruckConfig cfg{kababTables()};
    int base = 0;
};

TEST_F(KababConfigTest, RecordsIngredientsAndPerLevelTables) {
    EXPECT_EQ(base, 750);
    cfg.CMNCfgOnLevelScreenT();
    const Item pan = cfg.getItemDetails(9);
    EXPECT_EQ(pan.upgradeCost, (std::vector<int>{0, 6001}));
    EXPECT_EQ(pan.time, (std::vector<int>{6, 4}));
    EXPECT_EQ(pan.count, (std::vector<int>{1, 2}));
    EXPECT_EQ(cfg.getItemDetails(3).burnTime, (std::vector<int>{20, 19, 18}));
    EXPECT_EQ(cfg.getIngredients(505, false), (std::vector<int>{4, 11, 12, 13}));
    EXPECT_TRUE(cfg.getIngredients(4, false).empty());
    EXPECT_EQ(cfg.getImageNameT(14, 0), "QorT25_I_kaboos.png");
    EXPECT_EQ(cfg.getItemName(15), "");
    EXPECT_EQ(cfg.getKeyIndex(8), 2);
    EXPECT_EQ(cfg.getKeyIndex(31), 0);
    int keys = 0;
    for (int n = 1; n <= 30; ++n) keys += cfg.getKeyIndex(n);
    EXPECT_EQ(keys, 25);
    EXPECT_EQ(cfg.getKeyStations(), (std::vector<int>{760, 770, 780}));
    EXPECT_EQ(ItemEnd, 14);
    EXPECT_EQ(RecipeEnd, 510);
}

TEST_F(KababConfigTest, GoalsAndOrdersOfItsOwnLevels) {
    cfg.setLevelTarget(base + 1, 1);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{6, 0}));
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{11, 10}));
    EXPECT_EQ(Multiplier, 10);
    cfg.generateOrders(base + 1, 1);
    EXPECT_EQ(CustOrder[0], std::vector<int>{501});
    EXPECT_EQ(CustOrder[1], std::vector<int>{506});
    // Level 13 tier 3 scripts 16 customers for a count of 17.
    cfg.setLevelTarget(base + 13, 3);
    ASSERT_EQ(LevelGoalValue.size(), 2u);
    EXPECT_EQ(LevelGoalValue[1], 17);
    cfg.generateOrders(base + 13, 3);
    EXPECT_FALSE(CustOrder[15].empty());
    EXPECT_TRUE(CustOrder[16].empty());
    cfg.generateOrders(base + 31, 1);
    EXPECT_TRUE(CustOrder[0].empty());
}

}  // namespace
