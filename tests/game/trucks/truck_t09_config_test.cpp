// The falafel truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file:
// ingredients with their base, names and icons, its first kitchen, prices.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/core/core_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/built_trucks.h"
#include "trucks/t09_falafel/t9_cfg.h"

namespace {

class FalafelConfigTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        registerFalafelTruck();
        cfg = T9_Cfg::getInstance();
        cfg->Init();
    }
    T9_Cfg* cfg = nullptr;
};

TEST_F(FalafelConfigTest, IngredientsNamesAndIcons) {
    struct Case {
        int recipe;
        bool withBase;
        std::vector<int> want;
    };
    for (const Case& c : {Case{506, true, {6, 1, 10, 13}}, Case{503, true, {5, 3, 7, 12}},
                          Case{503, false, {5, 7, 12}}, Case{507, true, {9}}, Case{509, false, {}}})
        EXPECT_EQ(cfg->getIngredients(c.recipe, c.withBase), c.want) << c.recipe;
    EXPECT_EQ(cfg->getItemName(3), "Spooky slice Plate");
    EXPECT_EQ(cfg->getItemName(509), "Item");
    EXPECT_EQ(cfg->getItemName(508), "Mummy Roll");
    EXPECT_EQ(cfg->getImageNameT(1, 2), "T9FF_M_FalafelPan.png");
    EXPECT_EQ(cfg->getImageNameT(505, 0), "T9FF_R_FalafelSauce.png");
    EXPECT_EQ(cfg->getImageNameT(14, 0), "");
}

TEST_F(FalafelConfigTest, ThreeDishesFromTheStartAndTheirPrices) {
    trucktest::runTruck(9);
    setReachLevel(9, 1);  // global 231
    CMNCfgOnLevelScreen(9, false);
    EXPECT_EQ(ItemStart, 0);
    EXPECT_EQ(ItemEnd, 13);
    EXPECT_EQ(RecipeEnd, 508);
    for (int id : {0, 1, 2, 3, 4, 5, 6, 9, 501, 504, 507}) EXPECT_EQ(getItemLevel(9, id), 1) << id;
    for (int id : {7, 8, 10, 11, 12, 13, 502, 503, 505, 506, 508})
        EXPECT_EQ(getItemLevel(9, id), -1) << id;
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(501), 6);
    EXPECT_EQ(getActivityCoin(507), 8);
    EXPECT_EQ(cfg->getKeyIndex(8), 2);
    EXPECT_EQ(cfg->getKeyIndex(31), 0);
}

TEST_F(FalafelConfigTest, LevelTwentyTwoTierTwoWantsOneCustomerMoreThanItsScript) {
    cfg->generateOrders(252, 2);
    EXPECT_EQ(CustOrder[0], (std::vector<int>{508, 508}));
    EXPECT_FALSE(CustOrder[17].empty());
    EXPECT_TRUE(CustOrder[18].empty());
    cfg->setLevelTarget(252, 2);
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{17, 19}));
}

}  // namespace
