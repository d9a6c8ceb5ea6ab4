// The shrimp truck's configuration (truck 31), registered here by hand so the
// test stands alone. Names and icons, seeding and unlocking at its first
// level, the per-level marks, goal rows and scripts; the shared verifier
// checks it against its design file as a built truck.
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
#include "trucks/t31_shrimp/t31_cfg.h"

namespace {

class ShrimpConfigTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        registerTruckConfig(31,
                            [] { return static_cast<TruckConfig*>(QorT31_Cfg::getInstance()); });
        cfg = QorT31_Cfg::getInstance();
        cfg->Init();
        trucktest::runTruck(31);
        base = getLevelNumPref(31);
    }
    QorT31_Cfg* cfg = nullptr;
    int base = 0;
};

TEST_F(ShrimpConfigTest, NamesIconsAndIngredients) {
    EXPECT_EQ(cfg->getItemName(502), "Shrimp");
    EXPECT_EQ(cfg->getItemName(7), "Shrimp");
    EXPECT_EQ(cfg->getItemName(17), "");
    EXPECT_EQ(cfg->getItemName(500), "");
    EXPECT_EQ(cfg->getImageNameT(7, 0), "QorT31_I_ShrimpRaw.png");
    EXPECT_EQ(cfg->getImageNameT(7, 2), "QorT31_I_ShrimpRaw.png");
    EXPECT_EQ(cfg->getImageNameT(515, 0), "QorT25_R_CornFishAvocadoShrimp.png");
    EXPECT_EQ(cfg->getIngredients(515, true), (std::vector<int>{4, 6, 5, 7}));
    EXPECT_TRUE(cfg->getIngredients(524, false).empty());
}

TEST_F(ShrimpConfigTest, TheFirstLevelOwnsShrimpJuiceAndTheirMachines) {
    ASSERT_EQ(base, 930);
    setReachLevel(31, 1);
    cfg->CMNCfgOnLevelScreenT();
    EXPECT_EQ(ItemEnd, 16);
    EXPECT_EQ(RecipeEnd, 523);
    for (int id = 0; id <= 16; ++id) {
        const bool first = id == 7 || id == 11 || id == 13 || id == 16;
        EXPECT_EQ(getItemLevel(31, id), first ? 1 : -1) << id;
    }
    for (int id = 501; id <= 523; ++id)
        EXPECT_EQ(getItemLevel(31, id), id == 502 || id == 516 ? 1 : -1) << id;
    setReachLevel(31, 19);
    cfg->everyInit();
    cfg->setItemConfig();
    for (int id = 0; id <= 16; ++id) EXPECT_GE(getItemLevel(31, id), 1) << id;
    EXPECT_EQ(getActivityCoin(523), 2 + 3 + 5);
}

TEST_F(ShrimpConfigTest, MarksGoalsAndScripts) {
    EXPECT_EQ(cfg->getKeyIndex(1), 0);
    EXPECT_EQ(cfg->getKeyIndex(30), 2);
    EXPECT_EQ(cfg->getKeyIndex(31), 0);
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(cfg->ExtraShiftIndex(n), n == 7 || n == 15 || n == 24 ? 1 : 0) << n;
    EXPECT_EQ(cfg->getHardLevelIndex(8), 2);
    EXPECT_EQ(cfg->getKeyStations(), (std::vector<int>{base + 10, base + 20, base + 30}));

    cfg->setLevelTarget(base + 1, 1);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{1, 0}));
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{55, 10}));
    EXPECT_EQ(Multiplier, 0);
    EXPECT_FLOAT_EQ(CustWaitTime, 25);
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5f);
    EXPECT_FLOAT_EQ(TimeVariation, 0.2f);
    cfg->setLevelTarget(base + 2, 1);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{1, 7, 3}));
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{124, 80}));
    cfg->setLevelTarget(base + 14, 3);
    EXPECT_FLOAT_EQ(NextCustTime, 4.1f);

    cfg->generateOrders(base + 1, 1);
    EXPECT_EQ(trucktest::ordersText(), "502; 516; 502; 516; 502+516; 516; 502; 516; 502; 502+516");
    cfg->generateOrders(base + 16, 1);
    EXPECT_EQ(CustOrder[25].empty(), false);
    EXPECT_TRUE(CustOrder[26].empty());
    cfg->generateOrders(base + 22, 1);
    int dishes = 0;
    for (const auto& order : CustOrder) dishes += int(order.size());
    EXPECT_EQ(dishes, 75);
    cfg->generateOrders(base + 1, 4);
    for (const auto& order : CustOrder) EXPECT_TRUE(order.empty());
}

}  // namespace
