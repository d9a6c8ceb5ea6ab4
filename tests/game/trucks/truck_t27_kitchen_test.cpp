// The breakfast meat kitchen's own rules on the fake clock: meat that goes
// only onto a plate holding its cabbage, fries and mustard that shut each
// other out and cheese that needs the fries; waffles that take ice cream and
// strawberries in either order and burn in their machine; the combo plate
// that takes any mix once each; and the mixer that fills every open glass by
// itself. What every kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t27_breakfastmeat/t27_breakfast_meat.h"
#include "trucks/t27_breakfastmeat/t27_item_ids.h"
#include "trucks/t27_breakfastmeat/t27_station_ids.h"

namespace {

using namespace t27station;

class BreakfastMeatKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(27, 30, {501, 506, 510});
    }
    // Level 30 tier 1, everything owned at level 1, 3 s in: the unlock
    // highlights are over.
    QorT27_BreakfastMeat* build() {
        return kitchen = KitchenTest::build<QorT27_BreakfastMeat>(getLevelNumPref(27) + 30, 1, 3);
    }
    // A fried meat (level 1: 7 s) waiting in the first free pan.
    void fryMeat() {
        tap(station(kRawMeatStorage));
        runFor(7.1f);
    }
    QorT27_BreakfastMeat* kitchen = nullptr;
};

TEST_F(BreakfastMeatKitchenTest, MeatGoesOnlyOntoAPlateThatHoldsItsCabbage) {
    setItemLevel(27, t27item::kMeatPlate, 2);  // two plates
    build();
    MSSprite* pan = station(kMeatPan1);
    MSSprite* plate = station(kMeatPlate1);
    fryMeat();
    ASSERT_TRUE(pan->getIsItemReady());
    tap(pan);
    EXPECT_TRUE(pan->getIsItemReady()) << "no plate holds cabbage: the meat stays";
    EXPECT_EQ(plate->getActionStep(), 0);
    tap(station(kCabbageStorage));  // cabbage
    EXPECT_EQ(partCount(plate, 1014), 1);
    EXPECT_EQ(plate->getReceipe(), -1) << "cabbage alone is no dish";
    tap(pan);
    EXPECT_FALSE(pan->getIsItemReady()) << "the meat went onto the cabbage";
    EXPECT_EQ(plate->getReceipe(), 501);
    fryMeat();
    tap(pan);
    EXPECT_TRUE(pan->getIsItemReady()) << "a plate takes one meat";
}

TEST_F(BreakfastMeatKitchenTest, FriesOrMustardNotBothAndCheeseOnlyOnTheFries) {
    setItemLevel(27, t27item::kMeatPlate, 2);  // two plates
    build();
    MSSprite* first = station(kMeatPlate1);
    MSSprite* second = station(kMeatPlate2);
    tap(station(kFriesStorage));  // fries
    tap(station(kMustardDip));    // mustard
    EXPECT_EQ(first->getActionStep(), 0) << "everything needs the cabbage first";
    tap(station(kCabbageStorage));
    tap(station(kCheeseStorage));  // cheese
    EXPECT_EQ(partCount(first, 1016), 0) << "no cheese without fries";
    tap(station(kFriesStorage));
    tap(station(kMustardDip));
    EXPECT_EQ(partCount(first, 1017), 0) << "no mustard on fries";
    tap(station(kCheeseStorage));
    fryMeat();
    tap(station(kMeatPan1));
    EXPECT_EQ(first->getReceipe(), 504);

    tap(station(kCabbageStorage));
    tap(station(kMustardDip));
    tap(station(kFriesStorage));
    EXPECT_EQ(partCount(second, 1015), 0) << "no fries on mustard";
    runFor(1);
    fryMeat();
    tap(station(kMeatPan1));
    EXPECT_EQ(second->getReceipe(), 503);
}

TEST_F(BreakfastMeatKitchenTest, TheMixerFillsEveryOpenGlassAndAnEmptiedGlassStartsIt) {
    setItemLevel(27, t27item::kMixture, 2);  // two glasses, 5 s a run
    build();
    runFor(2.5f);  // the run that started with the kitchen is over
    MSSprite* g0 = station(kGlass1);
    MSSprite* g1 = station(kGlass2);
    EXPECT_EQ(g0->getReceipe(), 505);
    EXPECT_EQ(g1->getReceipe(), 505);
    EXPECT_FLOAT_EQ(g0->getScale(), 1.0f) << "a filled glass pops back to its size";
    EXPECT_FLOAT_EQ(g1->getScale(), 0.84f);
    EXPECT_EQ(station(kGlass3)->getOpacity(), 254);
    EXPECT_EQ(station(kGlass3)->getReceipe(), -1) << "a locked glass never fills";
    runFor(5.1f);  // the level start's run finds no free glass, yet runs out
    EXPECT_FALSE(station(kSmoothieMixer)->getIsBusy());

    kitchen->resetItem(g0);
    EXPECT_TRUE(station(kSmoothieMixer)->getIsBusy());
    EXPECT_TRUE(g0->getIsBusy()) << "the emptied glass fills with the run";
    runFor(5.1f);
    EXPECT_EQ(g0->getReceipe(), 505);
    EXPECT_FALSE(g0->getIsBusy());
    EXPECT_FALSE(station(kSmoothieMixer)->getIsBusy());
}

// A glass emptied while the mixer runs starts a run of its own: the mixer
// starts afresh (its jug empty again) and the glass fills on its own bar and
// timer, while the glass already filling keeps its own.
TEST_F(BreakfastMeatKitchenTest, AGlassEmptiedDuringARunRestartsTheMixerAndFillsOnItsOwnTimer) {
    setItemLevel(27, t27item::kMixture, 3);  // three glasses, 3 s a run
    build();
    runFor(4);
    MSSprite* mixer = station(kSmoothieMixer);
    MSSprite* g0 = station(kGlass1);
    MSSprite* g1 = station(kGlass2);
    ASSERT_EQ(g0->getReceipe(), 505);
    ASSERT_EQ(g1->getReceipe(), 505);
    ASSERT_FALSE(mixer->getIsBusy());
    engine::Node* jug = mixer->getChildByTag(1203);
    ASSERT_NE(jug, nullptr);

    kitchen->resetItem(g0);
    EXPECT_TRUE(g0->getIsBusy());
    runFor(1.5f);
    EXPECT_GT(jug->getOpacity(), 60) << "the jug fills from 0.3 of the run";
    kitchen->resetItem(g1);
    EXPECT_TRUE(g1->getIsBusy()) << "it fills beside the running mixer";
    step(3);
    EXPECT_GT(kitchen->getProgressBar(kGlass2)->getScale(), 0) << "on its own bar";
    EXPECT_LT(jug->getOpacity(), 10) << "the mixer started afresh";
    runFor(1.6f);  // the first glass's own 3 s are up
    EXPECT_EQ(g0->getReceipe(), 505);
    EXPECT_TRUE(g1->getIsBusy());
    EXPECT_TRUE(mixer->getIsBusy()) << "the mixer runs to the end of its last run";
    runFor(1.5f);
    EXPECT_EQ(g1->getReceipe(), 505);
    EXPECT_EQ(g1->getActionStep(), 1);
    EXPECT_FALSE(mixer->getIsBusy());
    EXPECT_EQ(jug->isVisible(), false) << "at rest its jug is empty";
}

// Cooked meat left in the pan trembles on while it fades into the burnt meat,
// which trembles too; meat that cannot burn stops bubbling once it is cooked.
TEST_F(BreakfastMeatKitchenTest, CookedMeatTremblesWhileItBurnsAndMeatThatCannotBurnStopsBubbling) {
    setItemLevel(27, t27item::kFryingPan, 2);  // two pans, 5 s a meat
    build();
    MSSprite* pan = station(kMeatPan1);
    fryMeat();
    ASSERT_TRUE(pan->getIsItemReady());
    runFor(0.4f);
    MSSprite* cooked = pieceOf(pan, slot::kCooked);
    MSSprite* burnt = pieceOf(pan, slot::kBurnt);
    ASSERT_TRUE(cooked && burnt);
    const std::vector<int> moved = framesMoving({cooked, burnt}, 30);
    EXPECT_GT(moved[0], 10) << "the cooked meat trembles while it fades";
    EXPECT_GT(moved[1], 10) << "and so does the burnt meat under it";
    expectBubblesEndWithTheCook(kRawMeatStorage, kMeatPan2, 5);  // the second pan
}

TEST_F(BreakfastMeatKitchenTest, AWaffleTakesIceCreamAndStrawberriesInEitherOrder) {
    setItemLevel(27, t27item::kWafflePlate, 2);    // two waffle plates
    setItemLevel(27, t27item::kWaffleMachine, 2);  // two machines, 5 s a waffle
    build();
    tap(station(kWaffleRawStorage));
    tap(station(kWaffleRawStorage));
    EXPECT_TRUE(station(kWaffleMachine2)->getIsBusy()) << "the second tap fills the next machine";
    runFor(5.1f);
    tap(station(kIceCreamStorage));  // ice cream
    EXPECT_EQ(station(kWafflePlate1)->getActionStep(), 0) << "toppings need the waffle";
    tap(station(kWaffleMachine1));
    tap(station(kWaffleMachine2));
    tap(station(kIceCreamStorage));
    runFor(1.2f);  // the scoop plays to its end
    tap(station(kStrawberryStorage));
    EXPECT_EQ(station(kWafflePlate1)->getReceipe(), 509);
    tap(station(kStrawberryStorage));
    EXPECT_EQ(station(kWafflePlate2)->getReceipe(), 508);
    tap(station(kIceCreamStorage));
    EXPECT_EQ(station(kWafflePlate2)->getReceipe(), 509);
}

TEST_F(BreakfastMeatKitchenTest, ABurntWaffleFliesOutOfItsMachineWhichOpensAgain) {
    build();
    MSSprite* slot = station(kWaffleMachine1);
    MSSprite* machine = kitchen->getWaffleMachine(0);
    tap(station(kWaffleRawStorage));
    EXPECT_TRUE(slot->getIsBusy());
    runFor(7.1f + 20.2f);
    ASSERT_TRUE(slot->getIsBurned());
    tap(slot);
    EXPECT_TRUE(slot->getIsBurned()) << "a single tap keeps the burnt waffle";
    doubleTap(slot);
    runFor(0.5f);
    EXPECT_FALSE(slot->getIsBurned());
    EXPECT_FALSE(slot->getIsItemReady());
    EXPECT_TRUE(machine->getChildByTag(1023)->isVisible()) << "the lid stands open again";
    EXPECT_FALSE(machine->getChildByTag(1204)->isVisible());
    EXPECT_FLOAT_EQ(machine->getScale(), 1.0f);
}

TEST_F(BreakfastMeatKitchenTest, TheComboPlateTakesEachPartOnceInAnyOrder) {
    build();
    MSSprite* plate = station(kComboPlate);
    struct Case {
        std::vector<int> storages;
        int recipe;
    };
    for (const Case& c : {Case{{kChipsStorage}, 513}, Case{{kChipsStorage, kCupCakeStorage}, 515},
                          Case{{kBiscuitStorage, kChipsStorage}, 514},
                          Case{{kCupCakeStorage, kBiscuitStorage}, 512},
                          Case{{kChipsStorage, kBiscuitStorage, kCupCakeStorage}, 516},
                          Case{{kBiscuitStorage, kBiscuitStorage}, 511}}) {
        kitchen->resetItem(plate);
        runFor(0.5f);
        for (int s : c.storages) {
            tap(station(s));
            runFor(0.3f);
        }
        EXPECT_EQ(plate->getReceipe(), c.recipe) << ::testing::PrintToString(c.storages);
    }
    EXPECT_EQ(plate->getActionStep(), 1) << "a part already on the plate is not added again";
}

// Every plate answers what is laid on it by squashing about its own rest
// scale, to (0.8 s, 1.2 s) then (1.2 s, 0.8 s), once for each picture laid,
// not with the lighter squash a tap plays.
TEST_F(BreakfastMeatKitchenTest, APlateSquashesAboutItsRestScaleOnceForEachPictureLaid) {
    setItemLevel(27, t27item::kMeatPlate, 2);    // two meat plates
    setItemLevel(27, t27item::kWafflePlate, 2);  // two waffle plates
    build();
    tap(station(kWaffleRawStorage));
    fryMeat();  // the waffle bakes alongside (7 s)
    runFor(0.2f);
    struct Case {
        const char* what;
        MSSprite* tapped;
        MSSprite* plate;
        float rest;
        int pictures;
    };
    const Case cases[] = {
        {"cabbage", station(kCabbageStorage), station(kMeatPlate1), 1.0f, 2},
        {"cabbage on the second plate", station(kCabbageStorage), station(kMeatPlate2), 0.9f, 2},
        {"fries", station(kFriesStorage), station(kMeatPlate1), 1.0f, 3},
        {"meat", station(kMeatPan1), station(kMeatPlate1), 1.0f, 1},
        {"mustard", station(kMustardDip), station(kMeatPlate2), 0.9f, 1},
        {"waffle", station(kWaffleMachine1), station(kWafflePlate1), 1.0f, 2},
        {"strawberries", station(kStrawberryStorage), station(kWafflePlate1), 1.0f, 8},
        {"waffle biscuit", station(kBiscuitStorage), station(kComboPlate), 1.0f, 5},
    };
    for (const Case& c : cases) {
        tap(c.tapped);
        EXPECT_EQ(c.plate->getNumberOfRunningActions(), c.pictures) << c.what;
        runFor(0.1f);
        EXPECT_NEAR(c.plate->getScaleX(), 0.8f * c.rest, 0.02f) << c.what;
        EXPECT_NEAR(c.plate->getScaleY(), 1.2f * c.rest, 0.02f) << c.what;
        runFor(0.1f);
        EXPECT_NEAR(c.plate->getScaleX(), 1.2f * c.rest, 0.02f) << c.what;
        EXPECT_NEAR(c.plate->getScaleY(), 0.8f * c.rest, 0.02f) << c.what;
        runFor(0.3f);
        EXPECT_FLOAT_EQ(c.plate->getScaleX(), c.rest) << c.what;
        EXPECT_FLOAT_EQ(c.plate->getScaleY(), c.rest) << c.what;
    }
}

}  // namespace
