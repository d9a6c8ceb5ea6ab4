// The sushi truck's own configuration facts, beyond what the shared verifier
// (truck_config_verifier_test.cpp) checks against its design file and its
// rows in truck_records_test.cpp: unlocking at a middle reach, its prices and
// the key stations that follow the level base.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/t03_sushi/t3_item_ids.h"

namespace {

using SushiConfigTest = trucktest::ConfigTest<3>;

TEST_F(SushiConfigTest, UnlockingAtReach38KeepsUpgradesAndPrices) {
    trucktest::runTruck(3);
    setReachLevel(3, 1);
    CMNCfgOnLevelScreen(3, false);
    setItemLevel(3, t3item::kSausageGrill, 3);
    setReachLevel(3, 8);  // global 38
    cfg->everyInit();
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 501, 502, 505, 507, 508, 509})
        EXPECT_GE(getItemLevel(3, id), 1) << id;
    for (int id : {9, 11, 12, 503, 504, 506}) EXPECT_EQ(getItemLevel(3, id), -1) << id;
    EXPECT_EQ(getItemLevel(3, t3item::kSausageGrill), 3);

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
