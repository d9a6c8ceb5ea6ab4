// The steak kitchen's own rules on the fake clock: the tea jug that pours
// into every empty glass at once, the pastry oven whose bake fills every
// free plate, the wonton fryer started from its storage or itself, and the
// toppings that need their plate's base. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t26_steak/t26_item_ids.h"
#include "trucks/t26_steak/t26_station_ids.h"
#include "trucks/t26_steak/t26_steak.h"

namespace {

using namespace t26station;

class SteakKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(26, 30, {501, 506, 508, 509});
    }
    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT26_Steak* build() {
        return kitchen = KitchenTest::build<QorT26_Steak>(getLevelNumPref(26) + 30, 2, 3);
    }
    QorT26_Steak* kitchen = nullptr;
};

TEST_F(SteakKitchenTest, TheJugPoursIntoEveryEmptyGlassAndAServedGlassIsPouredAgain) {
    setItemLevel(26, t26item::kTeaJug, 3);  // three glasses, 3 s a pour
    build();
    runFor(0.5f);  // the pour that started with the level is over
    for (int k = 0; k < 3; ++k) EXPECT_EQ(station(kTeaGlass1 + k)->getReceipe(), 505) << k;
    EXPECT_FALSE(station(kJug)->getIsBusy()) << "the jug rests once every glass is full";

    kitchen->resetItem(station(kTeaGlass2));
    EXPECT_TRUE(station(kJug)->getIsBusy());
    EXPECT_TRUE(station(kTeaGlass2)->getIsBusy());
    runFor(3.1f);
    EXPECT_EQ(station(kTeaGlass2)->getReceipe(), 505);
    EXPECT_FALSE(station(kJug)->getIsBusy());
    EXPECT_FLOAT_EQ(station(kJug)->getRotation(), 0) << "upright again";

    // A glass put back while the jug pours for another starts its pour over:
    // the jug stays tilted until that glass is full too.
    kitchen->resetItem(station(kTeaGlass1));
    runFor(1.5f);
    kitchen->resetItem(station(kTeaGlass3));
    runFor(2.0f);
    EXPECT_EQ(station(kTeaGlass1)->getReceipe(), 505);
    EXPECT_TRUE(station(kJug)->getIsBusy());
    EXPECT_GT(station(kJug)->getRotation(), 20) << "still pouring for the last glass";
    runFor(1.1f);
    EXPECT_EQ(station(kTeaGlass3)->getReceipe(), 505);
    EXPECT_FALSE(station(kJug)->getIsBusy());
    EXPECT_FLOAT_EQ(station(kJug)->getRotation(), 0);
}

TEST_F(SteakKitchenTest, OneBakeFillsEveryFreePastryPlateAndRunsWithNoneFree) {
    setItemLevel(26, t26item::kFridge, 2);  // two plates, 5 s a bake
    build();
    MSSprite* oven = station(kOven);
    EXPECT_EQ(station(kPastryPlate1)->getReceipe(), -1) << "the oven waits for its tap";
    tap(oven);
    EXPECT_TRUE(oven->getIsBusy());
    tap(oven);
    runFor(5.1f);
    EXPECT_EQ(station(kPastryPlate1)->getReceipe(), 508);
    EXPECT_EQ(station(kPastryPlate2)->getReceipe(), 508);
    EXPECT_EQ(station(kPastryPlate3)->getOpacity(), 254);
    EXPECT_FALSE(oven->getIsBusy());

    tap(oven);
    EXPECT_TRUE(oven->getIsBusy()) << "a bake runs with every plate full";
    runFor(5.1f);
    EXPECT_EQ(station(kPastryPlate1)->getActionStep(), 1) << "and adds nothing to them";
}

TEST_F(SteakKitchenTest, TheFryerStartsFromItsStorageOrItselfAndFillsEveryFreePlate) {
    setItemLevel(26, t26item::kFryer, 3);  // three wonton plates, 3 s a batch
    build();
    MSSprite* fryer = station(kFryer);
    tap(station(kSauceStorage));
    EXPECT_EQ(station(kWontonPlate1)->getActionStep(), 0) << "no sauce without wontons";
    tap(station(kWontonStorage));
    EXPECT_TRUE(fryer->getIsBusy());
    runFor(3.1f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(station(kWontonPlate1 + i)->getReceipe(), 509) << i;
    EXPECT_FALSE(fryer->getIsBusy());
    tap(station(kSauceStorage));
    runFor(0.3f);
    EXPECT_EQ(station(kWontonPlate1)->getReceipe(), 510);

    kitchen->resetItem(station(kWontonPlate2));
    tap(fryer);
    EXPECT_TRUE(fryer->getIsBusy()) << "a tap on the fryer starts it too";
    runFor(3.1f);
    EXPECT_EQ(station(kWontonPlate2)->getReceipe(), 509);
    EXPECT_EQ(station(kWontonPlate1)->getReceipe(), 510) << "a full plate keeps its dish";
}

// A bake done: 0.1 s later the open oven front shows and the closed one goes.
TEST_F(SteakKitchenTest, TheOvenOpensATenthOfASecondAfterTheBake) {
    setItemLevel(26, t26item::kFridge, 2);  // 5 s a bake
    build();
    MSSprite* oven = station(kOven);
    MSSprite* open = dynamic_cast<MSSprite*>(oven->getChildByTag(1016));
    MSSprite* closed = dynamic_cast<MSSprite*>(oven->getChildByTag(1015));
    ASSERT_TRUE(open && closed);
    tap(oven);
    runFor(0.5f);
    EXPECT_FALSE(open->isVisible());
    EXPECT_TRUE(closed->isVisible());
    for (int frame = 0; frame < 600 && oven->getIsBusy(); ++frame) step(1);
    ASSERT_FALSE(oven->getIsBusy());
    EXPECT_FALSE(open->isVisible()) << "not at once";
    EXPECT_TRUE(closed->isVisible());
    runFor(0.15f);
    EXPECT_TRUE(open->isVisible());
    EXPECT_FALSE(closed->isVisible());
}

// The storages' pieces restart their hop, 25 high over 0.11 s, each
// storage at its own steps.
TEST_F(SteakKitchenTest, EachStorageHopsAtItsOwnSteps) {
    setItemLevel(26, t26item::kFryer, 3);  // 3 s a wonton batch
    build();
    expectRestartHop(station(kSteakStorage), 0.02f);
    expectRestartHop(station(kBreadStorage), 0.02f);
    tap(station(kWontonStorage));
    runFor(7.1f);
    tap(station(kGriller1));
    tap(station(kSandwichPan1));
    runFor(0.5f);
    expectRestartHop(station(kHamStorage), 0.01f);
    expectRestartHop(station(kSauceStorage), 0.05f);
    expectRestartHop(station(kPineappleStorage), 0.015f);
    expectRestartHop(station(kMintDipStorage), 0.05f);
    EXPECT_EQ(station(kSandwichPlate1)->getReceipe(), 507);
    EXPECT_EQ(station(kWontonPlate1)->getReceipe(), 510);
    EXPECT_EQ(station(kSteakPlate1)->getReceipe(), 504);
}

TEST_F(SteakKitchenTest, SteakToppingsGoOnInEitherOrderAndHamOnlyOnBread) {
    setItemLevel(26, t26item::kSteakPlate, 2);  // two steak plates
    build();
    tap(station(kHamStorage));
    EXPECT_EQ(station(kSandwichPlate1)->getActionStep(), 0) << "no ham without bread";
    for (int n = 0; n < 2; ++n) {
        tap(station(kSteakStorage));
        runFor(7.1f);
        tap(station(kGriller1));
        runFor(0.3f);
    }
    tap(station(kMintDipStorage));
    runFor(0.3f);
    tap(station(kPineappleStorage));
    runFor(0.3f);
    EXPECT_EQ(station(kSteakPlate1)->getReceipe(), 504);
    tap(station(kPineappleStorage));
    runFor(0.3f);
    EXPECT_EQ(station(kSteakPlate2)->getReceipe(), 503) << "the next pineapple, plate 2";

    tap(station(kBreadStorage));
    runFor(7.1f);
    tap(station(kSandwichPan1));
    runFor(0.3f);
    MSSprite* plate = station(kSandwichPlate1);
    EXPECT_EQ(plate->getReceipe(), 506);
    tap(station(kHamStorage));
    runFor(0.3f);
    EXPECT_EQ(plate->getReceipe(), 507);
}

}  // namespace
