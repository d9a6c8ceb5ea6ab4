// The kabab kitchen's own rules on the fake clock: the mixer started and
// emptied by its own taps, the halva pan filling its bowls, the kabab
// toppings and the chicken pan that two raw storages share. What every
// kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t25_kabab/t25_item_ids.h"
#include "trucks/t25_kabab/t25_kabab.h"
#include "trucks/t25_kabab/t25_kitchen_parts.h"
#include "trucks/t25_kabab/t25_station_ids.h"

namespace {

using namespace t25station;

using namespace t25parts;

class KababKitchenTest : public trucktest::KitchenTest {
protected:
    // Every level reached, every lesson seen.
    void bootAll() { bootTruck(25, 30, {501, 507, 508, 510}); }
    // Level 26 tier 2 (customers may leave: nothing pauses the kitchen),
    // everything owned at level 1 (7 s cooking, 6 s the pan).
    QorT25_Kabab* build(int level = 26, int tier = 2) {
        return kitchen = KitchenTest::build<QorT25_Kabab>(getLevelNumPref(25) + level, tier, 3);
    }
    // The item at its top upgrade level, the kitchen built again.
    void upgrade(std::initializer_list<int> items) {
        for (int item : items) setItemLevel(25, item, item == 9 ? 2 : 3);
        build();
    }

    QorT25_Kabab* kitchen = nullptr;
};

TEST_F(KababKitchenTest, TheFirstKitchenHasTheJuiceAndKababStationsOnly) {
    bootTruck(25, 1);
    build(1, 2);
    EXPECT_NE(station(kJuiceMixer), nullptr);
    EXPECT_NE(station(kRiceStorage), nullptr);
    EXPECT_EQ(kitchen->getChickenPan(), nullptr);
    EXPECT_EQ(kitchen->getStations().find(kChickenStorage), nullptr);
    // The halva, the toppings and the plates above the first are locked.
    for (MSSprite* s : {station(kHalvaPan), station(kHalvaStorage1), station(kTomatoStorage),
                        station(kChocoStorage), station(kOnionStorage), station(kDrinkPlate2),
                        station(kKababPlate2), station(kKababCooker2)}) {
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(s->getOpacity(), 254);
    }
    EXPECT_EQ(kitchen->getTapLists().size(), 3u);
}

// The mixer cooks on its own tap, pours onto every free plate on the next,
// and burns when it is left standing.
TEST_F(KababKitchenTest, TheMixerStartsOnItsTapAndPoursOntoEveryFreePlate) {
    bootAll();
    upgrade({2});
    MSSprite* mixer = station(kJuiceMixer);
    tap(mixer);
    EXPECT_TRUE(mixer->getIsBusy());
    runFor(7.2f);
    EXPECT_TRUE(mixer->getIsItemReady());
    tap(mixer);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(station(kDrinkPlate1 + i)->getReceipe(), 506);
    }
    EXPECT_FALSE(mixer->getIsItemReady());
    EXPECT_FALSE(mixer->getIsBusy());

    // Every plate full: the next drink waits in the mixer and burns.
    tap(mixer);
    runFor(7.2f);
    tap(mixer);
    EXPECT_TRUE(mixer->getIsItemReady()) << "no free plate: the drink stays";
    runFor(20.2f);
    EXPECT_TRUE(mixer->getIsBurned());
    tap(mixer);
    EXPECT_TRUE(mixer->getIsBurned()) << "a single tap keeps burnt food";
    doubleTap(mixer);
    runFor(0.5f);
    EXPECT_FALSE(mixer->getIsBurned());
    EXPECT_FALSE(mixer->getIsItemReady());
}

// One batch of halva fills every open bowl; a bowl's halva goes on the first
// drink without it, never on an empty plate.
TEST_F(KababKitchenTest, TheHalvaPanFillsEveryOpenBowlAndABowlToppingADrink) {
    bootAll();
    setItemLevel(25, t25item::kHalvaKadai, 2);  // two bowls open
    build();
    MSSprite* pan = station(kHalvaPan);
    tap(pan);
    EXPECT_TRUE(pan->getIsBusy());
    runFor(5.2f);
    EXPECT_FALSE(pan->getIsBusy());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(station(kHalvaStorage1 + i)->isVisible());
        EXPECT_TRUE(station(kHalvaStorage1 + i)->getIsItemReady());
    }
    EXPECT_FALSE(station(kHalvaStorage3)->getIsItemReady()) << "a locked bowl stays empty";

    MSSprite* bowl = station(kHalvaStorage1);
    tap(bowl);
    EXPECT_TRUE(bowl->getIsItemReady()) << "no drink to go on yet";
    tap(station(kJuiceMixer));
    runFor(7.2f);
    tap(station(kJuiceMixer));
    tap(bowl);
    EXPECT_EQ(station(kDrinkPlate1)->getReceipe(), 507);
    EXPECT_FALSE(bowl->getIsItemReady());
    EXPECT_FALSE(bowl->isVisible());
}

// Each batch of halva starts its raw pieces at full size, shrinking them as
// it cooks, and they jitter about their place by under two units.
TEST_F(KababKitchenTest, EveryHalvaBatchStartsItsPiecesAtFullSize) {
    bootAll();
    setItemLevel(25, t25item::kHalvaKadai, 2);  // 5 s a batch
    build();
    MSSprite* pan = station(kHalvaPan);
    std::vector<engine::Node*> pieces;
    for (engine::Node* c : pan->getChildren())
        if (c->getName() == "Parts") pieces.push_back(c);
    ASSERT_FALSE(pieces.empty());
    for (int batch = 0; batch < 2; ++batch) {
        SCOPED_TRACE(batch);
        tap(pan);
        runFor(0.05f);
        for (engine::Node* piece : pieces) EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
        runFor(2.5f);
        for (engine::Node* piece : pieces) {
            EXPECT_LT(piece->getScale(), 1.0f);
            EXPECT_LE(std::abs(piece->getPositionX()), 2.0f);
            EXPECT_LE(std::abs(piece->getPositionY()), 2.0f);
        }
        runFor(2.7f);
        ASSERT_FALSE(pan->getIsBusy());
    }
}

TEST_F(KababKitchenTest, KababToppingsGoOnInAnyOrderAndTomatoMakesTheDish) {
    bootAll();
    build();
    tap(station(kRiceStorage));
    runFor(7.2f);
    tap(station(kKababCooker1));
    MSSprite* plate = station(kKababPlate1);
    EXPECT_EQ(plate->getReceipe(), 501);
    tap(station(kChocoStorage));
    EXPECT_EQ(plate->getReceipe(), -1) << "chocolate without tomato is no dish";
    tap(station(kTomatoStorage));
    EXPECT_EQ(plate->getReceipe(), 503);
    tap(station(kTomatoStorage));
    EXPECT_EQ(plate->getActionStep(), 3) << "a plate takes one tomato";
    tap(station(kOnionStorage));
    EXPECT_EQ(plate->getReceipe(), 505);
}

// The storage tapped picks the batch's plates: a cheeseball batch with its
// plates full is lost although the chicken plates are free.
TEST_F(KababKitchenTest, TheChickenPanFillsOnlyThePlatesOfItsOwnBatch) {
    bootAll();
    upgrade({9});
    MSSprite* pan = kitchen->getChickenPan();
    tap(station(kChickenStorage));
    EXPECT_TRUE(pan->getIsBusy());
    tap(station(kCheeseballStorage));  // one batch at a time
    runFor(4.2f);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(station(kChickenPlate1 + i)->getReceipe(), 508);
        EXPECT_EQ(station(kCheeseballPlate1 + i)->getActionStep(), 0);
    }
    EXPECT_FALSE(pan->getIsBusy());
    tap(station(kKoboosStorage));
    EXPECT_EQ(station(kChickenPlate1)->getReceipe(), 509);

    for (int round = 0; round < 2; ++round) {
        tap(station(kCheeseballStorage));
        runFor(4.2f);
    }
    EXPECT_EQ(station(kCheeseballPlate2)->getReceipe(), 510);
    EXPECT_EQ(kitchen->getPan().getLostLastBatch(), 2) << "both cheeseball plates were full";
    EXPECT_EQ(station(kChickenPlate2)->getReceipe(), 508) << "the chicken plates took none";
}

TEST_F(KababKitchenTest, EachLessonStartsOnItsLevel) {
    struct Case {
        int recipe, level;
    };
    for (const Case& c : {Case{501, 1}, Case{507, 5}, Case{508, 7}, Case{510, 14}}) {
        SCOPED_TRACE(c.recipe);
        bootTruck(25, c.level);
        build(c.level, 1);
        EXPECT_EQ(SelectedHintActivity, c.recipe);
        EXPECT_TRUE(isHintAvailable);
    }
}

}  // namespace
