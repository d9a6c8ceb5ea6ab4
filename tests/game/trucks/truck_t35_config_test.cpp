// The nachos truck's configuration (truck 35): its names, pictures and
// ingredients. Its levels (goals, scripts, per-level tables, unlocking and
// seeding) are checked by the shared verifier against its design file.
#include <gtest/gtest.h>

#include "game/trucks/config_fixture.h"

namespace {

using NachosConfigTest = trucktest::ConfigTest<35>;

TEST_F(NachosConfigTest, NamesIconsAndIngredients) {
    EXPECT_EQ(cfg->getItemName(6), "Raw PanCake");
    EXPECT_EQ(cfg->getItemName(514), "");
    EXPECT_EQ(cfg->getImageNameT(0, 2), "QorT35_M_NachosPan.png");
    EXPECT_EQ(cfg->getIngredients(504, false), (std::vector<int>{6, 12, 13}));
    EXPECT_EQ(cfg->getIngredients(511, true), (std::vector<int>{3, 11, 8}));
    EXPECT_TRUE(cfg->getIngredients(0, false).empty());
}

}  // namespace
