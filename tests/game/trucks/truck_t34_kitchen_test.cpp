// The world-10 burger kitchen's own rules on the fake clock: the bread oven
// that bakes buns into the bread storage by its level, the tikki that goes
// only onto a plate holding a bun, the soup pot whose batch fills every empty
// bowl, and the churros fryer that fries for every empty plate by itself.
// What every kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t34_burger/t34_burger.h"

namespace {

class FarmBurgerKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(34, 30, {505, 501, 509});
    }

    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT34_Burger* build() {
        return kitchen = KitchenTest::build<QorT34_Burger>(getLevelNumPref(34) + 30, 2, 3);
    }

    QorT34_Burger* kitchen = nullptr;
};

TEST_F(FarmBurgerKitchenTest, ATikkiGoesOnlyOntoABunFromTheOvensStorage) {
    setItemLevel(34, 7, 2);  // 5 s a bake, two buns; the third place never fills
    build();
    MSSprite* plate = station(18);
    tap(station(9));  // a tikki into pan 1 (level 1: 7 s)
    runFor(7.1f);
    ASSERT_TRUE(station(15)->getIsItemReady());
    tap(station(15));
    EXPECT_TRUE(station(15)->getIsItemReady()) << "no plate holds a bun yet";
    EXPECT_EQ(plate->getActionStep(), 0);

    tap(station(14));
    EXPECT_EQ(plate->getActionStep(), 0) << "the bread storage is empty";
    tap(station(12));
    EXPECT_TRUE(station(13)->getIsBusy());
    EXPECT_TRUE(station(12)->getIsBusy()) << "the raw bread waits while the oven bakes";
    runFor(5.1f);
    EXPECT_EQ(kitchen->getBunStock().stocked(), 2);
    tap(station(14));
    EXPECT_EQ(plate->getActionStep(), 1);
    EXPECT_EQ(plate->getReceipe(), -1) << "a bun alone is no dish";
    EXPECT_EQ(kitchen->getBunStock().stocked(), 1);
    tap(station(10));
    EXPECT_EQ(plate->getActionStep(), 1) << "tomato needs the tikki first";

    tap(station(15));
    EXPECT_EQ(plate->getReceipe(), 505);
    EXPECT_FALSE(station(15)->getIsItemReady());
    tap(station(11));
    EXPECT_EQ(plate->getReceipe(), 506);
    tap(station(10));
    EXPECT_EQ(plate->getReceipe(), 508);
}

TEST_F(FarmBurgerKitchenTest, OneSoupBatchFillsEveryEmptyBowl) {
    setItemLevel(34, 8, 3);  // three bowls, 3 s
    build();
    tap(station(4));
    EXPECT_TRUE(station(4)->getIsBusy());
    runFor(3.1f);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(station(5 + k)->getReceipe(), 509) << k;
    tap(station(8));
    EXPECT_EQ(station(5)->getReceipe(), 510);
    tap(station(8));
    EXPECT_EQ(station(6)->getReceipe(), 510) << "lemon goes on once a bowl";
}

TEST_F(FarmBurgerKitchenTest, TheChurrosFryerFriesForEveryEmptyPlateByItself) {
    setItemLevel(34, 11, 2);  // two plates, 5 s a batch
    build();
    runFor(5.1f);  // the batch the level's start began
    EXPECT_EQ(station(33)->getReceipe(), 511);
    EXPECT_EQ(station(34)->getReceipe(), 511);
    EXPECT_EQ(station(35)->getOpacity(), 254);
    EXPECT_FALSE(station(30)->getIsBusy()) << "no plate is empty: it rests";
    tap(station(32));
    EXPECT_EQ(station(33)->getReceipe(), 514);
    tap(station(31));
    EXPECT_EQ(station(33)->getReceipe(), 513);
    tap(station(30));
    EXPECT_FALSE(station(30)->getIsBusy()) << "no tap reaches the fryer";
}

}  // namespace
