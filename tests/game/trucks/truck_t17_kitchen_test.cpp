// The ribs kitchen's own rules on the fake clock: the corndog fryer's batch
// of one to three by its level into the storage's first places, the ribs
// toppings with fries and potato mesh never together, the oven that fills
// every empty plate, and the coffee cups that fill by themselves. What every
// kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/pa_top_panel.h"
#include "level/walkthrough.h"
#include "screen_check/screen_check.h"
#include "support/screen_usable.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t17_ribs/t17_item_ids.h"
#include "trucks/t17_ribs/t17_kitchen_parts.h"
#include "trucks/t17_ribs/t17_looks.h"
#include "trucks/t17_ribs/t17_ribs.h"
#include "trucks/t17_ribs/t17_station_ids.h"

namespace {

class RibsKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(17, 30, {503, 515, 502});
    }

    // Level 29 tier 2 (no special goal), everything owned, 3 s in: the
    // first coffee is made and the unlock highlights are over.
    QorT17_Ribs* build() {
        return kitchen = KitchenTest::build<QorT17_Ribs>(getLevelNumPref(17) + 29, 2, 3);
    }
    // Fries ribs (level 1: 7 s) and moves them to the first free plate.
    void ribsOntoPlate() {
        tap(station(t17station::kRawMeatStorage));
        runFor(7.1f);
        tap(station(t17station::kPan1));
        runFor(0.5f);
    }
    // One batch of the fryer at level 1: 6 s.
    void fry(float seconds = 6.1f) {
        tap(station(t17station::kCorndogFryer));
        runFor(seconds);
    }
    bool placeFull(int k) { return kitchen->getStorageCorndog(k)->getIsItemReady(); }

    QorT17_Ribs* kitchen = nullptr;
};

TEST_F(RibsKitchenTest, AFryerBatchFillsOnlyTheStoragePlacesOfItsLevel) {
    setItemLevel(17, t17item::kCorndogPlate, 3);  // three plates
    build();
    EXPECT_EQ(kitchen->getStorageCorndog(1)->getOpacity(), 254) << "one corndog a batch";
    fry();
    EXPECT_EQ(kitchen->getCorndogStock().stocked(), 1);
    EXPECT_TRUE(placeFull(0));
    fry();  // place 1 is still full: this corndog is lost
    EXPECT_EQ(kitchen->getCorndogStock().stocked(), 1);
    EXPECT_FALSE(placeFull(1));
    EXPECT_FALSE(placeFull(2));

    tap(station(t17station::kCorndogStorage));
    MSSprite* plate = station(t17station::kCorndogPlate1);
    EXPECT_EQ(plate->getReceipe(), 515);
    EXPECT_TRUE(kitchen->getCorndogStock().isEmpty());
    tap(station(t17station::kCorndogStorage));  // nothing left in it
    EXPECT_EQ(station(t17station::kCorndogPlate2)->getActionStep(), 0);
    tap(station(t17station::kRedSauce));
    EXPECT_EQ(plate->getReceipe(), 516);
    tap(station(t17station::kMustardSauce));
    EXPECT_EQ(plate->getReceipe(), 518);
    tap(station(
        t17station::kMustardSauce));  // the plate has its mustard; the empty ones take no sauce
    EXPECT_EQ(station(t17station::kCorndogPlate2)->getActionStep(), 0);
}

TEST_F(RibsKitchenTest, AFullLevelFryerFillsTheEmptyPlacesAroundAFullOne) {
    setItemLevel(17, t17item::kCorndogFryer, 3);  // three corndogs a batch, 3 s
    setItemLevel(17, t17item::kCorndogPlate, 3);
    build();
    fry(3.1f);
    EXPECT_EQ(kitchen->getCorndogStock().stocked(), 3);
    // Two plates take the corndogs of places 1 and 2; place 3 stays full.
    tap(station(t17station::kCorndogStorage));
    tap(station(t17station::kCorndogStorage));
    EXPECT_FALSE(placeFull(0));
    EXPECT_FALSE(placeFull(1));
    EXPECT_TRUE(placeFull(2));
    kitchen->resetItem(station(t17station::kCorndogPlate1));
    tap(station(t17station::kCorndogStorage));  // takes place 3's
    EXPECT_TRUE(placeFull(1) == false && placeFull(2) == false);
    fry(3.1f);
    EXPECT_EQ(kitchen->getCorndogStock().stocked(), 3);
}

TEST_F(RibsKitchenTest, FriesAndPotatoMeshNeverGoOnOnePlate) {
    setItemLevel(17, t17item::kRibsPlate, 2);  // two plates
    build();
    tap(station(t17station::kFriesStorage));  // no topping before the ribs
    EXPECT_EQ(station(t17station::kRibsPlate1)->getActionStep(), 0);
    ribsOntoPlate();
    ribsOntoPlate();
    MSSprite* first = station(t17station::kRibsPlate1);
    MSSprite* second = station(t17station::kRibsPlate2);
    ASSERT_EQ(first->getReceipe(), 503);
    ASSERT_EQ(second->getReceipe(), 503);
    tap(station(t17station::kFriesStorage));
    EXPECT_EQ(first->getReceipe(), 513);
    tap(station(t17station::kPotatoMeshStorage));  // the first plate has fries: the potato mesh
                                                   // goes on the second
    EXPECT_EQ(first->getReceipe(), 513);
    EXPECT_EQ(second->getReceipe(), 514);
    tap(station(t17station::kFriesStorage));  // neither plate takes fries now
    EXPECT_EQ(first->getReceipe(), 513);
    EXPECT_EQ(second->getReceipe(), 514);
    for (int storage : {t17station::kMintDipStorage, t17station::kAvocadoStorage})
        tap(station(storage));
    EXPECT_EQ(first->getReceipe(), 509);
    for (int storage : {t17station::kAvocadoStorage, t17station::kMintDipStorage})
        tap(station(storage));
    EXPECT_EQ(second->getReceipe(), 510);
    EXPECT_EQ(second->getActionStep(), 4);
}

TEST_F(RibsKitchenTest, BurntRibsGoOnlyOnADoubleTap) {
    build();
    tap(station(t17station::kRawMeatStorage));
    runFor(7.1f + 20.5f);  // cooked, then burnt over the burn time
    MSSprite* pan = station(t17station::kPan1);
    ASSERT_TRUE(pan->getIsBurned());
    tap(pan);
    runFor(0.5f);
    EXPECT_TRUE(pan->getIsBurned()) << "a single tap keeps the burnt ribs";
    EXPECT_EQ(station(t17station::kRibsPlate1)->getActionStep(), 0);
    doubleTap(pan);
    runFor(0.6f);
    EXPECT_FALSE(pan->getIsBurned());
    EXPECT_FALSE(pan->getIsItemReady());
}

// A pan's oil plays its frames whenever it shows: on the first ribs fried
// and on every batch after a serve has emptied the pan.
TEST_F(RibsKitchenTest, APansOilPlaysItsFramesOnEveryBatch) {
    build();
    MSSprite* pan = station(t17station::kPan1);
    auto* oil = dynamic_cast<MSSprite*>(pan->getChildByTag(t17looks::kPanOil));
    ASSERT_NE(oil, nullptr);
    for (int batch = 1; batch <= 2; ++batch) {
        SCOPED_TRACE(batch);
        tap(station(t17station::kRawMeatStorage));
        runFor(0.5f);
        ASSERT_TRUE(oil->isVisible());
        const std::string before = oil->getSpriteFrame()->getName();
        runFor(0.25f);
        EXPECT_NE(oil->getSpriteFrame()->getName(), before) << "the oil's frames run on";
        if (batch == 2) break;
        runFor(6.5f);
        tap(pan);  // the ribs onto a plate: the pan is emptied
        runFor(0.5f);
        EXPECT_FALSE(oil->isVisible());
    }
}

// The ribs' ready and burnt looks lie on the raw ribs and shake with them in
// the pan; burnt, the burnt look alone flies to the dustbin and comes back
// unseen with the emptied pan.
TEST_F(RibsKitchenTest, TheRibsLooksShakeWithTheRawRibsAndTheBurntOneIsThrown) {
    build();
    MSSprite* pan = station(t17station::kPan1);
    tap(station(t17station::kRawMeatStorage));
    auto* raw = dynamic_cast<MSSprite*>(pan->getChildByTag(slot::kRaw));
    ASSERT_NE(raw, nullptr);
    auto* ready = dynamic_cast<MSSprite*>(raw->getChildByTag(slot::kCooked));
    auto* burnt = dynamic_cast<MSSprite*>(raw->getChildByTag(slot::kBurnt));
    ASSERT_NE(ready, nullptr) << "the ready look lies on the raw ribs";
    ASSERT_NE(burnt, nullptr) << "and the burnt one";
    const engine::Vec2 middle = centreOf(raw);
    bool shook = false;
    for (int k = 0; k < 20; ++k) {
        runFor(0.05f);
        EXPECT_EQ(ready->getPosition(), middle) << "it rides on the raw ribs";
        shook = shook || raw->getPosition() != centreOf(pan);
    }
    EXPECT_TRUE(shook) << "the raw ribs shake";
    runFor(7.1f);
    EXPECT_EQ(ready->getOpacity(), 255);
    runFor(20.5f);  // burnt over the burn time
    EXPECT_EQ(burnt->getPosition(), middle);
    expectBurntLookThrownAlone(pan, raw, burnt);
}

TEST_F(RibsKitchenTest, TheOvenFillsEveryEmptyPlateAndBakesForNothingWhenTheyAreFull) {
    setItemLevel(17, t17item::kProsciuttoOven, 2);  // two plates, 4 s a batch
    build();
    EXPECT_EQ(station(t17station::kProsciuttoPlate3)->getOpacity(), 254);
    tap(station(t17station::kProsciuttoOven));
    EXPECT_TRUE(station(t17station::kProsciuttoOven)->getIsBusy());
    runFor(4.1f);
    for (int k : {0, 1})
        EXPECT_EQ(station(t17station::kProsciuttoPlate1 + k)->getReceipe(), 502) << k;
    EXPECT_EQ(station(t17station::kProsciuttoPlate3)->getActionStep(), 0);
    // A batch with every plate full bakes for nothing.
    tap(station(t17station::kProsciuttoOven));
    EXPECT_TRUE(station(t17station::kProsciuttoOven)->getIsBusy());
    runFor(4.1f);
    EXPECT_FALSE(station(t17station::kProsciuttoOven)->getIsBusy());
}

// The oven's light shows only while it bakes, blinking, and is drawn where
// the closed door, laid over it, leaves it in view: some part of the
// light's picture is bright where the door's is mostly clear.
TEST_F(RibsKitchenTest, TheOvenLightBlinksInViewOfTheClosedDoorWhileItBakes) {
    const screen_check::PictureTable& pictures = test_support::assetPictures();
    ASSERT_FALSE(pictures.empty());
    setItemLevel(17, t17item::kProsciuttoOven, 2);  // 4 s a batch
    build();
    MSSprite* oven = station(t17station::kProsciuttoOven);
    MSSprite* light = pieceOf(oven, t17looks::kOvenLight);
    MSSprite* door = pieceOf(oven, t17looks::kOvenDoor);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(light->isVisible()) << "at rest";
    tap(oven);
    runFor(0.5f);
    ASSERT_TRUE(light->isVisible()) << "baking";
    EXPECT_GT(light->getNumberOfRunningActions(), 0u) << "the light does not blink";
    EXPECT_GT(door->getLocalZOrder(), light->getLocalZOrder());
    const screen_check::PictureInfo* lit = pictures.find(light->getDisplayFrameName());
    const screen_check::PictureInfo* closed = pictures.find(door->getDisplayFrameName());
    ASSERT_NE(lit, nullptr) << light->getDisplayFrameName();
    ASSERT_NE(closed, nullptr) << door->getDisplayFrameName();
    ASSERT_EQ(lit->colours.size(), closed->colours.size());
    bool inView = false;
    for (std::size_t c = 0; c < lit->colours.size(); ++c)
        inView |= lit->colours[c].a >= 128 && closed->colours[c].a <= 64;
    EXPECT_TRUE(inView) << door->getDisplayFrameName() << " hides " << light->getDisplayFrameName();
    runFor(4);
    EXPECT_FALSE(oven->getIsBusy());
    EXPECT_FALSE(light->isVisible()) << "baked";
}

TEST_F(RibsKitchenTest, CupsFillByThemselvesAndAServedCupFillsAgain) {
    setItemLevel(17, t17item::kCoffeeMachine, 2);  // two cups, 5 s a cup
    build();
    runFor(2.5f);  // the cups that started with the level are full
    MSSprite* c0 = station(t17station::kCup1);
    MSSprite* c1 = station(t17station::kCup2);
    EXPECT_EQ(c0->getReceipe(), 501);
    EXPECT_EQ(c1->getReceipe(), 501);
    EXPECT_EQ(station(t17station::kCup3)->getOpacity(), 254);
    EXPECT_FALSE(station(t17station::kCoffeeMachine)->getIsBusy());
    kitchen->resetItem(c1);
    EXPECT_TRUE(station(t17station::kCoffeeMachine)->getIsBusy())
        << "an emptied cup starts brewing";
    runFor(5.1f);
    EXPECT_EQ(c1->getReceipe(), 501);
    EXPECT_FALSE(station(t17station::kCoffeeMachine)->getIsBusy());
}

// A full cup shows its lid down on the cup and its foam popped in to full
// size over the coffee.
TEST_F(RibsKitchenTest, AFullCupShowsItsLidAndFoam) {
    setItemLevel(17, t17item::kCoffeeMachine, 1);
    build();
    runFor(5.0f);  // brewed (7 s from the start) and the pops are over
    MSSprite* cup = station(t17station::kCup1);
    ASSERT_EQ(cup->getReceipe(), 501);
    int shown = 0;
    for (engine::Node* c : cup->getChildren()) {
        if (c->getTag() != t17parts::kCoffee && c->getTag() != t17looks::kCupLid) continue;
        EXPECT_TRUE(c->isVisible()) << c->getLocalZOrder();
        EXPECT_FLOAT_EQ(c->getScaleX(), 1.0f) << c->getLocalZOrder();
        EXPECT_FLOAT_EQ(c->getScaleY(), 1.0f) << c->getLocalZOrder();
        EXPECT_FLOAT_EQ(c->getPosition().y, 0.0f) << c->getLocalZOrder();
        ++shown;
    }
    EXPECT_EQ(shown, 3) << "the lid, the coffee and the foam";
}

// Each cup brews on its own timer under its own bar: a cup served while
// another brews starts at once, and the machine works until the last is full.
TEST_F(RibsKitchenTest, EachCupBrewsOnItsOwnTimerUnderItsOwnBar) {
    setItemLevel(17, t17item::kCoffeeMachine, 3);  // three cups, 3 s a cup
    build();
    runFor(0.5f);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(station(t17station::kCup1 + i)->getReceipe(), 501) << i;
    struct Bar {
        int identity;
        engine::Vec2 at;
    };
    for (Bar b : {Bar{t17station::kCup1, {81, 208}}, Bar{t17station::kCup2, {125, 297}},
                  Bar{t17station::kCup3, {159, 367}}}) {
        MSSprite* bar = kitchen->getProgressBar(b.identity);
        ASSERT_NE(bar, nullptr) << b.identity;
        EXPECT_FLOAT_EQ(bar->getPosition().x, b.at.x) << b.identity;
        EXPECT_FLOAT_EQ(bar->getPosition().y, b.at.y) << b.identity;
    }
    MSSprite* first = station(t17station::kCup1);
    MSSprite* third = station(t17station::kCup3);
    kitchen->resetItem(third);
    runFor(1.5f);
    kitchen->resetItem(first);
    EXPECT_TRUE(first->getIsBusy()) << "it starts while the third cup brews";
    runFor(0.5f);
    EXPECT_GT(kitchen->getProgressBar(t17station::kCup1)->getScale(), 0.5f);
    EXPECT_GT(kitchen->getProgressBar(t17station::kCup3)->getScale(), 0.5f);
    EXPECT_EQ(kitchen->getProgressBar(t17station::kCup2)->getScale(), 0.0f)
        << "the full cup's bar is idle";
    runFor(1.1f);  // the third cup is full, the first still brews
    EXPECT_EQ(third->getReceipe(), 501);
    EXPECT_EQ(first->getReceipe(), -1);
    EXPECT_TRUE(station(t17station::kCoffeeMachine)->getIsBusy());
    runFor(1.5f);
    EXPECT_EQ(first->getReceipe(), 501);
    EXPECT_FALSE(station(t17station::kCoffeeMachine)->getIsBusy());
}

// The prosciutto lesson rings its customer's bubble beside it while it asks
// for the oven, and on the bubble itself when it asks for the plate.
TEST_F(RibsKitchenTest, TheProsciuttoLessonRingsItsCustomerWhereItsStepsSay) {
    lessonsSeen({503, 515});
    store::setInt("Level17Hint502", 0);
    kitchen = KitchenTest::build<QorT17_Ribs>(getLevelNumPref(17) + 13, 1);
    auto* overlay = dynamic_cast<Walkthrough*>(kitchen->getChildByTag(kTagWalkthrough));
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(SelectedHintActivity, 502);
    auto ringAt = [&] {
        return overlay->convertToWorldSpace(overlay->getStencil(1)->getPosition());
    };
    const engine::Vec2 bubble = kitchen->getTopPanel()->getPopupPOS(2);
    EXPECT_FLOAT_EQ(ringAt().x, bubble.x + WidthAdjust - 30);
    tap(station(t17station::kProsciuttoOven));
    runFor(1.1f);  // a bake lasts a second while the lesson shows
    ASSERT_EQ(HintIdentity, t17station::kProsciuttoPlate1);
    EXPECT_FLOAT_EQ(ringAt().x, bubble.x);
    EXPECT_FLOAT_EQ(ringAt().y, bubble.y);
}

// Every pan's progress bar pops up at full size, the far pans' too.
TEST_F(RibsKitchenTest, EveryPansBarPopsUpAtFullSize) {
    setItemLevel(17, t17item::kRibsPan, 3);  // three pans
    build();
    for (int k = 0; k < 3; ++k) tap(station(t17station::kRawMeatStorage));
    runFor(0.3f);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(station(t17station::kPan1 + k)->getIsBusy()) << k;
        EXPECT_FLOAT_EQ(kitchen->barOf(station(t17station::kPan1 + k))->getScale(), 1.0f) << k;
    }
}

}  // namespace

// The prosciutto is tried after the other stations and served like the
// cups: a tap on any of its plates takes the first ready plate (which squashes
// and is offered), whichever was touched; with none ready nothing answers.
TEST_F(RibsKitchenTest, ATapOnAnyProsciuttoPlateTakesTheFirstReadyOne) {
    setItemLevel(17, t17item::kProsciuttoOven, 2);  // two plates, 4 s a batch
    build();
    MSSprite* plates[] = {station(t17station::kProsciuttoPlate1),
                          station(t17station::kProsciuttoPlate2)};
    auto squashing = [&](int k) { return plates[k]->getNumberOfRunningActions() > 0; };
    tap(plates[0]);
    runFor(0.05f);
    EXPECT_FALSE(squashing(0)) << "no plate ready: the tap finds nothing";
    tap(station(t17station::kProsciuttoOven));
    runFor(4.1f);
    ASSERT_TRUE(plates[0]->getIsItemReady());
    ASSERT_TRUE(plates[1]->getIsItemReady());
    const struct {
        bool firstReady;
        int touched;
        int taken;
    } cases[] = {{true, 1, 0}, {false, 0, 1}};
    for (const auto& c : cases) {
        if (!c.firstReady) kitchen->resetItem(plates[0]);
        runFor(0.5f);
        tap(plates[c.touched]);
        runFor(0.05f);
        EXPECT_TRUE(squashing(c.taken)) << "touched " << c.touched;
        EXPECT_FALSE(squashing(1 - c.taken)) << "touched " << c.touched;
    }
}
