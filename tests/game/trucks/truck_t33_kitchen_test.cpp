// The lamb kitchen's own rules on the fake clock: the egg boiler that boils
// into the egg bowl by its level, the toppings a lamb plate and a pakora
// plate take in either order, the waffle oven's door and the looks on its
// waffle, and the machines a tap does not reach. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "engine/node_query.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t33_lamb/t33_item_ids.h"
#include "trucks/t33_lamb/t33_lamb.h"
#include "trucks/t33_lamb/t33_station_ids.h"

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
        tap(station(t33station::kRawLamb));
        runFor(7.1f);
        tap(station(t33station::kGrill1));
        runFor(0.5f);
    }
    int eggsInBowl() {
        int n = 0;
        for (engine::Node* c : station(t33station::kEggBowl)->getChildren()) n += c->isVisible();
        return n;
    }

    QorT33_Lamb* kitchen = nullptr;
};

TEST_F(LambKitchenTest, TheBoilerFillsTheBowlByItsLevelAndTheStorageWaitsForIt) {
    setItemLevel(33, t33item::kLambEggBoiler,
                 2);  // 4 s a boiling, two eggs; the third place never fills
    build();
    MSSprite* storage = station(t33station::kRawEgg);
    tap(storage);
    EXPECT_TRUE(station(t33station::kEggBoiler)->getIsBusy());
    EXPECT_TRUE(storage->getIsBusy()) << "the storage waits while the eggs boil";
    runFor(4.1f);
    EXPECT_FALSE(station(t33station::kEggBoiler)->getIsBusy());
    EXPECT_FALSE(storage->getIsBusy());
    EXPECT_EQ(kitchen->getEggStock().stocked(), 2);
    EXPECT_EQ(eggsInBowl(), 2);

    // An egg needs lamb on the plate first; then it takes the first egg.
    MSSprite* plate = station(t33station::kLambPlate1);
    tap(station(t33station::kEggBowl));
    EXPECT_EQ(kitchen->getEggStock().stocked(), 2);
    grillOntoPlate();
    EXPECT_EQ(plate->getReceipe(), 501);
    tap(station(t33station::kEggBowl));
    EXPECT_EQ(plate->getReceipe(), 502);
    EXPECT_EQ(kitchen->getEggStock().stocked(), 1);
    tap(station(t33station::kLambVeg));
    EXPECT_EQ(plate->getReceipe(), 504);
    EXPECT_EQ(plate->getActionStep(), 3);

    // A boiling with one egg still in the bowl refills only the missing one.
    tap(storage);
    runFor(4.1f);
    EXPECT_EQ(kitchen->getEggStock().stocked(), 2);
}

// The grilled and burnt looks stand inside the raw lamb at its centre: they
// wobble with it while it grills, and a burnt lamb flies away as its burnt
// look alone, which the emptied grill keeps unseen for the next lamb.
TEST_F(LambKitchenTest, TheGrilledAndBurntLookWobbleInsideTheRawLamb) {
    enterLevel(getLevelNumPref(33) + 30, 2);
    CustWaitTime = 1000;  // no customer leaves, so the level outlasts the burning
    kitchen = dynamic_cast<QorT33_Lamb*>(startKitchen(3));
    MSSprite* grill = station(t33station::kGrill1);
    tap(station(t33station::kRawLamb));
    runFor(2.0f);
    engine::Node* raw = grill->getChildByTag(1202);
    ASSERT_NE(raw, nullptr);
    const engine::Vec2 centre(raw->getContentSize().width / 2, raw->getContentSize().height / 2);
    for (int tag : {1203, 1204}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(grill->getChildByTag(tag), nullptr) << "not the grill's own";
        engine::Node* look = raw->getChildByTag(tag);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->getPosition(), centre);
    }
    // Caught while the raw lamb is stretched, the grilled look is too.
    engine::Node* ready = raw->getChildByTag(1203);
    int frames = 0;
    for (; frames < 60 && std::abs(raw->getScaleX() - raw->getScaleY()) < 0.02f; ++frames) step();
    ASSERT_LT(frames, 60) << "the raw lamb does not wobble";
    const engine::Rect rawBox = engine::worldBoundingBox(raw);
    const engine::Rect readyBox = engine::worldBoundingBox(ready);
    EXPECT_NEAR(readyBox.getMidX(), rawBox.getMidX(), 0.5f);
    EXPECT_NEAR(readyBox.getMidY(), rawBox.getMidY(), 0.5f);
    EXPECT_NEAR(readyBox.size.width / ready->getContentSize().width,
                rawBox.size.width / raw->getContentSize().width, 0.001f);
    EXPECT_NEAR(readyBox.size.height / ready->getContentSize().height,
                rawBox.size.height / raw->getContentSize().height, 0.001f);

    runFor(5.1f + 20.1f);  // grilled at 7 s, burnt 20 s later
    ASSERT_TRUE(grill->getIsBurned());
    engine::Node* burnt = raw->getChildByTag(1204);
    EXPECT_EQ(burnt->getOpacity(), 255);
    doubleTap(grill);
    runFor(1.0f);
    EXPECT_FALSE(grill->getIsBurned());
    EXPECT_EQ(burnt->getOpacity(), 0) << "the emptied grill keeps its burnt look unseen";
    tap(station(t33station::kRawLamb));
    runFor(2.0f);
    EXPECT_TRUE(raw->isVisible());
    EXPECT_EQ(burnt->getOpacity(), 0) << "a new lamb grills without the old burnt look";
}

TEST_F(LambKitchenTest, AsparagusThenEggIsTheSameDish) {
    build();
    grillOntoPlate();
    tap(station(t33station::kLambVeg));
    EXPECT_EQ(station(t33station::kLambPlate1)->getReceipe(), 503);
    tap(station(t33station::kLambVeg));
    EXPECT_EQ(station(t33station::kLambPlate1)->getActionStep(), 2) << "asparagus goes on once";
    tap(station(t33station::kRawEgg));
    runFor(5.1f);
    tap(station(t33station::kEggBowl));
    EXPECT_EQ(station(t33station::kLambPlate1)->getReceipe(), 504);
}

TEST_F(LambKitchenTest, PakoraTakesSauceAndCabbageInEitherOrder) {
    setItemLevel(33, t33item::kCrispyPakoraPlate, 3);
    build();
    struct Case {
        int first, second, afterFirst;
    };
    int plate = 0;
    for (Case c : {Case{t33station::kPakoraSauce, t33station::kPakoraCabbage, 507},
                   Case{t33station::kPakoraCabbage, t33station::kPakoraSauce, 508}}) {
        tap(station(t33station::kRawPakora));
        runFor(7.1f);
        tap(station(t33station::kFryer1));
        runFor(0.5f);
        MSSprite* p = station(t33station::kPakoraPlate1 + plate++);
        EXPECT_EQ(p->getReceipe(), 506);
        tap(station(c.first));
        EXPECT_EQ(p->getReceipe(), c.afterFirst);
        tap(station(c.second));
        EXPECT_EQ(p->getReceipe(), 509);
    }
}

TEST_F(LambKitchenTest, TheOvenClosesItsDoorWhileItBakes) {
    build();
    MSSprite* oven = station(t33station::kWaffleOven);
    tap(station(t33station::kRawWaffle));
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
    MSSprite* plate = station(t33station::kWafflePlate1);
    EXPECT_EQ(plate->getReceipe(), 510);
    EXPECT_FALSE(oven->getIsItemReady()) << "one waffle fills one plate";
}

// The waffle's baked and burnt looks lie on the waffle, centred at z 1, so
// the baked look grows with it as it goes in; burnt, the look alone flies
// to the dustbin and comes back unseen on the waffle.
TEST_F(LambKitchenTest, TheWafflesLooksLieOnItAndGrowWithIt) {
    enterLevel(getLevelNumPref(33) + 30, 2);
    CustWaitTime = 1000;  // no customer leaves, so the level outlasts the burning
    kitchen = dynamic_cast<QorT33_Lamb*>(startKitchen(3));
    MSSprite* oven = station(t33station::kWaffleOven);
    MSSprite* waffle = pieceOf(oven, slot::kRaw);
    ASSERT_NE(waffle, nullptr);
    for (int tag : {slot::kCooked, slot::kBurnt}) {
        MSSprite* look = pieceOf(waffle, tag);
        ASSERT_NE(look, nullptr) << "look " << tag << " lies on the waffle";
        EXPECT_EQ(look->getPosition(), centreOf(waffle)) << look->getDisplayFrameName();
        EXPECT_EQ(look->getLocalZOrder(), 1) << look->getDisplayFrameName();
    }
    MSSprite* baked = pieceOf(waffle, slot::kCooked);
    tap(station(t33station::kRawWaffle));
    runFor(0.15f);  // level 1: 6 s, the waffle grows over its first 0.3 s
    const auto worldWidth = [](engine::Node* n) {
        return n->convertToWorldSpace(engine::Vec2(n->getContentSize().width, 0)).x -
               n->convertToWorldSpace(engine::Vec2::ZERO).x;
    };
    ASSERT_TRUE(baked->isVisible());
    EXPECT_GT(waffle->getScale(), 0.0f);
    EXPECT_LT(waffle->getScale(), 1.0f) << "still growing";
    EXPECT_NEAR(worldWidth(baked), worldWidth(waffle), 0.01f) << "the baked look grows with it";
    runFor(5.9f + 20.5f);  // baked, then burnt over the burn time
    expectBurntLookThrownAlone(oven, waffle, pieceOf(waffle, slot::kBurnt));
}

TEST_F(LambKitchenTest, TheMixerAndTheBoilerTakeNoTaps) {
    setItemLevel(33, t33item::kMixer, 3);  // three glasses: once all are full the mixer rests
    build();
    runFor(7);  // the first mixer run is over
    MSSprite* boiler = station(t33station::kEggBoiler);
    tap(boiler);
    EXPECT_FALSE(boiler->getIsBusy());
    MSSprite* mixer = station(t33station::kJuiceMixer);
    tap(mixer);
    EXPECT_FALSE(mixer->getIsBusy()) << "the glasses are full: no run";
    EXPECT_EQ(station(t33station::kGlass1)->getReceipe(), 505);
}

}  // namespace
