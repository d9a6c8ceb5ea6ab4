// The cheese burger kitchen's own rules on the fake clock: one toast of the
// griller breads every free sandwich plate, burgers take cabbage and cheese
// in either order and tomato only on the cabbage, a cupcake takes one cream,
// the juice glasses refill one by one, and the oven corner shows a lock over
// each oven not yet bought. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/boosters.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t29_cheeseburger/t29_cheese_burger.h"
#include "trucks/t29_cheeseburger/t29_item_ids.h"
#include "trucks/t29_cheeseburger/t29_station_ids.h"

namespace {

class CheeseBurgerKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(29, 30, {501, 508, 511});
    }
    // Level 30 tier 1, everything owned at level 1, 3 s in: the unlock
    // highlights are over.
    QorT29_CheeseBurger* build() {
        return kitchen = KitchenTest::build<QorT29_CheeseBurger>(getLevelNumPref(29) + 30, 1, 3);
    }
    // A patty (level 1: 7 s) onto the first free burger plate.
    void fryPatty() {
        tap(station(t29station::kRawPatty));
        runFor(7.1f);
        tap(station(t29station::kPan1));
        runFor(0.5f);
    }
    QorT29_CheeseBurger* kitchen = nullptr;
};

TEST_F(CheeseBurgerKitchenTest, OneToastBreadsEveryFreeSandwichPlate) {
    setItemLevel(29, t29item::kGriller, 2);  // two plates, 5 s a toast
    build();
    MSSprite* first = station(t29station::kSandwichPlate1);
    MSSprite* second = station(t29station::kSandwichPlate2);
    tap(station(t29station::kGriller));
    EXPECT_TRUE(station(t29station::kGriller)->getIsBusy());
    runFor(5.1f);
    EXPECT_EQ(first->getReceipe(), 511);
    EXPECT_EQ(second->getReceipe(), 511);
    EXPECT_EQ(station(t29station::kSandwichPlate3)->getReceipe(), -1)
        << "a locked plate takes no bread";
    tap(station(t29station::kSauce));
    runFor(0.5f);
    tap(station(t29station::kApple));
    EXPECT_EQ(first->getReceipe(), 514) << "sauce and apple in either order";
    tap(station(t29station::kApple));
    EXPECT_EQ(second->getReceipe(), 512);

    kitchen->resetItem(first);
    runFor(1);
    tap(station(t29station::kGriller));
    runFor(5.1f);
    EXPECT_EQ(first->getReceipe(), 511);
    EXPECT_EQ(second->getReceipe(), 512) << "a plate that holds a sandwich keeps it";
}

// A toast done stops all the griller does: an instant toast ends inside the
// opening squash, whose end would otherwise start the vibration on an idle
// griller.
TEST_F(CheeseBurgerKitchenTest, AToastDoneLeavesTheGrillerStill) {
    struct Case {
        const char* name;
        bool instant;
        float toast;
    };
    const Case cases[] = {{"level-1 toast", false, 7.1f}, {"instant toast", true, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.instant) GLV::getInstance()->enableBooster(kBoosterInstantCooking);
        build();
        MSSprite* griller = station(t29station::kGriller);
        tap(griller);
        runFor(c.toast);
        EXPECT_FALSE(griller->getIsBusy());
        runFor(1);
        EXPECT_EQ(griller->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(griller->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(griller->getScaleY(), 1.0f);
        GLV::getInstance()->resetAll();
    }
}

// A cooked patty left in the pan sizzles on while it fades into the burnt
// one, which sizzles too; a patty that cannot burn stops bubbling once cooked.
TEST_F(CheeseBurgerKitchenTest, ACookedPattySizzlesWhileItBurnsAndOneThatCannotBurnStopsBubbling) {
    setItemLevel(29, t29item::kFryingPan, 2);  // two pans, 5 s a patty
    build();
    MSSprite* pan = station(t29station::kPan1);
    tap(station(t29station::kRawPatty));
    runFor(7.5f);
    ASSERT_TRUE(pan->getIsItemReady());
    MSSprite* cooked = pieceOf(pan, slot::kCooked);
    MSSprite* burnt = pieceOf(pan, slot::kBurnt);
    ASSERT_TRUE(cooked && burnt);
    const std::vector<int> moved = framesMoving({cooked, burnt}, 40);
    EXPECT_GT(moved[0], 10) << "the cooked patty sizzles while it fades";
    EXPECT_GT(moved[1], 10) << "and so does the burnt one under it";
    EXPECT_LT(burnt->getPosition().length(), 0.3f) << "about the pan's middle";
    expectBubblesEndWithTheCook(t29station::kRawPatty, t29station::kPan2, 5);
}

TEST_F(CheeseBurgerKitchenTest, TomatoGoesOnlyOnCabbageAndCheeseEitherWay) {
    setItemLevel(29, t29item::kBurgerPlate, 2);  // two plates
    build();
    MSSprite* first = station(t29station::kBurgerPlate1);
    MSSprite* second = station(t29station::kBurgerPlate2);
    tap(station(t29station::kCabbage));
    EXPECT_EQ(first->getActionStep(), 0) << "toppings need the patty";
    fryPatty();
    EXPECT_EQ(first->getReceipe(), 501);
    tap(station(t29station::kTomato));
    EXPECT_EQ(partCount(first, 1017), 0) << "no tomato without cabbage";
    tap(station(t29station::kCheese));
    EXPECT_EQ(first->getReceipe(), 506);
    tap(station(t29station::kCabbage));
    EXPECT_EQ(first->getReceipe(), 503);
    runFor(0.5f);
    tap(station(t29station::kTomato));
    EXPECT_EQ(first->getReceipe(), 504);

    fryPatty();
    tap(station(t29station::kCabbage));
    runFor(0.5f);
    tap(station(t29station::kTomato));
    EXPECT_EQ(second->getReceipe(), 505);
}

// A patty lands on its plate with the cheese's swing: a turn to -30 over
// 0.07 s, back, to 30 and back; a cupcake lands without one.
TEST_F(CheeseBurgerKitchenTest, APattyLandsSwingingACupCakeStill) {
    build();
    tap(station(t29station::kRawPatty));
    runFor(7.1f);
    tap(station(t29station::kPan1));
    runFor(0.04f);
    const std::vector<MSSprite*> patty = childrenTagged(station(t29station::kBurgerPlate1), 1014);
    ASSERT_FALSE(patty.empty());
    EXPECT_LT(patty[0]->getRotation(), -5) << "on its first turn, to -30";
    EXPECT_GE(patty[0]->getRotation(), -30);
    runFor(0.5f);
    EXPECT_FLOAT_EQ(patty[0]->getRotation(), 0) << "upright once landed";

    tap(station(t29station::kBatter));
    runFor(6.1f);
    tap(station(t29station::kOven1));
    runFor(0.04f);
    ASSERT_EQ(station(t29station::kCupcakePlate1)->getReceipe(), 508);
    for (MSSprite* cake : childrenTagged(station(t29station::kCupcakePlate1), 1018))
        EXPECT_FLOAT_EQ(cake->getRotation(), 0);
}

TEST_F(CheeseBurgerKitchenTest, ACupCakeTakesOneCreamOnly) {
    setItemLevel(29, t29item::kCupCakePlate, 2);  // two plates
    build();
    MSSprite* first = station(t29station::kCupcakePlate1);
    MSSprite* second = station(t29station::kCupcakePlate2);
    for (int k = 0; k < 2; ++k) {
        runFor(1);
        tap(station(t29station::kBatter));
        runFor(6.1f);
        tap(station(t29station::kOven1));
    }
    EXPECT_EQ(first->getReceipe(), 508);
    EXPECT_EQ(second->getReceipe(), 508);
    tap(station(t29station::kScaryPaste));
    runFor(0.5f);
    tap(station(t29station::kSmoothieCream));
    EXPECT_EQ(first->getReceipe(), 509);
    EXPECT_EQ(second->getReceipe(), 510) << "the cream goes to the plate without paste";
    tap(station(t29station::kScaryPaste));
    EXPECT_EQ(second->getReceipe(), 510);
}

// The mixer's opacity marks it working: 254 from a cycle's start until its
// last glass is full, 255 at rest.
TEST_F(CheeseBurgerKitchenTest, TheMixerWorksAtOpacity254AndRestsAt255) {
    setItemLevel(29, t29item::kMixture, 2);  // 5 s a glass
    build();                                 // 3 s into the first cycle
    MSSprite* mixer = station(t29station::kJuiceMixer);
    EXPECT_EQ(mixer->getOpacity(), 254);
    runFor(2.5f);
    ASSERT_EQ(station(t29station::kGlass1)->getReceipe(), 507);
    EXPECT_EQ(mixer->getOpacity(), 255);
    kitchen->resetItem(station(t29station::kGlass1));
    EXPECT_EQ(mixer->getOpacity(), 254);
    runFor(2.5f);
    kitchen->resetItem(station(t29station::kGlass2));  // joins the cycle going on
    runFor(2.6f);
    EXPECT_EQ(station(t29station::kGlass1)->getReceipe(), 507);
    EXPECT_EQ(mixer->getOpacity(), 254) << "the second glass still fills";
    runFor(2.5f);
    EXPECT_EQ(station(t29station::kGlass2)->getReceipe(), 507);
    EXPECT_EQ(mixer->getOpacity(), 255);
}

TEST_F(CheeseBurgerKitchenTest, GlassesRefillOneByOneAndALockStandsOverEachOvenNotBought) {
    setItemLevel(29, t29item::kMixture, 2);  // two glasses, 5 s a glass
    setItemLevel(29, t29item::kOven, 2);     // two ovens
    build();
    EXPECT_FALSE(kitchen->getOvenLock(0)->isVisible());
    EXPECT_FALSE(kitchen->getOvenLock(1)->isVisible());
    EXPECT_TRUE(kitchen->getOvenLock(2)->isVisible());
    EXPECT_EQ(station(t29station::kOven3)->getOpacity(), 254);

    runFor(5.5f);
    MSSprite* g0 = station(t29station::kGlass1);
    MSSprite* g1 = station(t29station::kGlass2);
    EXPECT_EQ(g0->getReceipe(), 507);
    EXPECT_EQ(g1->getReceipe(), 507);
    EXPECT_EQ(station(t29station::kGlass3)->getReceipe(), -1) << "a locked glass never fills";
    EXPECT_FALSE(station(t29station::kJuiceMixer)->getIsBusy())
        << "the mixer rests once every glass is full";
    kitchen->resetItem(g1);
    EXPECT_TRUE(g1->getIsBusy()) << "an emptied glass fills again at once";
    EXPECT_FALSE(g0->getIsBusy());
    EXPECT_TRUE(station(t29station::kJuiceMixer)->getIsBusy());
    runFor(5.1f);
    EXPECT_EQ(g1->getReceipe(), 507);
    EXPECT_FALSE(station(t29station::kJuiceMixer)->getIsBusy());
}

}  // namespace
