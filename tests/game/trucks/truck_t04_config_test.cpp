// The cotton candy truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file
// and its rows in truck_records_test.cpp: a shared name, empty slots, the
// first kitchen, prices.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/t04_cottoncandy/t4_item_ids.h"

namespace {

using CottonCandyConfigTest = trucktest::ConfigTest<4>;

// Item 0 and dish 501 share their name; records past item 11 are empty.
TEST_F(CottonCandyConfigTest, TheMixerSharesItsDishNameAndLaterSlotsAreEmpty) {
    EXPECT_EQ(cfg->getItemName(0), cfg->getItemName(501));
    EXPECT_TRUE(cfg->getItemDetails(15).time.empty()) << "slots past item 11 are empty";
}

TEST_F(CottonCandyConfigTest, FirstKitchenThenWhatLevelEightBrings) {
    trucktest::runTruck(4);
    setReachLevel(4, 1);  // global 61
    CMNCfgOnLevelScreen(4, false);
    setReachLevel(4, 8);
    CMNCfgOnLevelScreen(4, false);
    for (int id : {4, 5, 8, 11, 502, 505, 507}) EXPECT_EQ(getItemLevel(4, id), 1) << id;
    for (int id : {9, 10, 503, 504, 508, 509}) EXPECT_EQ(getItemLevel(4, id), -1) << id;
}

TEST_F(CottonCandyConfigTest, ADishIsWorthItsIngredientsAtTheirLevels) {
    trucktest::runTruck(4);
    setReachLevel(4, 30);
    CMNCfgOnLevelScreen(4, false);
    setItemLevel(4, t4item::kMilk, 2);               // milk
    setItemLevel(4, t4item::kMonsterStrawberry, 1);  // strawberry
    setItemLevel(4, t4item::kSkullStraw, 3);         // straw
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(504), 10 + 5 + 8);
    setItemLevel(4, t4item::kSkullStraw, -1);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(504), 10 + 5) << "a locked ingredient adds nothing";
    EXPECT_EQ(getActivityCoin(505), 10);
}

}  // namespace
