// The spiral kitchen's own rules on the fake clock: the rice cooker's
// portions kept as a count (a cooking fills it to the cooker's count), the
// confit that is a dish only once its rice is on, and the soup pot whose
// cooking fills every free soup plate. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t16_spiral/t16_spiral.h"

namespace {

class SpiralKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(16, 40, {506, 510});
    }

    // Level 40 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT16_Spiral* build() {
        return kitchen = KitchenTest::build<QorT16_Spiral>(getLevelNumPref(16) + 40, 2, 3);
    }
    // Fries a confit (level 1: 7 s) and moves it to the first free plate.
    void fryOntoPlate() {
        tap(station(17));
        runFor(7.1f);
        tap(kitchen->getConfitPan(0));
        runFor(0.5f);
    }

    QorT16_Spiral* kitchen = nullptr;
};

TEST_F(SpiralKitchenTest, ConfitIsADishOnceItsRiceFromTheCookersCountIsOn) {
    setItemLevel(16, 11, 2);  // 4 s a cooking, two portions
    setItemLevel(16, 15, 2);
    build();
    fryOntoPlate();
    fryOntoPlate();
    MSSprite* first = kitchen->getConfitPlate(0);
    MSSprite* second = kitchen->getConfitPlate(1);
    EXPECT_EQ(first->getReceipe(), -1) << "confit without rice is no dish";
    tap(station(18));
    EXPECT_EQ(first->getReceipe(), -1) << "beet alone does not make it one";
    tap(station(20));
    EXPECT_EQ(first->getReceipe(), -1) << "no rice cooked yet";

    tap(kitchen->getRicePan());
    runFor(4.1f);
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 2);
    EXPECT_EQ(kitchen->getRiceStorage()->getActionStep(), 2) << "the count is the storage's";
    tap(station(20));
    EXPECT_EQ(first->getReceipe(), 511);
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 1);
    tap(kitchen->getRicePan());
    runFor(4.1f);
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 2) << "a cooking fills up to the count, no more";
    tap(station(20));
    EXPECT_EQ(second->getReceipe(), 510);
    tap(station(19));
    EXPECT_EQ(first->getReceipe(), 513);
}

TEST_F(SpiralKitchenTest, OnePotOfSoupFillsEveryFreePlate) {
    setItemLevel(16, 12, 3);  // 3 s a pot, three plates
    build();
    MSSprite* p0 = kitchen->getSoupPlate(0);
    tap(station(29));
    EXPECT_EQ(p0->getActionStep(), 0) << "no sausage before the soup";
    tap(kitchen->getSoupPot());
    runFor(3.1f);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(kitchen->getSoupPlate(k)->getReceipe(), 502) << k;
    tap(station(30));
    EXPECT_EQ(p0->getReceipe(), 504);
    tap(station(29));
    EXPECT_EQ(p0->getReceipe(), 505);
    tap(kitchen->getSoupPot());
    runFor(3.1f);
    EXPECT_EQ(p0->getReceipe(), 505) << "a plate with soup is not filled again";
}

}  // namespace
