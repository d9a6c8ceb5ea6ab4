// The cotton candy kitchen's own rules on the fake clock: mixers hit only
// where a player sees them, the candy spin that fills every free plate at
// once and loses its candy when none is free, toppings in either order and
// which storages wait while busy, and the candy lesson's waiting step. What
// every kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"
#include "trucks/t04_cottoncandy/t4_item_ids.h"
#include "trucks/t04_cottoncandy/t4_station_ids.h"

namespace {

class CottonCandyKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(4, 30, {501, 505});
    }
    // 3 s in: the unlock highlights are over.
    T4_CottonCandy* build(int level = 90, int tier = 3) {
        return kitchen = KitchenTest::build<T4_CottonCandy>(level, tier, 3);
    }

    // A shake poured onto each of the first n plates.
    void pourShakes(int n) {
        for (int k = 0; k < n; ++k) tap(station(t4station::kShakeStorage));
        runFor(5.1f);
        for (int k = 0; k < n; ++k) tap(station(t4station::kMixer1 + k));
        runFor(0.5f);
    }

    T4_CottonCandy* kitchen = nullptr;
};

// The mixer's picture reaches over its handle and lid; only its lower left
// 65 % by 80 % is the station.
TEST_F(CottonCandyKitchenTest, AMixerIsHitOnlyInItsLowerLeft) {
    build();
    MSSprite* mixer = station(t4station::kMixer1);
    tap(station(t4station::kShakeStorage));
    runFor(5.1f);
    ASSERT_TRUE(mixer->getIsItemReady());
    const engine::Size size = mixer->getContentSize();
    // The picture's lower-left corner in the layer (scale 1, anchor (0.5, 0.35)).
    const engine::Vec2 corner =
        mixer->getPosition() - engine::Vec2(0.5f * size.width, 0.35f * size.height);
    auto at = [&](float fx, float fy) {
        return corner + engine::Vec2(fx * size.width, fy * size.height);
    };
    EXPECT_FALSE(kitchen->hits(mixer, at(0.8f, 0.3f))) << "its right 35 %";
    EXPECT_FALSE(kitchen->hits(mixer, at(0.3f, 0.9f))) << "its top 20 %";
    kitchen->routeTap(at(0.8f, 0.3f));
    kitchen->routeTap(at(0.3f, 0.9f));
    EXPECT_TRUE(mixer->getIsItemReady()) << "taps outside the station leave the shake in it";
    EXPECT_TRUE(kitchen->hits(mixer, at(0.3f, 0.3f)));
    kitchen->routeTap(at(0.3f, 0.3f));
    EXPECT_FALSE(mixer->getIsItemReady());
    EXPECT_EQ(station(t4station::kShakePlate1)->getReceipe(), 501);
}

// The plates' pieces laid by their corner at the plate's origin are
// pictures of the plate's size, so each shows where it lies on the plate.
TEST_F(CottonCandyKitchenTest, CornerLaidPlatePiecesAreThePlatesSize) {
    build();
    struct Case {
        int plate;
        const char* piece;
    };
    const Case cases[] = {{t4station::kCandyPlate1, "T4_CottonCandyPlate2.png"},
                          {t4station::kCandyPlate1, "T4_CottonCandyPlate3.png"},
                          {t4station::kCandyPlate1, "T4_CottonCandyPlate4.png"},
                          {t4station::kShakePlate1, "T4_MilkShakePlate5.png"},
                          {t4station::kShakePlate1, "T4_MilkShakePlate7.png"},
                          {t4station::kShakePlate1, "T4_MilkShakePlate8.png"},
                          {t4station::kRollPlate1, "T4_IceCreamPlate10.png"}};
    for (const Case& c : cases) {
        MSSprite* plate = station(c.plate);
        ASSERT_NE(plate, nullptr) << c.piece;
        engine::Node* piece = trucktest::childShowing(plate, c.piece);
        ASSERT_NE(piece, nullptr) << c.piece;
        EXPECT_EQ(trucktest::cornerIn(piece), engine::Vec2()) << c.piece;
        EXPECT_EQ(piece->getContentSize(), plate->getContentSize()) << c.piece;
    }
}

TEST_F(CottonCandyKitchenTest, OneSpinFillsEveryFreeCandyPlateAndLosesWhatFindsNone) {
    setItemLevel(4, t4item::kMonsterCandyMachine, 3);  // three plates, 3 s a spin
    build();
    MSSprite* machine = station(t4station::kCandyMachine);
    tap(machine);
    EXPECT_TRUE(machine->getIsBusy());
    runFor(2.9f);
    EXPECT_EQ(station(t4station::kCandyPlate1)->getActionStep(), 0);
    runFor(0.2f);
    EXPECT_FALSE(machine->getIsBusy());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(station(t4station::kCandyPlate1 + k)->getReceipe(), 505) << k;
    EXPECT_EQ(kitchen->getLostCandies(), 0);

    kitchen->resetItem(station(t4station::kCandyPlate2));  // plates 1 and 3 stay full
    tap(machine);
    runFor(3.1f);
    EXPECT_EQ(station(t4station::kCandyPlate2)->getReceipe(), 505);
    EXPECT_EQ(station(t4station::kCandyPlate2)->getActionStep(), 1);

    tap(machine);  // every plate full: the spin still runs, its candy is lost
    EXPECT_TRUE(machine->getIsBusy());
    runFor(3.1f);
    EXPECT_EQ(kitchen->getLostCandies(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(station(t4station::kCandyPlate1 + k)->getActionStep(), 1) << k;
    runFor(30);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(station(t4station::kCandyPlate1 + k)->getIsItemReady()) << "candy never burns";
        EXPECT_FALSE(station(t4station::kCandyPlate1 + k)->getIsBurned());
    }
}

TEST_F(CottonCandyKitchenTest, ShakeToppingsGoOnInEitherOrder) {
    setItemLevel(4, t4item::kSpooktacularShake, 2);       // two mixers, 4 s a shake
    setItemLevel(4, t4item::kSpooktacularShakePlate, 2);  // two plates
    build();
    pourShakes(2);
    MSSprite* first = station(t4station::kShakePlate1);
    MSSprite* second = station(t4station::kShakePlate2);
    ASSERT_EQ(first->getReceipe(), 501);
    ASSERT_EQ(second->getReceipe(), 501);
    tap(station(t4station::kStrawStorage));
    EXPECT_EQ(first->getReceipe(), 503);
    tap(station(t4station::kStrawberryStorage));
    EXPECT_EQ(first->getReceipe(), 504);
    tap(station(t4station::kStrawberryStorage));  // the next plate with a shake and no strawberry
    EXPECT_EQ(second->getReceipe(), 502);
    tap(station(t4station::kStrawStorage));
    EXPECT_EQ(second->getReceipe(), 504);
    tap(station(t4station::kStrawberryStorage));  // no plate takes a third
    EXPECT_EQ(first->getActionStep(), 3);
    EXPECT_EQ(second->getActionStep(), 3);
    // A cream or a stick with no roll on any plate does nothing.
    tap(station(t4station::kCreamStorage));
    tap(station(t4station::kStickStorage));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(station(t4station::kRollPlate1 + k)->getActionStep(), 0) << k;
}

// A shake topping waits while its storage is busy; a roll topping does not
// look at its storage's busy flag.
TEST_F(CottonCandyKitchenTest, OnlyShakeToppingsWaitForABusyStorage) {
    build();
    pourShakes(1);
    tap(station(t4station::kIceCreamStorage));
    runFor(5.1f);
    tap(station(t4station::kPan1));
    runFor(0.5f);
    ASSERT_EQ(station(t4station::kRollPlate1)->getReceipe(), 506);
    station(t4station::kStrawberryStorage)->setIsBusy(true);
    station(t4station::kCreamStorage)->setIsBusy(true);
    tap(station(t4station::kStrawberryStorage));
    tap(station(t4station::kCreamStorage));
    EXPECT_EQ(station(t4station::kShakePlate1)->getReceipe(), 501);
    EXPECT_EQ(station(t4station::kRollPlate1)->getReceipe(), 507);
}

// A plate flying to the dustbin is busy: a topping tapped meanwhile does not
// land on it and vanish with it.
TEST_F(CottonCandyKitchenTest, APlateOnItsWayToTheDustbinTakesNoTopping) {
    build();  // its customers want no plain shake
    pourShakes(1);
    MSSprite* plate = station(t4station::kShakePlate1);
    ASSERT_EQ(plate->getReceipe(), 501);
    runFor(0.5f);
    tap(plate);
    tap(plate);
    ASSERT_TRUE(plate->getIsBusy());
    tap(station(t4station::kStrawberryStorage));
    EXPECT_EQ(plate->getActionStep(), 1) << "no strawberry on the flying plate";
    runFor(0.5f);
    EXPECT_EQ(plate->getActionStep(), 0);
    EXPECT_FALSE(plate->getIsBusy());
    EXPECT_EQ(plate->getReceipe(), -1);
}

TEST_F(CottonCandyKitchenTest, TheCandyLessonWaitsForTheSpinWithNothingTappable) {
    store::setInt("Level4Hint505", 0);
    build(68, 1);
    ASSERT_TRUE(isHintAvailable);
    ASSERT_EQ(SelectedHintActivity, 505);
    EXPECT_EQ(HintIdentity, t4station::kCandyMachine);
    runFor(0.5f);
    tap(station(t4station::kCandyMachine));
    EXPECT_EQ(HintIdentity, -1);
    tap(station(t4station::kShakeStorage));
    EXPECT_FALSE(station(t4station::kMixer1)->getIsBusy()) << "nothing takes a tap while it waits";
    runFor(1.1f);  // a spin lasts a second while the lesson shows
    EXPECT_EQ(station(t4station::kCandyPlate1)->getReceipe(), 505);
    EXPECT_EQ(HintIdentity, t4station::kCandyPlate1);
}

}  // namespace
