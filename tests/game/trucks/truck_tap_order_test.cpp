// Which of two places a tap goes to where both could take it: the kitchens
// that serve a row by its first ready dish try their rows and tap lists in
// their own order. A ready dish is laid over a storage; the storage takes
// the tap when its list comes first (its cooker starts), the dish when its
// row does (the cooker stays idle).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/node_query.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t03_sushi/t3_station_ids.h"
#include "trucks/t06_fishshop/t6_station_ids.h"
#include "trucks/t07_burger/t7_station_ids.h"
#include "trucks/t20_creamroll/t20_station_ids.h"

namespace {

struct TapCase {
    int truck;
    int dish;                  // a dish of a row served by its first ready one
    int storage;               // a storage of a tap list, under the dish
    std::vector<int> cookers;  // what the storage starts
    bool storageTakes;
    const char* name;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapOrderTest : public trucktest::KitchenTest, public ::testing::WithParamInterface<TapCase> {
protected:
    bool anyBusy(const std::vector<int>& identities) const {
        for (int id : identities)
            if (station(id) && station(id)->getIsBusy()) return true;
        return false;
    }
};

TEST_P(TapOrderTest, ADishOverAStorageTakesTheTapOnlyWhereItsRowComesFirst) {
    const TapCase& c = GetParam();
    bootTruck(c.truck);
    enterLastLevelOwningEverything(3);
    CustWaitTime = 1000;      // no customer leaves while the tap is read
    layer = startKitchen(3);  // past the unlock highlights
    MSSprite* dish = station(c.dish);
    MSSprite* storage = station(c.storage);
    ASSERT_NE(dish, nullptr);
    ASSERT_NE(storage, nullptr);
    ASSERT_FALSE(anyBusy(c.cookers));
    dish->setVisible(true);
    dish->setOpacity(255);
    dish->setIsBusy(false);
    dish->setIsItemReady(true);
    const engine::Vec2 at = engine::tapPoint(storage, screen());
    engine::Node* parent = dish->getParent();
    dish->setPosition(dish->getPosition() + parent->convertToNodeSpace(at) -
                      parent->convertToNodeSpace(engine::worldBoundingBox(dish).center()));
    ASSERT_TRUE(engine::worldBoundingBox(dish).containsPoint(at));
    tapAt(at);
    EXPECT_EQ(anyBusy(c.cookers), c.storageTakes);
}

INSTANTIATE_TEST_SUITE_P(
    Kitchens, TapOrderTest,
    ::testing::Values(
        // sushi: the grill line, the soup row, the sushi row, the crab line
        TapCase{3,
                t3station::kSoupPlate1,
                t3station::kSausageStorage,
                {t3station::kGrill1, t3station::kGrill2, t3station::kGrill3},
                true,
                "SushiGrillBeforeSoup"},
        TapCase{3,
                t3station::kSushiPlate1,
                t3station::kSausageStorage,
                {t3station::kGrill1, t3station::kGrill2, t3station::kGrill3},
                true,
                "SushiGrillBeforeSushiPlates"},
        TapCase{3,
                t3station::kSoupPlate1,
                t3station::kCrabStorage,
                {t3station::kCrabPan1, t3station::kCrabPan2, t3station::kCrabPan3},
                false,
                "SushiSoupBeforeCrab"},
        // fish shop: the glasses, sizzlers, sandwiches, the oven and its plates
        TapCase{6,
                t6station::kJuiceGlass1,
                t6station::kFishStorage,
                {t6station::kGriller1, t6station::kGriller2, t6station::kGriller3},
                false,
                "FishGlassesBeforeSizzlers"},
        TapCase{6,
                t6station::kCookiePlate1,
                t6station::kFishStorage,
                {t6station::kGriller1, t6station::kGriller2, t6station::kGriller3},
                true,
                "FishCookiePlatesLast"},
        // burger: the glasses, tacos, burgers, the pot and its bowls
        TapCase{7,
                t7station::kJuiceGlass1,
                t7station::kBurgerStorage,
                {t7station::kGrill1, t7station::kGrill2, t7station::kGrill3},
                false,
                "BurgerGlassesBeforeBurgers"},
        TapCase{7,
                t7station::kSoupBowl1,
                t7station::kBurgerStorage,
                {t7station::kGrill1, t7station::kGrill2, t7station::kGrill3},
                true,
                "BurgerBowlsLast"},
        // dhuleti: the glasses, kachori, samosa, the malpua pan and its plates
        TapCase{19, 5, 19, {22, 23, 24}, false, "DhuletiGlassesBeforeKachori"},
        TapCase{19, 29, 19, {22, 23, 24}, true, "DhuletiMalpuaPlatesLast"},
        // cream roll: the glasses, the oven, its plates, the roll and kebab lists
        TapCase{20,
                t20station::kPastryPlate1,
                t20station::kOven,
                {t20station::kOven},
                true,
                "CreamRollOvenBeforePastryPlates"}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

}  // namespace
