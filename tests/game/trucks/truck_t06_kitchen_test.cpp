// The fish shop's own rules on the fake clock: rice from the rice maker's
// stock, the juice machine and the cookie oven that fill every free holder
// in one run, toppings in any order and the griller's covers. What every
// kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/boosters.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t06_fishshop/t6_fish_shop.h"
#include "trucks/t06_fishshop/t6_item_ids.h"
#include "trucks/t06_fishshop/t6_kitchen_parts.h"
#include "trucks/t06_fishshop/t6_station_ids.h"

namespace {

class FishShopKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(6, 40, {501, 506, 507, 508});
    }

    // Level 40 tier 2 (a customer row without a burn or dustbin goal), 3 s in:
    // the unlock highlights are over.
    T6_FishShop* build() { return kitchen = KitchenTest::build<T6_FishShop>(159, 2, 3); }
    // Grills fish and moves it to the first free sizzler plate.
    void grillOntoPlate() {
        tap(station(t6station::kFishStorage));
        runFor(7.1f);
        tap(station(t6station::kGriller1));
        runFor(0.5f);
    }

    T6_FishShop* kitchen = nullptr;
};

TEST_F(FishShopKitchenTest, RiceComesOnlyFromCookedPortionsOfTheOpenPlaces) {
    setItemLevel(6, t6item::kRiceMaker, 2);  // two portions, 4 s a batch; the third place is locked
    setItemLevel(6, t6item::kSizzlerPlate, 3);
    build();
    EXPECT_EQ(kitchen->getRicePortion(2)->getOpacity(), 254);
    MSSprite* plate = station(t6station::kSizzlerPlate1);
    grillOntoPlate();
    ASSERT_EQ(plate->getReceipe(), 507);

    tap(station(t6station::kRiceStorage));  // nothing cooked yet: refused
    EXPECT_EQ(plate->getReceipe(), 507);
    tap(station(t6station::kRiceMaker));
    EXPECT_TRUE(station(t6station::kRiceMaker)->getIsBusy());
    tap(station(t6station::kRiceMaker));  // one batch at a time
    runFor(4.1f);
    EXPECT_FALSE(station(t6station::kRiceMaker)->getIsBusy());
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 2);
    EXPECT_TRUE(kitchen->getRicePortion(0)->isVisible());
    EXPECT_FALSE(kitchen->getRicePortion(2)->getIsItemReady());

    tap(station(t6station::kRiceStorage));
    EXPECT_EQ(plate->getReceipe(), 508);
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 1);
    // The first ready portion goes: the one left is the second.
    EXPECT_FALSE(kitchen->getRicePortion(0)->getIsItemReady());
    EXPECT_FALSE(kitchen->getRicePortion(0)->isVisible());
    EXPECT_TRUE(kitchen->getRicePortion(1)->getIsItemReady());
    tap(station(t6station::kRiceStorage));  // rice needs fish first: the other plates are empty
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 1);

    // A batch while a portion is still full fills only the empty one.
    tap(station(t6station::kRiceMaker));
    runFor(4.1f);
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 2);
}

// The rice maker stands still and at full size once its rice is ready, even
// when instant cooking ends the batch before its tap's squash would.
TEST_F(FishShopKitchenTest, TheRiceMakerStandsStillOnceItsRiceIsReady) {
    GLV::getInstance()->enableBooster(kBoosterInstantCooking);
    build();
    MSSprite* maker = station(t6station::kRiceMaker);
    tap(maker);
    ASSERT_TRUE(maker->getIsBusy());
    runFor(0.15f);
    EXPECT_FALSE(maker->getIsBusy());
    EXPECT_GT(kitchen->getRiceStock().stocked(), 0);
    EXPECT_EQ(maker->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(maker->getScaleX(), 1);
    EXPECT_FLOAT_EQ(maker->getScaleY(), 1);
    GLV::getInstance()->resetAll();
}

TEST_F(FishShopKitchenTest, ToppingsInAnyOrderMakeTheSameDish) {
    build();
    MSSprite* sizzler = station(t6station::kSizzlerPlate1);
    tap(station(t6station::kVegetableStorage));  // vegetables need fish first
    EXPECT_EQ(sizzler->getActionStep(), 0);
    tap(station(t6station::kRiceMaker));
    grillOntoPlate();
    tap(station(t6station::kVegetableStorage));
    EXPECT_EQ(sizzler->getReceipe(), 509);
    tap(station(t6station::kRiceStorage));
    EXPECT_EQ(sizzler->getReceipe(), 510);
    EXPECT_EQ(sizzler->getActionStep(), 3);

    MSSprite* sandwich = station(t6station::kSandwichPlate1);
    tap(station(t6station::kBreadStorage));
    runFor(7.1f);
    tap(station(t6station::kSandwichOven1));
    runFor(0.5f);
    EXPECT_EQ(sandwich->getReceipe(), 501);
    tap(station(t6station::kCheeseStorage));  // cheese
    EXPECT_EQ(sandwich->getReceipe(), 503);
    tap(station(t6station::kCheeseStorage));  // one portion of it
    EXPECT_EQ(sandwich->getActionStep(), 2);
    tap(station(t6station::kSalmonStorage));  // salmon
    EXPECT_EQ(sandwich->getReceipe(), 504);
}

// Each topping comes onto its plate as its storage draws it: the rice grows
// in while it rises 20 and settles, the vegetables drop from 30 above but
// the still piece, the cheese from 40 above while the storage's "Jump"
// pieces hop.
TEST_F(FishShopKitchenTest, ToppingsComeOntoThePlateAsTheirStorageDrawsThem) {
    build();
    using t6parts::kCheese;
    using t6parts::kRice;
    using t6parts::kVegetables;
    tap(station(t6station::kRiceMaker));
    grillOntoPlate();
    runFor(5);
    MSSprite* sizzler = station(t6station::kSizzlerPlate1);
    const auto piece = [](MSSprite* plate, int tag, int k = 0) {
        for (engine::Node* c : plate->getChildren())
            if (c->getTag() == tag && k-- == 0) return c;
        return static_cast<engine::Node*>(nullptr);
    };
    engine::Node* rice = piece(sizzler, kRice);
    const engine::Vec2 riceHome = rice->getPosition();
    EXPECT_EQ(rice->getAnchorPoint(), engine::Vec2(0.35f, 0.55f)) << "it grows about its point";
    tap(station(t6station::kRiceStorage));
    EXPECT_FLOAT_EQ(rice->getScale(), 0);
    runFor(0.15f);
    EXPECT_NEAR(rice->getPositionY(), riceHome.y + 20, 0.5f);
    runFor(0.1f);
    EXPECT_EQ(rice->getPosition(), riceHome);
    EXPECT_FLOAT_EQ(rice->getScale(), 1);

    // The still piece waits 0.1 s unseen where it lies, then takes full size;
    // the next one drops 0.035 s after it.
    engine::Node* still = piece(sizzler, kVegetables, 0);
    engine::Node* falling = piece(sizzler, kVegetables, 1);
    ASSERT_EQ(still->getName(), "NotJump");
    const engine::Vec2 stillHome = still->getPosition();
    const engine::Vec2 fallingHome = falling->getPosition();
    tap(station(t6station::kVegetableStorage));
    EXPECT_FLOAT_EQ(still->getScale(), 0);
    runFor(0.11f);
    EXPECT_FLOAT_EQ(still->getScale(), 1);
    EXPECT_EQ(still->getPosition(), stillHome);
    EXPECT_EQ(falling->getPosition(), fallingHome + engine::Vec2(0, 30)) << "not yet dropping";
    runFor(0.3f);
    EXPECT_EQ(falling->getPosition(), fallingHome);

    MSSprite* sandwich = station(t6station::kSandwichPlate1);
    tap(station(t6station::kBreadStorage));
    runFor(7.1f);
    tap(station(t6station::kSandwichOven1));
    runFor(0.5f);
    engine::Node* cheese = piece(sandwich, kCheese);
    const engine::Vec2 cheeseHome = cheese->getPosition();
    MSSprite* storage = station(t6station::kCheeseStorage);
    engine::Node* hopper = storage->getChildren().at(0);  // picture 2, named "Jump"
    ASSERT_EQ(hopper->getName(), "Jump");
    tap(storage);
    EXPECT_EQ(cheese->getPosition(), cheeseHome + engine::Vec2(0, 40));
    runFor(0.05f);
    EXPECT_GT(hopper->getScale(), 1.0f) << "a Jump piece swells while it hops";
    runFor(0.3f);
    EXPECT_EQ(cheese->getPosition(), cheeseHome);
}

// Fish put on the griller: the storage drops its tap squash and stands at
// full size, its "Jump" pieces hop 40 high while they swell, 0.02 s apart,
// and its other piece pulses at once. Bread put in the oven moves no piece.
TEST_F(FishShopKitchenTest, TheFishStorageHopsItsJumpPiecesAndPulsesTheOther) {
    build();
    MSSprite* fish = station(t6station::kFishStorage);
    engine::Node* pulsing = fish->getChildren().at(0);  // picture 2
    engine::Node* firstHop = fish->getChildren().at(1);
    engine::Node* lastHop = fish->getChildren().back();  // picture 6, 0.06 s later
    ASSERT_NE(pulsing->getName(), "Jump");
    ASSERT_EQ(firstHop->getName(), "Jump");
    ASSERT_EQ(lastHop->getName(), "Jump");
    const float y = firstHop->getPositionY();
    tap(fish);
    EXPECT_FLOAT_EQ(fish->getScale(), 1);
    EXPECT_EQ(fish->getNumberOfRunningActions(), 0);
    runFor(0.03f);
    EXPECT_GT(firstHop->getPositionY(), y + 20);
    EXPECT_GT(firstHop->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(lastHop->getPositionY(), y);
    EXPECT_GT(pulsing->getScale(), 1.0f);
    runFor(0.5f);
    for (engine::Node* piece : fish->getChildren()) {
        EXPECT_FLOAT_EQ(piece->getPositionY(), y);
        EXPECT_FLOAT_EQ(piece->getScale(), 1);
    }

    MSSprite* bread = station(t6station::kBreadStorage);
    tap(bread);
    for (engine::Node* piece : bread->getChildren())
        EXPECT_EQ(piece->getNumberOfRunningActions(), 0);
}

TEST_F(FishShopKitchenTest, OneJuiceRunFillsEveryFreeGlassAndAnEmptiedGlassRefills) {
    setItemLevel(6, t6item::kJuiceMaker, 2);  // two glasses, 5 s a run
    build();
    MSSprite* g0 = station(t6station::kJuiceGlass1);
    MSSprite* g1 = station(t6station::kJuiceGlass2);
    for (MSSprite* g : {g0, g1}) {
        EXPECT_FALSE(g->isVisible()) << "an empty glass stands hidden";
        EXPECT_FLOAT_EQ(g->getScale(), 1) << "at its home scale";
    }
    runFor(2.5f);  // the run that started with the level
    for (MSSprite* g : {g0, g1}) {
        EXPECT_EQ(g->getReceipe(), 505);
        EXPECT_TRUE(g->isVisible()) << "a filled glass shows";
        EXPECT_FLOAT_EQ(g->getScale(), 1);
    }
    EXPECT_EQ(station(t6station::kJuiceGlass3)->getOpacity(), 254);
    EXPECT_FALSE(station(t6station::kJuiceGlass3)->isVisible());
    EXPECT_FALSE(station(t6station::kJuiceGlass3)->getIsItemReady());

    kitchen->resetItem(g1);
    EXPECT_FALSE(g1->isVisible()) << "emptied, it is put back hidden";
    EXPECT_FLOAT_EQ(g1->getScale(), 1);
    EXPECT_TRUE(station(t6station::kJuiceMachine)->getIsBusy()) << "an emptied glass starts a run";
    kitchen->resetItem(g0);  // a second empty glass joins the same run
    runFor(5.1f);
    EXPECT_EQ(g0->getReceipe(), 505);
    EXPECT_EQ(g1->getReceipe(), 505);
    EXPECT_FALSE(station(t6station::kJuiceMachine)->getIsBusy());
    EXPECT_FALSE(station(t6station::kJuiceGlass3)->getIsItemReady());
}

TEST_F(FishShopKitchenTest, ACookieBatchFillsTheFreeOpenPlatesOnly) {
    setItemLevel(6, t6item::kCookieOven, 2);  // two plates, 5 s a batch; the third is locked
    build();
    MSSprite* oven = station(t6station::kCookieOven);
    MSSprite* locked = station(t6station::kCookiePlate3);
    EXPECT_EQ(locked->getOpacity(), 254);
    tap(oven);
    EXPECT_TRUE(oven->getIsBusy());
    runFor(5.1f);
    for (int k : {0, 1}) EXPECT_EQ(station(t6station::kCookiePlate1 + k)->getReceipe(), 506) << k;
    EXPECT_EQ(locked->getActionStep(), 0);
    kitchen->resetItem(station(t6station::kCookiePlate1));
    tap(oven);
    runFor(5.1f);
    for (int k : {0, 1}) {
        EXPECT_EQ(station(t6station::kCookiePlate1 + k)->getReceipe(), 506) << k;
        EXPECT_EQ(station(t6station::kCookiePlate1 + k)->getActionStep(), 1) << k;
    }
    EXPECT_EQ(locked->getActionStep(), 0);
}

// Each cover is a picture of the griller's size at (846, 245), unscaled,
// the last slot's drawn first.
TEST_F(FishShopKitchenTest, ALockedGrillerSlotShowsItsCover) {
    setItemLevel(6, t6item::kGriller, 1);
    build();
    EXPECT_FALSE(kitchen->getGrillerCover(0)->isVisible());
    for (int k : {1, 2}) {
        EXPECT_TRUE(kitchen->getGrillerCover(k)->isVisible()) << k;
        EXPECT_EQ(station(t6station::kGriller1 + k)->getOpacity(), 254) << k;
    }
    engine::Node* griller =
        trucktest::childShowing(kitchen->getGrillerCover(0)->getParent(), "T6_FishGrill1.png");
    ASSERT_NE(griller, nullptr);
    for (int k = 0; k < 3; ++k) {
        MSSprite* cover = kitchen->getGrillerCover(k);
        EXPECT_EQ(cover->getPosition(), engine::Vec2(846, 245)) << k;
        EXPECT_FLOAT_EQ(cover->getScale(), 1) << k;
        EXPECT_EQ(cover->getContentSize(), griller->getContentSize()) << k;
    }
    EXPECT_LT(kitchen->getGrillerCover(2)->getOrderOfArrival(),
              kitchen->getGrillerCover(0)->getOrderOfArrival());
}

// An empty griller slot is hidden: it shows while a fish is on it, and the
// reset that takes the fish away hides it again, still free for the next.
TEST_F(FishShopKitchenTest, AGrillerSlotShowsOnlyWhileAFishIsOnIt) {
    build();
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(station(t6station::kGriller1 + k)->isVisible()) << k;
    MSSprite* slot = station(t6station::kGriller1);
    tap(station(t6station::kFishStorage));
    EXPECT_TRUE(slot->getIsBusy());
    EXPECT_TRUE(slot->isVisible());
    EXPECT_FALSE(station(t6station::kGriller2)->isVisible());
    runFor(7.1f);
    tap(slot);  // onto the first sizzler plate
    runFor(0.5f);
    EXPECT_EQ(station(t6station::kSizzlerPlate1)->getReceipe(), 507);
    EXPECT_FALSE(slot->isVisible());
    tap(station(t6station::kFishStorage));
    EXPECT_TRUE(slot->getIsBusy()) << "a hidden slot takes the next fish";
    EXPECT_TRUE(slot->isVisible());
}

// The rice maker's boiling and the cookie oven's glow lie by their corner at
// their points, inside the picture they stand on.
TEST_F(FishShopKitchenTest, TheBoilingAndTheOvenGlowLieByTheirCorner) {
    build();
    MSSprite* maker = station(t6station::kRiceMaker);
    MSSprite* oven = station(t6station::kCookieOven);
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(oven, nullptr);
    engine::Node* boil = nullptr;
    for (engine::Node* child : maker->getChildren())
        if (child->getDisplayFrameName().rfind("T6_FishRiceStove5_", 0) == 0) boil = child;
    engine::Node* glow = trucktest::childShowing(oven, "T6_OvenEffect.png");
    struct Case {
        engine::Node* part;
        engine::Vec2 corner;
    };
    for (const Case& c : {Case{boil, engine::Vec2(15, 80)}, Case{glow, engine::Vec2(32, 12)}}) {
        ASSERT_NE(c.part, nullptr);
        SCOPED_TRACE(c.part->getDisplayFrameName());
        EXPECT_EQ(trucktest::cornerIn(c.part), c.corner);
        const engine::Size own = c.part->getContentSize();
        const engine::Rect on(engine::Vec2(), c.part->getParent()->getContentSize());
        EXPECT_TRUE(on.containsPoint(c.corner + engine::Vec2(own.width, own.height)));
    }
}

}  // namespace
