// The pie kitchen's own rules on the fake clock: the first kitchen, the juice
// pot that fills its glasses by itself, the pancake pan and the cupcake oven
// whose runs fill every free plate, the pie oven with cream and jam, and the
// misal stoves with pav. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t32_pie/t32_item_ids.h"
#include "trucks/t32_pie/t32_kitchen_parts.h"
#include "trucks/t32_pie/t32_pie.h"
#include "trucks/t32_pie/t32_station_ids.h"

namespace {

using namespace t32parts;

class PieKitchenTest : public trucktest::KitchenTest {
protected:
    // Every level reached, the three lessons seen.
    void bootAll() { bootTruck(32, 30, {501, 507, 509}); }
    // Level 30 tier 2, everything owned at level 1, `settle` s in.
    QorT32_Pie* build(int level = 30, int tier = 2, float settle = 0.5f) {
        return kitchen = KitchenTest::build<QorT32_Pie>(getLevelNumPref(32) + level, tier, settle);
    }
    QorT32_Pie* kitchen = nullptr;
};

TEST_F(PieKitchenTest, TheFirstKitchenHasPiePancakeAndJuiceOnly) {
    bootTruck(32, 1);
    lessonsSeen({501});
    build(1, 2);
    EXPECT_NE(station(t32station::kRawPie), nullptr);
    EXPECT_NE(station(t32station::kPancakePan), nullptr);
    EXPECT_NE(station(t32station::kJuicePot), nullptr);
    EXPECT_EQ(kitchen->getMisalRawStorage(), nullptr);
    EXPECT_EQ(kitchen->getCupcakeOven(), nullptr);
    // Cream and jam come later; one shelf, one plate, one glass.
    for (MSSprite* s : {station(t32station::kPieCream), station(t32station::kPieJam)}) {
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(s->getOpacity(), 254);
    }
    EXPECT_EQ(station(t32station::kOvenShelf2)->getOpacity(), 254);
    EXPECT_TRUE(station(t32station::kOvenShelf2)->isVisible())
        << "a locked shelf shows under its lock";
    EXPECT_FALSE(kitchen->getPieIdleCover(1)->isVisible());
    EXPECT_FALSE(station(t32station::kPiePlate2)->isVisible());
    EXPECT_EQ(station(t32station::kGlass2)->getOpacity(), 254);
}

// The pot runs by itself from the start and fills every open glass at its
// end; a served glass makes it run again, and only that glass fills.
TEST_F(PieKitchenTest, TheJuicePotFillsItsGlassesByItself) {
    bootAll();
    setItemLevel(32, t32item::kJuicePot, 2);  // two glasses, 4 s a run
    build();
    EXPECT_TRUE(station(t32station::kJuicePot)->getIsBusy());
    for (int k : {0, 1}) {
        EXPECT_FALSE(station(t32station::kGlass1 + k)->isVisible())
            << "an empty glass stands hidden";
        EXPECT_EQ(station(t32station::kGlass1 + k)->getScale(), 1) << "at its home scale";
    }
    runFor(4.2f);
    for (int k : {0, 1}) {
        EXPECT_EQ(station(t32station::kGlass1 + k)->getReceipe(), 505);
        EXPECT_TRUE(station(t32station::kGlass1 + k)->isVisible());
        EXPECT_EQ(station(t32station::kGlass1 + k)->getScale(), 1);
    }
    EXPECT_EQ(station(t32station::kGlass3)->getReceipe(), -1) << "the locked glass stays empty";
    EXPECT_EQ(station(t32station::kGlass3)->getOpacity(), 254);
    EXPECT_FALSE(station(t32station::kJuicePot)->getIsBusy());
    kitchen->resetItem(station(t32station::kGlass2));
    EXPECT_EQ(station(t32station::kGlass2)->getReceipe(), -1);
    EXPECT_FALSE(station(t32station::kGlass2)->isVisible()) << "served, it is put back hidden";
    EXPECT_EQ(station(t32station::kGlass2)->getScale(), 1);
    EXPECT_TRUE(station(t32station::kJuicePot)->getIsBusy());
    runFor(4.2f);
    EXPECT_EQ(station(t32station::kGlass2)->getReceipe(), 505);
}

// The pot stops only when all three glasses are ready or busy: a locked
// glass is neither, so with one locked the pot runs again over full glasses,
// and a glass served during that run fills at its end.
TEST_F(PieKitchenTest, ALockedGlassKeepsThePotRunningOverFullGlasses) {
    struct Case {
        int level;  // the pot's: 2 opens two glasses, 3 all three
        bool runs;
    };
    bootAll();
    for (const Case& c : {Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.level);
        setItemLevel(32, t32item::kJuicePot, c.level);
        build();
        runFor(4.2f);
        for (int k = 0; k < c.level; ++k)
            ASSERT_EQ(station(t32station::kGlass1 + k)->getReceipe(), 505) << k;
        ASSERT_FALSE(station(t32station::kJuicePot)->getIsBusy());
        kitchen->JuiceAction();
        EXPECT_EQ(station(t32station::kJuicePot)->getIsBusy(), c.runs);
        if (!c.runs) continue;
        kitchen->resetItem(station(t32station::kGlass1));
        EXPECT_FALSE(station(t32station::kGlass1)->isVisible());
        runFor(4.2f);
        EXPECT_EQ(station(t32station::kGlass1)->getReceipe(), 505)
            << "filled by the run already going";
        EXPECT_EQ(station(t32station::kGlass3)->getReceipe(), -1);
    }
}

// One pancake frying and one cupcake baking fill every free open plate; with
// every plate full a tap starts nothing.
TEST_F(PieKitchenTest, ThePanAndTheOvenFillEveryFreePlate) {
    bootAll();
    setItemLevel(32, t32item::kPancakePan, 2);  // two pancake plates, 5 s
    setItemLevel(32, t32item::kOven, 2);        // two cupcake plates, 5 s
    build();
    struct Case {
        MSSprite* machine;
        MSSprite* (QorT32_Pie::*plate)(int) const;
        int recipe;
    };
    for (const Case& c : {Case{station(t32station::kPancakePan), &QorT32_Pie::getPancakePlate, 506},
                          Case{kitchen->getCupcakeOven(), &QorT32_Pie::getCupcakePlate, 509}}) {
        SCOPED_TRACE(c.recipe);
        tap(c.machine);
        EXPECT_TRUE(c.machine->getIsBusy());
        runFor(5.2f);
        EXPECT_EQ((kitchen->*c.plate)(0)->getReceipe(), c.recipe);
        EXPECT_EQ((kitchen->*c.plate)(1)->getReceipe(), c.recipe);
        EXPECT_EQ((kitchen->*c.plate)(2)->getReceipe(), -1);
        runFor(0.5f);
        tap(c.machine);
        EXPECT_FALSE(c.machine->getIsBusy()) << "no free plate: no run";
    }
    // Chocolate goes on the first cupcake.
    tap(station(t32station::kCupcakeTopping));
    EXPECT_EQ(station(t32station::kCupcakePlate1)->getReceipe(), 510);
    EXPECT_EQ(station(t32station::kCupcakePlate2)->getReceipe(), 509);
}

// Cream and jam go on a pie in either order; neither goes on an empty plate.
TEST_F(PieKitchenTest, CreamAndJamMakeTheFourPies) {
    bootAll();
    setItemLevel(32, t32item::kPieOven, 3);   // three shelves, 3 s
    setItemLevel(32, t32item::kPiePlate, 3);  // three plates
    build();
    tap(station(t32station::kPieCream));
    EXPECT_EQ(station(t32station::kPiePlate1)->getActionStep(), 0) << "no pie, no cream";
    for (int k = 0; k < 3; ++k) {
        runFor(0.5f);
        tap(station(t32station::kRawPie));
    }
    runFor(3.2f);
    for (int k = 0; k < 3; ++k) {
        runFor(0.5f);
        tap(station(t32station::kOvenShelf1 + k));
    }
    for (int k = 0; k < 3; ++k) EXPECT_EQ(station(t32station::kPiePlate1 + k)->getReceipe(), 501);
    tap(station(t32station::kPieCream));
    runFor(0.5f);
    tap(station(t32station::kPieJam));
    runFor(0.5f);
    tap(station(t32station::kPieJam));
    runFor(0.5f);
    tap(station(t32station::kPieCream));
    runFor(0.5f);
    tap(station(t32station::kPieCream));
    EXPECT_EQ(station(t32station::kPiePlate1)->getReceipe(), 504);  // cream, then jam
    EXPECT_EQ(station(t32station::kPiePlate2)->getReceipe(), 504);  // jam, then cream
    EXPECT_EQ(station(t32station::kPiePlate3)->getReceipe(), 502);
    EXPECT_FALSE(station(t32station::kOvenShelf1)->getIsItemReady()) << "the shelf is empty again";
}

// A misal goes to the first free plate and takes pav; burnt misal is thrown
// by a double tap and the stove comes back empty with its lid shown.
TEST_F(PieKitchenTest, MisalTakesPavAndBurntMisalIsThrown) {
    bootAll();
    build();
    tap(station(t32station::kPav));
    EXPECT_EQ(station(t32station::kMisalPlate1)->getActionStep(), 0) << "no misal, no pav";
    tap(kitchen->getMisalRawStorage());
    runFor(7.2f);
    tap(station(t32station::kStove1));
    EXPECT_EQ(station(t32station::kMisalPlate1)->getReceipe(), 507);
    runFor(0.5f);
    tap(station(t32station::kPav));
    EXPECT_EQ(station(t32station::kMisalPlate1)->getReceipe(), 508);

    runFor(0.5f);
    tap(kitchen->getMisalRawStorage());
    runFor(7.2f + 20.5f);
    MSSprite* stove = station(t32station::kStove1);
    EXPECT_TRUE(stove->getIsBurned());
    doubleTap(stove);
    runFor(0.5f);
    EXPECT_FALSE(stove->getIsBurned());
    EXPECT_FALSE(stove->getIsItemReady());
    EXPECT_EQ(station(t32station::kMisalPlate1)->getReceipe(), 508)
        << "burnt misal goes to no plate";
    bool lidShown = false;
    for (engine::Node* c : stove->getChildren())
        if (c->getTag() == 1024) lidShown = c->isVisible();
    EXPECT_TRUE(lidShown);
}

// The cooked misal stays where it cooked, still simmering through its
// frames, while the burnt look fades in at the stove's corner.
TEST_F(PieKitchenTest, TheCookedMisalStaysWhereItCookedAndSimmersOn) {
    bootAll();
    build();
    tap(kitchen->getMisalRawStorage());
    MSSprite* stove = station(t32station::kStove1);
    runFor(7.3f);
    ASSERT_TRUE(stove->getIsItemReady());
    MSSprite* cooked = nullptr;
    MSSprite* burnt = nullptr;
    for (engine::Node* c : stove->getChildren()) {
        if (c->getTag() == slot::kCooked) cooked = dynamic_cast<MSSprite*>(c);
        if (c->getTag() == slot::kBurnt) burnt = dynamic_cast<MSSprite*>(c);
    }
    ASSERT_NE(cooked, nullptr);
    ASSERT_NE(burnt, nullptr);
    EXPECT_EQ(cooked->getPosition(), engine::Vec2(15, 29));
    EXPECT_EQ(cooked->getOpacity(), 255);
    EXPECT_EQ(burnt->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(burnt->isVisible());
    EXPECT_EQ(burnt->getOpacity(), 0);
    const std::string before = cooked->getSpriteFrame()->getName();
    runFor(0.25f);
    EXPECT_NE(cooked->getSpriteFrame()->getName(), before) << "the cooked misal's frames run on";
    EXPECT_EQ(cooked->getPosition(), engine::Vec2(15, 29));
}

// The jam's stirring layers bounce with the jar when it gives jam, then
// simmer again.
TEST_F(PieKitchenTest, TheJamSimmersAgainAfterItsTap) {
    bootAll();
    build();
    tap(station(t32station::kRawPie));
    runFor(7.2f);
    tap(station(t32station::kOvenShelf1));
    ASSERT_EQ(station(t32station::kPiePlate1)->getReceipe(), 501);
    runFor(0.5f);
    tap(station(t32station::kPieJam));
    ASSERT_EQ(station(t32station::kPiePlate1)->getReceipe(), 503);
    runFor(1.0f);  // the bounce is over
    int stirring = 0, layers = 0;
    for (engine::Node* c : station(t32station::kPieJam)->getChildren()) {
        if (c->getName() != "Movement") continue;
        ++layers;
        stirring += c->getNumberOfRunningActions() > 0;
    }
    EXPECT_GT(layers, 0);
    EXPECT_EQ(stirring, layers);
}

}  // namespace
