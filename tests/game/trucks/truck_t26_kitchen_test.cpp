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
#include "trucks/t26_steak/t26_steak.h"

namespace {

// Station identities; a row's slots follow its first one.
namespace id {
constexpr int kJug = 4;
constexpr int kTeaGlass = 5;
constexpr int kOven = 8;
constexpr int kPastryPlate = 9;
constexpr int kBreadStorage = 12;
constexpr int kHamStorage = 14;
constexpr int kPan = 15;
constexpr int kSandwichPlate = 18;
constexpr int kWontonStorage = 21;
constexpr int kSauce = 22;
constexpr int kFryer = 23;
constexpr int kWontonPlate = 24;
constexpr int kSteakStorage = 27;
constexpr int kPineappleStorage = 28;
constexpr int kMintDipStorage = 29;
constexpr int kGriller = 31;
constexpr int kSteakPlate = 34;
}  // namespace id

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
    setItemLevel(26, 3, 3);  // three glasses, 3 s a pour
    build();
    runFor(0.5f);  // the pour that started with the level is over
    for (int k = 0; k < 3; ++k) EXPECT_EQ(station(id::kTeaGlass + k)->getReceipe(), 505) << k;
    EXPECT_FALSE(station(id::kJug)->getIsBusy()) << "the jug rests once every glass is full";

    kitchen->resetItem(station(id::kTeaGlass + 1));
    EXPECT_TRUE(station(id::kJug)->getIsBusy());
    EXPECT_TRUE(station(id::kTeaGlass + 1)->getIsBusy());
    runFor(3.1f);
    EXPECT_EQ(station(id::kTeaGlass + 1)->getReceipe(), 505);
    EXPECT_FALSE(station(id::kJug)->getIsBusy());
    EXPECT_FLOAT_EQ(station(id::kJug)->getRotation(), 0) << "upright again";

    // A glass put back while the jug pours for another starts its pour over:
    // the jug stays tilted until that glass is full too.
    kitchen->resetItem(station(id::kTeaGlass));
    runFor(1.5f);
    kitchen->resetItem(station(id::kTeaGlass + 2));
    runFor(2.0f);
    EXPECT_EQ(station(id::kTeaGlass)->getReceipe(), 505);
    EXPECT_TRUE(station(id::kJug)->getIsBusy());
    EXPECT_GT(station(id::kJug)->getRotation(), 20) << "still pouring for the last glass";
    runFor(1.1f);
    EXPECT_EQ(station(id::kTeaGlass + 2)->getReceipe(), 505);
    EXPECT_FALSE(station(id::kJug)->getIsBusy());
    EXPECT_FLOAT_EQ(station(id::kJug)->getRotation(), 0);
}

TEST_F(SteakKitchenTest, OneBakeFillsEveryFreePastryPlateAndRunsWithNoneFree) {
    setItemLevel(26, 6, 2);  // two plates, 5 s a bake
    build();
    MSSprite* oven = station(id::kOven);
    EXPECT_EQ(station(id::kPastryPlate)->getReceipe(), -1) << "the oven waits for its tap";
    tap(oven);
    EXPECT_TRUE(oven->getIsBusy());
    tap(oven);
    runFor(5.1f);
    EXPECT_EQ(station(id::kPastryPlate)->getReceipe(), 508);
    EXPECT_EQ(station(id::kPastryPlate + 1)->getReceipe(), 508);
    EXPECT_EQ(station(id::kPastryPlate + 2)->getOpacity(), 254);
    EXPECT_FALSE(oven->getIsBusy());

    tap(oven);
    EXPECT_TRUE(oven->getIsBusy()) << "a bake runs with every plate full";
    runFor(5.1f);
    EXPECT_EQ(station(id::kPastryPlate)->getActionStep(), 1) << "and adds nothing to them";
}

TEST_F(SteakKitchenTest, TheFryerStartsFromItsStorageOrItselfAndFillsEveryFreePlate) {
    setItemLevel(26, 8, 3);  // three wonton plates, 3 s a batch
    build();
    MSSprite* fryer = station(id::kFryer);
    tap(station(id::kSauce));
    EXPECT_EQ(station(id::kWontonPlate)->getActionStep(), 0) << "no sauce without wontons";
    tap(station(id::kWontonStorage));
    EXPECT_TRUE(fryer->getIsBusy());
    runFor(3.1f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(station(id::kWontonPlate + i)->getReceipe(), 509) << i;
    EXPECT_FALSE(fryer->getIsBusy());
    tap(station(id::kSauce));
    runFor(0.3f);
    EXPECT_EQ(station(id::kWontonPlate)->getReceipe(), 510);

    kitchen->resetItem(station(id::kWontonPlate + 1));
    tap(fryer);
    EXPECT_TRUE(fryer->getIsBusy()) << "a tap on the fryer starts it too";
    runFor(3.1f);
    EXPECT_EQ(station(id::kWontonPlate + 1)->getReceipe(), 509);
    EXPECT_EQ(station(id::kWontonPlate)->getReceipe(), 510) << "a full plate keeps its dish";
}

// A bake done: 0.1 s later the open oven front shows and the closed one goes.
TEST_F(SteakKitchenTest, TheOvenOpensATenthOfASecondAfterTheBake) {
    setItemLevel(26, 6, 2);  // 5 s a bake
    build();
    MSSprite* oven = station(id::kOven);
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
    setItemLevel(26, 8, 3);  // 3 s a wonton batch
    build();
    expectRestartHop(station(id::kSteakStorage), 0.02f);
    expectRestartHop(station(id::kBreadStorage), 0.02f);
    tap(station(id::kWontonStorage));
    runFor(7.1f);
    tap(station(id::kGriller));
    tap(station(id::kPan));
    runFor(0.5f);
    expectRestartHop(station(id::kHamStorage), 0.01f);
    expectRestartHop(station(id::kSauce), 0.05f);
    expectRestartHop(station(id::kPineappleStorage), 0.015f);
    expectRestartHop(station(id::kMintDipStorage), 0.05f);
    EXPECT_EQ(station(id::kSandwichPlate)->getReceipe(), 507);
    EXPECT_EQ(station(id::kWontonPlate)->getReceipe(), 510);
    EXPECT_EQ(station(id::kSteakPlate)->getReceipe(), 504);
}

TEST_F(SteakKitchenTest, SteakToppingsGoOnInEitherOrderAndHamOnlyOnBread) {
    setItemLevel(26, 15, 2);  // two steak plates
    build();
    tap(station(id::kHamStorage));
    EXPECT_EQ(station(id::kSandwichPlate)->getActionStep(), 0) << "no ham without bread";
    for (int n = 0; n < 2; ++n) {
        tap(station(id::kSteakStorage));
        runFor(7.1f);
        tap(station(id::kGriller));
        runFor(0.3f);
    }
    tap(station(id::kMintDipStorage));
    runFor(0.3f);
    tap(station(id::kPineappleStorage));
    runFor(0.3f);
    EXPECT_EQ(station(id::kSteakPlate)->getReceipe(), 504);
    tap(station(id::kPineappleStorage));
    runFor(0.3f);
    EXPECT_EQ(station(id::kSteakPlate + 1)->getReceipe(), 503) << "the next pineapple, plate 2";

    tap(station(id::kBreadStorage));
    runFor(7.1f);
    tap(station(id::kPan));
    runFor(0.3f);
    MSSprite* plate = station(id::kSandwichPlate);
    EXPECT_EQ(plate->getReceipe(), 506);
    tap(station(id::kHamStorage));
    runFor(0.3f);
    EXPECT_EQ(plate->getReceipe(), 507);
}

}  // namespace
