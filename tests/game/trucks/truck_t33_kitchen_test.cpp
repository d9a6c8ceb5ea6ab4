// The lamb kitchen's own rules on the fake clock: the egg boiler that boils
// into the egg bowl by its level, the toppings a lamb plate and a pakora
// plate take in either order, the waffle oven's door, and the machines a tap
// does not reach. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t33_lamb/t33_lamb.h"

namespace {

class LambKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(33, 30, {501, 502, 506, 510});
    }

    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT33_Lamb* build() {
        return kitchen = KitchenTest::build<QorT33_Lamb>(getLevelNumPref(33) + 30, 2, 3);
    }
    // Grills a lamb (level 1: 7 s) and moves it to the first free plate.
    void grillOntoPlate() {
        tap(station(13));
        runFor(7.1f);
        tap(station(18));
        runFor(0.5f);
    }
    int eggsInBowl() {
        int n = 0;
        for (engine::Node* c : station(17)->getChildren()) n += c->isVisible();
        return n;
    }

    QorT33_Lamb* kitchen = nullptr;
};

TEST_F(LambKitchenTest, TheBoilerFillsTheBowlByItsLevelAndTheStorageWaitsForIt) {
    setItemLevel(33, 8, 2);  // 4 s a boiling, two eggs; the third place never fills
    build();
    MSSprite* storage = station(15);
    tap(storage);
    EXPECT_TRUE(station(16)->getIsBusy());
    EXPECT_TRUE(storage->getIsBusy()) << "the storage waits while the eggs boil";
    runFor(4.1f);
    EXPECT_FALSE(station(16)->getIsBusy());
    EXPECT_FALSE(storage->getIsBusy());
    EXPECT_EQ(kitchen->getEggStock().stocked(), 2);
    EXPECT_EQ(eggsInBowl(), 2);

    // An egg needs lamb on the plate first; then it takes the first egg.
    MSSprite* plate = station(21);
    tap(station(17));
    EXPECT_EQ(kitchen->getEggStock().stocked(), 2);
    grillOntoPlate();
    EXPECT_EQ(plate->getReceipe(), 501);
    tap(station(17));
    EXPECT_EQ(plate->getReceipe(), 502);
    EXPECT_EQ(kitchen->getEggStock().stocked(), 1);
    tap(station(14));
    EXPECT_EQ(plate->getReceipe(), 504);
    EXPECT_EQ(plate->getActionStep(), 3);

    // A boiling with one egg still in the bowl refills only the missing one.
    tap(storage);
    runFor(4.1f);
    EXPECT_EQ(kitchen->getEggStock().stocked(), 2);
}

TEST_F(LambKitchenTest, AsparagusThenEggIsTheSameDish) {
    build();
    grillOntoPlate();
    tap(station(14));
    EXPECT_EQ(station(21)->getReceipe(), 503);
    tap(station(14));
    EXPECT_EQ(station(21)->getActionStep(), 2) << "asparagus goes on once";
    tap(station(15));
    runFor(5.1f);
    tap(station(17));
    EXPECT_EQ(station(21)->getReceipe(), 504);
}

TEST_F(LambKitchenTest, PakoraTakesSauceAndCabbageInEitherOrder) {
    setItemLevel(33, 5, 3);
    build();
    struct Case {
        int first, second, afterFirst;
    };
    int plate = 0;
    for (Case c : {Case{5, 6, 507}, Case{6, 5, 508}}) {
        tap(station(4));
        runFor(7.1f);
        tap(station(7));
        runFor(0.5f);
        MSSprite* p = station(10 + plate++);
        EXPECT_EQ(p->getReceipe(), 506);
        tap(station(c.first));
        EXPECT_EQ(p->getReceipe(), c.afterFirst);
        tap(station(c.second));
        EXPECT_EQ(p->getReceipe(), 509);
    }
}

TEST_F(LambKitchenTest, TheOvenClosesItsDoorWhileItBakes) {
    build();
    MSSprite* oven = station(28);
    tap(station(27));
    runFor(1.0f);
    auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door"));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->getDisplayFrameName(), "QorT33_WaffleOven_DoorClose.png");
    EXPECT_TRUE(oven->getChildByName("Light")->isVisible());
    runFor(5.1f);  // level 1: 6 s
    EXPECT_EQ(door->getDisplayFrameName(), "QorT33_WaffleOven_DoorOpen.png");
    EXPECT_FALSE(oven->getChildByName("Light")->isVisible());
    EXPECT_TRUE(oven->getIsItemReady());
    tap(oven);
    MSSprite* plate = station(29);
    EXPECT_EQ(plate->getReceipe(), 510);
    EXPECT_FALSE(oven->getIsItemReady()) << "one waffle fills one plate";
}

TEST_F(LambKitchenTest, TheMixerAndTheBoilerTakeNoTaps) {
    build();
    runFor(7);  // the first mixer run is over
    MSSprite* boiler = station(16);
    tap(boiler);
    EXPECT_FALSE(boiler->getIsBusy());
    MSSprite* mixer = station(32);
    tap(mixer);
    EXPECT_FALSE(mixer->getIsBusy()) << "the glasses are full: no run";
    EXPECT_EQ(station(33)->getReceipe(), 505);
}

}  // namespace
