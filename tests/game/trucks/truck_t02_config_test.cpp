// The noodles truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file
// and its rows in truck_records_test.cpp: its first items and its prices.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/t02_noodles/t2_item_ids.h"

namespace {

using NoodlesConfigTest = trucktest::ConfigTest<2>;

TEST_F(NoodlesConfigTest, SeedingUnlockingAndPrices) {
    trucktest::runTruck(2);
    setReachLevel(2, 1);  // truck 2 just opened
    CMNCfgOnLevelScreen(2, false);

    setReachLevel(2, 4);  // global 14
    setItemLevel(2, t2item::kBreadOven, 2);
    cfg->everyInit();
    for (int id : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 501, 502, 504, 505})
        EXPECT_GE(getItemLevel(2, id), 1) << id;
    for (int id : {7, 8, 13, 14, 503, 506, 507}) EXPECT_EQ(getItemLevel(2, id), -1) << id;
    EXPECT_EQ(getItemLevel(2, t2item::kBreadOven), 2);

    for (int id : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 501, 502, 504, 505, 506})
        setItemLevel(2, id, 1);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(504), 8);
    EXPECT_EQ(getActivityCoin(506), 12);
}

}  // namespace
