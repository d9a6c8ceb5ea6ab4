// The meat roll kitchen's own rules on the fake clock: meat and noodles from
// two cookers share one plate in either order, the sauce only on both, and
// the fish takes its toppings in their order. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t13_meatroll/t13_item_ids.h"
#include "trucks/t13_meatroll/t13_meat_roll.h"
#include "trucks/t13_meatroll/t13_station_ids.h"

namespace {

class MeatRollKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(13, 40, {501, 505});
    }
    // Level 40 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT13_MeatRoll* build() {
        return kitchen = KitchenTest::build<QorT13_MeatRoll>(getLevelNumPref(13) + 40, 2, 3);
    }
    // Cooks on the first free slot of what the storage feeds (level 1: 7 s)
    // and moves it onto the first plate that takes it.
    void cookOnto(int storage, MSSprite* slot) {
        tap(station(storage));
        runFor(7.1f);
        tap(slot);
        runFor(0.5f);
    }
    QorT13_MeatRoll* kitchen = nullptr;
};

// A plate's or a smoothie glass's parts lie by their corner at its origin,
// each a picture of its size, so every part shows where it lies on it.
TEST_F(MeatRollKitchenTest, APlatesPartsArePicturesOfThePlatesSize) {
    build();
    for (int first : {t13station::kFishPlate1, t13station::kMeatPlate1, t13station::kGlass1}) {
        MSSprite* plate = station(first);
        ASSERT_NE(plate, nullptr) << first;
        int parts = 0;
        for (engine::Node* part : plate->getChildren()) {
            if (part->getDisplayFrameName().empty()) continue;
            ++parts;
            EXPECT_EQ(trucktest::cornerIn(part), engine::Vec2()) << part->getDisplayFrameName();
            // A 2 x 2 picture stands in for a part drawn as nothing.
            if (part->getContentSize() != engine::Size(2, 2)) {
                EXPECT_EQ(part->getContentSize(), plate->getContentSize())
                    << part->getDisplayFrameName();
            }
        }
        EXPECT_GE(parts, 4) << first;  // the glass: its eight layers
    }
}

TEST_F(MeatRollKitchenTest, MeatAndNoodlesShareAPlateInEitherOrder) {
    setItemLevel(13, t13item::kMeatPlate, 2);  // two meat plates
    build();
    MSSprite* plate = station(t13station::kMeatPlate1);
    cookOnto(t13station::kRawMeatStorage, station(t13station::kMeatGrill1));
    EXPECT_EQ(plate->getReceipe(), 501);
    // The sauce needs the noodles too.
    tap(station(t13station::kSauceStorage));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 501);
    cookOnto(t13station::kRawNoodleStorage, station(t13station::kDeepPan1));
    EXPECT_EQ(plate->getReceipe(), 502);
    EXPECT_FALSE(station(t13station::kDeepPan1)->getIsItemReady())
        << "the pan emptied onto the plate";
    tap(station(t13station::kSauceStorage));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 503);

    // Noodles first: they wait on the plate, no dish yet, until the meat comes.
    MSSprite* second = station(t13station::kMeatPlate2);
    ASSERT_EQ(second->getOpacity(), 255);
    cookOnto(t13station::kRawNoodleStorage, station(t13station::kDeepPan1));
    EXPECT_EQ(second->getReceipe(), -1);
    EXPECT_FALSE(second->getIsItemReady());
    cookOnto(t13station::kRawMeatStorage, station(t13station::kMeatGrill1));
    EXPECT_EQ(second->getReceipe(), 502);
}

// A grill's glow flickers from the start; once the grill has been reset
// (its food plated) the glow stays shown at the opacity it had.
TEST_F(MeatRollKitchenTest, AGrillsGlowStopsFlickeringAtItsFirstReset) {
    build();
    struct Case {
        const char* grill;
        int storage;
        MSSprite* slot;
    };
    for (const Case& c :
         {Case{"fish", t13station::kRawFishStorage, station(t13station::kFishGrill1)},
          Case{"meat", t13station::kRawMeatStorage, station(t13station::kMeatGrill1)}}) {
        SCOPED_TRACE(c.grill);
        engine::Node* glow = c.slot->getChildByTag(slot::kKeepShown);
        ASSERT_NE(glow, nullptr);
        EXPECT_GT(glow->getNumberOfRunningActions(), 0) << "it flickers from the start";
        cookOnto(c.storage, c.slot);
        EXPECT_EQ(glow->getNumberOfRunningActions(), 0);
        const int opacity = glow->getOpacity();
        runFor(1.0f);
        EXPECT_TRUE(glow->isVisible());
        EXPECT_EQ(glow->getOpacity(), opacity) << "it stays at its last opacity";
    }
}

// A bowl the soup maker fills shows the soup to its rim, a piece of its own
// over the bowl.
TEST_F(MeatRollKitchenTest, AFilledBowlShowsItsSoupOverTheBowl) {
    build();
    tap(station(t13station::kSoupMaker));
    runFor(7.5f);
    ASSERT_EQ(station(t13station::kBowl1)->getReceipe(), 510);
    EXPECT_EQ(expectShownLayersSeenApart(station(t13station::kBowl1)), 2);
}

TEST_F(MeatRollKitchenTest, FishToppingsGoOnInTheirOrder) {
    build();
    MSSprite* plate = station(t13station::kFishPlate1);
    cookOnto(t13station::kRawFishStorage, station(t13station::kFishGrill1));
    EXPECT_EQ(plate->getReceipe(), 505);
    tap(station(t13station::kEggplantStorage));  // needs the cabbage first
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 505);
    tap(station(t13station::kCabbageStorage));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 506);
    tap(station(t13station::kEggplantStorage));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 508);
    tap(station(t13station::kMayoStorage));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 509);
}

// Cooked noodles leave their boiling frames for their own picture.
TEST_F(MeatRollKitchenTest, CookedNoodlesShowTheirOwnPicture) {
    build();
    MSSprite* pan = station(t13station::kDeepPan1);
    tap(station(t13station::kRawNoodleStorage));
    runFor(7.1f);  // level 1: 7 s
    ASSERT_TRUE(pan->getIsItemReady());
    for (engine::Node* c : pan->getChildren())
        if (c->getTag() == slot::kCooked) {
            EXPECT_TRUE(c->isVisible());
            EXPECT_EQ(c->getDisplayFrameName(), "QorT13MR_NoodleMaker3.png");
        }
}

// The smoothie maker's drink plays its frames while it mixes; once the
// glasses are filled it is back on its still picture, not on a frame of the
// loop.
TEST_F(MeatRollKitchenTest, TheSmoothieDrinkRestsOnItsStillPicture) {
    build();
    MSSprite* maker = station(t13station::kSmoothieMaker);
    auto* drink = dynamic_cast<MSSprite*>(maker->getChildByTag(1022));
    ASSERT_NE(drink, nullptr);
    runFor(0.3f);
    EXPECT_GT(drink->getNumberOfRunningActions(), 0) << "it mixes from the start";
    runFor(12.0f);
    ASSERT_EQ(station(t13station::kGlass1)->getReceipe(), 504);
    EXPECT_EQ(drink->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(drink->isVisible());
    EXPECT_EQ(drink->getDisplayFrameName(), "QorT13MR_SmoothieMaker3.png");
}

}  // namespace
