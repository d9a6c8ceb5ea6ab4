// The tart shop's own configuration facts, beyond what the shared verifier
// (truck_config_verifier_test.cpp) checks against its design file and its
// rows in truck_records_test.cpp: its prices, the oven's burn times, the
// lemon's two upgrade levels and a dish's coins.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/t11_tartshop/t11_item_ids.h"

namespace {

using TartShopConfigTest = trucktest::ConfigTest<11>;

TEST_F(TartShopConfigTest, PricesAndUpgradeLevels) {
    trucktest::runTruck(11);
    setReachLevel(11, 30);
    CMNCfgOnLevelScreen(11, false);
    EXPECT_EQ(cfg->getItemDetails(3).burnTime, (std::vector<int>{20, 19, 18}));
    EXPECT_EQ(cfg->getItemDetails(4).burnTime, (std::vector<int>{0, 0, 0}))
        << "the pan never burns";
    EXPECT_EQ(cfg->getItemDetails(6).upgradeCost.size(), 2u) << "the lemon has two levels";
    EXPECT_EQ(getActivityCoin(504), 8 + 4 + 2);
    EXPECT_EQ(getActivityCoin(511), 10 + 3);
    setItemLevel(11, t11item::kLemon, 2);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(511), 10 + 5);
    setItemLevel(11, t11item::kLemon, 3);  // beyond its table: lowered to its top level
    cfg->setItemConfig();
    EXPECT_EQ(getItemLevel(11, t11item::kLemon), 2);
    EXPECT_EQ(getActivityCoin(511), 10 + 5);
}

}  // namespace
