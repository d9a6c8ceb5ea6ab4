// The meatball truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file
// and its rows in truck_records_test.cpp: fixed global unlock levels and its
// first kitchen.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"

namespace {

using MeatballConfigTest = trucktest::ConfigTest<8>;

// Unlock levels are fixed global numbers: a different level base (fewer
// levels before the truck) moves neither them nor what the first level owns.
TEST_F(MeatballConfigTest, TheFirstKitchenAndFixedUnlockLevels) {
    for (int levelsOfTruck7 : {40, 30}) {
        setTruckLevels(7, levelsOfTruck7);
        trucktest::runTruck(8);
        setReachLevel(8, 1);
        CMNCfgOnLevelScreen(8, false);
        EXPECT_EQ(getItemUnlockLevel(8, 6, 1), 203) << levelsOfTruck7;
        EXPECT_EQ(getItemUnlockLevel(8, 510, 1), 216) << levelsOfTruck7;
    }
    setTruckLevels(7, 40);
    ASSERT_EQ(getLevelNumPref(8), 200);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(505), 10);
    EXPECT_EQ(getActivityCoin(509), 10);
    EXPECT_EQ(cfg->getKeyIndex(6), 2);
    EXPECT_EQ(cfg->getKeyIndex(31), 0);
    EXPECT_EQ(cfg->getKeyStations(), (std::vector<int>{210, 220, 230}));
}

}  // namespace
