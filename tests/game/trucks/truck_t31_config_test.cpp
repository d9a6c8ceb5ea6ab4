// The shrimp truck's configuration (truck 31): its names, pictures and
// ingredients. Its levels (goals, scripts, per-level tables, unlocking and
// seeding) are checked by the shared verifier against its design file.
#include <gtest/gtest.h>

#include "game/trucks/config_fixture.h"

namespace {

using ShrimpConfigTest = trucktest::ConfigTest<31>;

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

}  // namespace
