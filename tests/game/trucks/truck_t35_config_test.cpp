// The nachos truck's configuration (truck 35), registered here by hand so
// the test needs no kitchen. Names, icons and ingredients, seeding and unlocking at its first
// level, the per-level marks, a goal row of each kind and the letter scripts.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "core/truck_registry.h"
#include "game/core/core_fixture.h"
#include "game/trucks/orders_text.h"
#include "game/trucks/running_truck.h"
#include "trucks/t35_nachos/t35_cfg.h"

namespace {

class NachosConfigTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        registerTruckConfig(35,
                            [] { return static_cast<TruckConfig*>(QorT35_Cfg::getInstance()); });
        cfg = QorT35_Cfg::getInstance();
        cfg->Init();
        trucktest::runTruck(35);
        base = getLevelNumPref(35);
    }
    QorT35_Cfg* cfg = nullptr;
    int base = 0;
};

TEST_F(NachosConfigTest, NamesIconsAndIngredients) {
    EXPECT_EQ(cfg->getItemName(6), "Raw PanCake");
    EXPECT_EQ(cfg->getItemName(514), "");
    EXPECT_EQ(cfg->getImageNameT(0, 2), "QorT35_M_NachosPan.png");
    EXPECT_EQ(cfg->getIngredients(504, false), (std::vector<int>{6, 12, 13}));
    EXPECT_EQ(cfg->getIngredients(511, true), (std::vector<int>{3, 11, 8}));
    EXPECT_TRUE(cfg->getIngredients(0, false).empty());
}

TEST_F(NachosConfigTest, TheFirstLevelOwnsNachosKiwiPunchAndTheirMachines) {
    ASSERT_EQ(base, 1050);
    setReachLevel(35, 1);
    cfg->CMNCfgOnLevelScreenT();
    EXPECT_EQ(ItemEnd, 15);
    EXPECT_EQ(RecipeEnd, 513);
    for (int id = 0; id <= 15; ++id) {
        const bool first = id == 0 || id == 1 || id == 3 || id == 4 || id == 15;
        EXPECT_EQ(getItemLevel(35, id), first ? 1 : -1) << id;
    }
    for (int id = 501; id <= 513; ++id)
        EXPECT_EQ(getItemLevel(35, id), id == 505 || id == 512 ? 1 : -1) << id;
}

TEST_F(NachosConfigTest, PerLevelMarksAreStoredAsGiven) {
    EXPECT_EQ(cfg->ExtraShiftIndex(3), 1);
    EXPECT_EQ(cfg->ExtraShiftIndex(2), 0);
    EXPECT_EQ(cfg->ExtraShiftIndex(24), 1);
    EXPECT_EQ(cfg->getHardLevelIndex(8), 2)
        << "stored as given, though the level select shows 3s only";
    EXPECT_EQ(cfg->getHardLevelIndex(30), 3);
    EXPECT_EQ(cfg->getKeyIndex(30), 2);
    EXPECT_EQ(cfg->getKeyIndex(31), 0);
    EXPECT_EQ(cfg->getKeyStations(), (std::vector<int>{base + 10, base + 20, base + 30}));
}

TEST_F(NachosConfigTest, GoalRowsAndLetterScripts) {
    struct Case {
        int level, tier;
        std::vector<int> codes, values;
        int multiplier;
    };
    for (const Case& c : {Case{1, 1, {1, 0}, {99, 10}, 0}, Case{16, 3, {6, 7, 2}, {55, 80}, 10},
                          // mended: 53 dishes, all its customers carry in 75 s
                          Case{21, 2, {6, 7}, {53, 75}, 10}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " tier " << c.tier);
        cfg->setLevelTarget(base + c.level, c.tier);
        EXPECT_EQ(LevelGoalType, c.codes);
        EXPECT_EQ(LevelGoalValue, c.values);
        EXPECT_EQ(Multiplier, c.multiplier);
    }
    cfg->generateOrders(base + 1, 1);
    EXPECT_EQ(trucktest::ordersText(),
              "505; 512; 505; 505+512; 505+512; 512; 505; 505; 505; 512+512");
    cfg->generateOrders(base + 31, 1);
    EXPECT_EQ(trucktest::ordersText(), "");
}

}  // namespace
