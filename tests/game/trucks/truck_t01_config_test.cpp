// The donut truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file
// and its rows in truck_records_test.cpp: its prices, being the fallback of
// the dispatch, and what a new player owns.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/orders_text.h"
#include "game/trucks/running_truck.h"
#include "trucks/t01_donut/t1_item_ids.h"

namespace {

using trucktest::ordersText;

using DonutConfigTest = trucktest::ConfigTest<1>;

// The reach is set before the level screen call, so the prices are read for a player at level 10.
TEST_F(DonutConfigTest, PricesOfItsFirstTenLevels) {
    trucktest::runTruck(1);
    setReachLevel(1, 10);
    CMNCfgOnLevelScreen(1, false);
    EXPECT_EQ(getActivityCoin(501), 5);
    EXPECT_EQ(getActivityCoin(506), 13);
}

// Numbers that name no truck must answer with truck 1's items and key stations.
TEST_F(DonutConfigTest, UnknownTrucksFallBackToTheDonutTruck) {
    trucktest::runTruck(1);
    setReachLevel(1, 10);
    CMNCfgOnLevelScreen(1, false);
    for (int truck : {0, 36, 99}) {
        SCOPED_TRACE(truck);
        EXPECT_EQ(CMNGetItemDetails(3, truck).name, "Dough");
        EXPECT_EQ(CMNGetItemDetails(12, truck).name, "Donut Fryer");
        EXPECT_EQ(CMNGetKeyStations(truck), (std::vector<int>{3, 10}));
        // Item 3 stands first in {3, 10}, yet its key index is 1, not 0.
        EXPECT_EQ(CMNGetKeyIndex(3, truck), 1);
    }
    // The level goes in through the globals, since OrderGenerate takes no level; the text made
    // directly by cfg for level 2, tier 1 is the reference.
    trucktest::runTruck(0);
    WhichLevel = 2;
    WhichSubLevel = 1;
    OrderGenerate(0);
    cfg->generateOrders(2, 1);
    const std::string want = ordersText();
    OrderGenerate(0);
    EXPECT_EQ(ordersText(), want);
    // Two empty texts would also compare equal.
    EXPECT_FALSE(want.empty());
}

TEST_F(DonutConfigTest, SeedingUnlockingAndRanges) {
    trucktest::runTruck(1);
    setReachLevel(1, 1);
    cfg->CMNCfgOnLevelScreenT();
    EXPECT_EQ(getTruckLevels(1), 10);

    setReachLevel(1, 5);
    // Set before everyInit, so that seeding meets an item already above level 1; the loop's check
    // for at least 1 would not notice a reset.
    setItemLevel(1, t1item::kDonutFryer, 2);
    cfg->everyInit();
    for (int id : {0, 1, 2, 3, 4, 5, 6, 501, 502, 503, 504})
        EXPECT_GE(getItemLevel(1, id), 1) << id;
    // Not reached at level 5, these read -1 rather than 0.
    for (int id : {7, 8, 505, 506}) EXPECT_EQ(getItemLevel(1, id), -1) << id;
    EXPECT_EQ(getItemLevel(1, t1item::kDonutFryer), 2) << "an upgrade is kept";
}

}  // namespace
