// The chicken truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file:
// ingredients with their plate, names and icons, its first kitchen, prices.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/core/core_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/built_trucks.h"
#include "trucks/t10_chicken/t10_cfg.h"

namespace {

class ChickenConfigTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        registerChickenTruck();
        cfg = T10_Cfg::getInstance();
        cfg->Init();
    }
    T10_Cfg* cfg = nullptr;
};

TEST_F(ChickenConfigTest, IngredientsNamesAndIcons) {
    struct Case {
        int recipe;
        bool withBase;
        std::vector<int> want;
    };
    for (const Case& c : {Case{505, true, {6, 4, 10, 12}}, Case{509, true, {5, 2, 8, 11}},
                          Case{509, false, {5, 8, 11}}, Case{501, true, {9}}, Case{510, true, {13}},
                          Case{511, true, {13, 14}}, Case{3, true, {}}})
        EXPECT_EQ(cfg->getIngredients(c.recipe, c.withBase), c.want) << c.recipe;
    EXPECT_EQ(cfg->getItemName(14), "Sauce");
    EXPECT_EQ(cfg->getItemName(511), "Sausage Bite With Sauce");
    EXPECT_EQ(cfg->getItemName(505), "Pumkin Toast With Tomato");
    for (int id : {15, 500, 512}) EXPECT_EQ(cfg->getItemName(id), "Item") << id;
    EXPECT_EQ(cfg->getImageNameT(0, 2), "T10RC_M_ChickenOven.png");
    EXPECT_EQ(cfg->getImageNameT(503, 1), "T10RC_R_BreadEgg.png");
    EXPECT_EQ(cfg->getImageNameT(512, 0), "");
}

TEST_F(ChickenConfigTest, TheFirstKitchenAndItsPrices) {
    trucktest::runTruck(10);
    setReachLevel(10, 1);  // global 261
    CMNCfgOnLevelScreen(10, false);
    EXPECT_EQ(ItemStart, 0);
    EXPECT_EQ(ItemEnd, 14);
    EXPECT_EQ(RecipeStart, 501);
    EXPECT_EQ(RecipeEnd, 511);
    for (int id : {0, 2, 3, 5, 9, 501, 506}) EXPECT_EQ(getItemLevel(10, id), 1) << id;
    for (int id : {1, 4, 6, 7, 8, 10, 11, 12, 13, 14, 502, 503, 504, 505, 507, 508, 509, 510, 511})
        EXPECT_EQ(getItemLevel(10, id), -1) << id;
    // The oven's top level burns a second later than its middle one.
    EXPECT_EQ(cfg->getItemDetails(0).burnTime, (std::vector<int>{20, 18, 19}));
    EXPECT_EQ(cfg->getItemDetails(14).upgradeCost.size(), 2u);

    setReachLevel(10, 30);
    cfg->everyInit();
    for (int id : {5, 8, 11}) setItemLevel(10, id, 1);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(509), 8 + 3 + 2);
    EXPECT_EQ(getActivityCoin(502), 8) << "the bread plate adds nothing";
}

// A coin row that also sets ten per dish: coin rows credit each dish's own
// value, so the ten never counts.
TEST_F(ChickenConfigTest, LevelThirteenTierOneKeepsItsMultiplier) {
    cfg->setLevelTarget(273, 1);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Multiplier, 10);
    cfg->setLevelTarget(266, 2);
    EXPECT_EQ(LevelGoalType, (std::vector<int>{1, 7}));
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{399, 60}));
}

}  // namespace
