// The sushi truck's own configuration facts, beyond what the shared verifier
// (truck_config_verifier_test.cpp) checks against its design file:
// ingredients, names and icons, unlocking at a middle reach, its prices and
// the key stations that follow the level base.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/core/core_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/built_trucks.h"
#include "trucks/t03_sushi/t3_cfg.h"

namespace {

class SushiConfigTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        registerSushiTruck();
        cfg = T3_Cfg::getInstance();
        cfg->Init();
    }
    T3_Cfg* cfg = nullptr;
};

TEST_F(SushiConfigTest, IngredientsNamesAndIcons) {
    struct Case {
        int recipe;
        bool withBase;
        std::vector<int> want;
    };
    for (const Case& c :
         {Case{504, true, {5, 3, 8, 11}}, Case{504, false, {5, 8, 11}}, Case{505, true, {13}},
          Case{509, true, {6, 4, 7, 10}}, Case{510, false, {}}})
        EXPECT_EQ(cfg->getIngredients(c.recipe, c.withBase), c.want) << c.recipe;
    EXPECT_EQ(cfg->getItemName(14), "Item");
    EXPECT_EQ(cfg->getItemName(13), "Garlic soup");
    EXPECT_EQ(cfg->getItemName(505), "Garlic Soup");
    EXPECT_EQ(cfg->getImageNameT(14, 0), "");
    EXPECT_EQ(cfg->getImageNameT(9, 2), "T3SS_M_SushiMaker.png");
    EXPECT_EQ(cfg->getItemDetails(0).name, "");
}

TEST_F(SushiConfigTest, UnlockingAtReach38KeepsUpgradesAndPrices) {
    trucktest::runTruck(3);
    setReachLevel(3, 1);
    CMNCfgOnLevelScreen(3, false);
    EXPECT_EQ(ItemEnd, 13);
    EXPECT_EQ(RecipeEnd, 509);
    setItemLevel(3, 0, 3);
    setReachLevel(3, 8);  // global 38
    cfg->everyInit();
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 501, 502, 505, 507, 508, 509})
        EXPECT_GE(getItemLevel(3, id), 1) << id;
    for (int id : {9, 11, 12, 503, 504, 506}) EXPECT_EQ(getItemLevel(3, id), -1) << id;
    EXPECT_EQ(getItemLevel(3, 0), 3);

    for (int id = 0; id <= 13; ++id) setItemLevel(3, id, 1);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(504), 16);
    EXPECT_EQ(getActivityCoin(505), 8);
}

TEST_F(SushiConfigTest, KeyStationsFollowTheLevelBase) {
    EXPECT_EQ(cfg->getLevelBase(), 30);
    EXPECT_EQ(cfg->getKeyStations(), (std::vector<int>{40, 50, 60}));
    EXPECT_EQ(cfg->getKeyIndex(8), 2);
    EXPECT_EQ(cfg->getKeyIndex(31), 0);
    EXPECT_EQ(cfg->getHardLevelIndex(29), 3);
    EXPECT_EQ(cfg->ExtraShiftIndex(21), 1);
}

}  // namespace
