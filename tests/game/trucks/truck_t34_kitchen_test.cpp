// The world-10 burger kitchen's own rules on the fake clock: the bread oven
// that bakes buns into the bread storage by its level, the tikki that goes
// only onto a plate holding a bun, the soup pot whose batch fills every empty
// bowl, and the churros fryer that fries for every empty plate by itself;
// and their motions: the tikki's toss, the ladle's pour, the churros' shake,
// the steamed sandwich's tremble and its hop onto the plate. What every
// kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "engine/actions_interval.h"
#include "engine/node_query.h"
#include "engine/particle_system.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t34_burger/t34_burger.h"
#include "trucks/t34_burger/t34_item_ids.h"
#include "trucks/t34_burger/t34_kitchen_parts.h"
#include "trucks/t34_burger/t34_station_ids.h"

namespace {

class FarmBurgerKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(34, 30, {505, 501, 509});
    }

    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT34_Burger* build() {
        return kitchen = KitchenTest::build<QorT34_Burger>(getLevelNumPref(34) + 30, 2, 3);
    }

    QorT34_Burger* kitchen = nullptr;
};

TEST_F(FarmBurgerKitchenTest, ATikkiGoesOnlyOntoABunFromTheOvensStorage) {
    setItemLevel(34, t34item::kOven, 2);  // 5 s a bake, two buns; the third place never fills
    build();
    MSSprite* plate = station(t34station::kBurgerPlate1);
    tap(station(t34station::kRawTikki));  // a tikki into pan 1 (level 1: 7 s)
    runFor(7.1f);
    ASSERT_TRUE(station(t34station::kPan1)->getIsItemReady());
    tap(station(t34station::kPan1));
    EXPECT_TRUE(station(t34station::kPan1)->getIsItemReady()) << "no plate holds a bun yet";
    EXPECT_EQ(plate->getActionStep(), 0);

    tap(station(t34station::kBreadStorage));
    EXPECT_EQ(plate->getActionStep(), 0) << "the bread storage is empty";
    tap(station(t34station::kRawBread));
    EXPECT_TRUE(station(t34station::kBreadOven)->getIsBusy());
    EXPECT_TRUE(station(t34station::kRawBread)->getIsBusy())
        << "the raw bread waits while the oven bakes";
    runFor(5.1f);
    EXPECT_EQ(kitchen->getBunStock().stocked(), 2);
    tap(station(t34station::kBreadStorage));
    EXPECT_EQ(plate->getActionStep(), 1);
    EXPECT_EQ(plate->getReceipe(), -1) << "a bun alone is no dish";
    EXPECT_EQ(kitchen->getBunStock().stocked(), 1);
    tap(station(t34station::kTomato));
    EXPECT_EQ(plate->getActionStep(), 1) << "tomato needs the tikki first";

    tap(station(t34station::kPan1));
    EXPECT_EQ(plate->getReceipe(), 505);
    EXPECT_FALSE(station(t34station::kPan1)->getIsItemReady());
    tap(station(t34station::kCucumber));
    EXPECT_EQ(plate->getReceipe(), 506);
    tap(station(t34station::kTomato));
    EXPECT_EQ(plate->getReceipe(), 508);
}

TEST_F(FarmBurgerKitchenTest, OneSoupBatchFillsEveryEmptyBowl) {
    setItemLevel(34, t34item::kMocktailPot, 3);  // three bowls, 3 s
    build();
    tap(station(t34station::kSoupPot));
    EXPECT_TRUE(station(t34station::kSoupPot)->getIsBusy());
    runFor(3.1f);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(station(t34station::kBowl1 + k)->getReceipe(), 509) << k;
    tap(station(t34station::kLemon));
    EXPECT_EQ(station(t34station::kBowl1)->getReceipe(), 510);
    tap(station(t34station::kLemon));
    EXPECT_EQ(station(t34station::kBowl2)->getReceipe(), 510) << "lemon goes on once a bowl";
}

TEST_F(FarmBurgerKitchenTest, TheChurrosFryerFriesForEveryEmptyPlateByItself) {
    setItemLevel(34, t34item::kFryer, 2);  // two plates, 5 s a batch
    build();
    runFor(5.1f);  // the batch the level's start began
    EXPECT_EQ(station(t34station::kChurrosPlate1)->getReceipe(), 511);
    EXPECT_EQ(station(t34station::kChurrosPlate2)->getReceipe(), 511);
    EXPECT_EQ(station(t34station::kChurrosPlate3)->getOpacity(), 254);
    EXPECT_FALSE(station(t34station::kChurrosFryer)->getIsBusy()) << "no plate is empty: it rests";
    tap(station(t34station::kCream));
    EXPECT_EQ(station(t34station::kChurrosPlate1)->getReceipe(), 514);
    tap(station(t34station::kChatni));
    EXPECT_EQ(station(t34station::kChurrosPlate1)->getReceipe(), 513);
    tap(station(t34station::kChurrosFryer));
    EXPECT_FALSE(station(t34station::kChurrosFryer)->getIsBusy()) << "no tap reaches the fryer";
}

// The tikki lands in the pan and, near the end of its 7 s, turns over once
// high above it while the pan lifts and tips; its ready and burnt looks ride
// on it, and the burnt one is what flies to the dustbin.
TEST_F(FarmBurgerKitchenTest, TheTikkiTurnsOverInTheTossCarryingItsLooks) {
    build();
    LevelGoalType = {6, 0};  // dishes to serve, nothing forbidden: the tikki may burn
    MSSprite* pan = station(t34station::kPan1);
    MSSprite* tikki = pieceOf(pan, slot::kRaw);
    ASSERT_NE(tikki, nullptr);
    MSSprite* ready = pieceOf(tikki, slot::kCooked);
    MSSprite* burnt = pieceOf(tikki, slot::kBurnt);
    ASSERT_NE(ready, nullptr) << "the ready look is the tikki's own";
    ASSERT_NE(burnt, nullptr) << "the burnt look is the tikki's own";
    EXPECT_EQ(ready->getPosition(), centreOf(tikki));
    const engine::Vec2 rest = centreOf(pan) + engine::Vec2(0, 17);
    const engine::Vec2 home = pan->getPosition();

    tap(station(t34station::kRawTikki));
    runFor(0.5f);
    EXPECT_LT(tikki->getPosition().distance(rest), 1.5f) << "landed, it shakes about its rest";
    EXPECT_FLOAT_EQ(tikki->getRotation(), 0);
    runFor(5.45f);  // 0.85 of the 7 s: the top of the toss
    EXPECT_NEAR(tikki->getPositionY(), rest.y + 70, 6);
    EXPECT_NEAR(tikki->getRotation(), 90, 8) << "a quarter turn on the way up";
    EXPECT_NEAR(pan->getPositionX(), home.x + 20, 2);
    EXPECT_NEAR(pan->getPositionY(), home.y + 35, 3);
    runFor(0.45f);
    EXPECT_LT(tikki->getPosition().distance(rest), 1.5f) << "back on its rest";
    EXPECT_FLOAT_EQ(tikki->getRotation(), 360) << "turned over once";
    EXPECT_EQ(pan->getPosition(), home);
    EXPECT_TRUE(tikki->getActionByTag(112)) << "and it shakes again";

    runFor(1.2f);
    ASSERT_TRUE(pan->getIsItemReady());
    EXPECT_EQ(ready->getOpacity(), 255);
    // Its burn time: the Pan's at its level, as long again on this level.
    runFor(20.1f);  // its 20 s burn time
    ASSERT_TRUE(pan->getIsBurned());
    EXPECT_EQ(tikki->getOpacity(), 0);
    EXPECT_TRUE(burnt->isVisible());
    EXPECT_EQ(burnt->getOpacity(), 255) << "the burnt look shows on the clear tikki";
    EXPECT_NEAR(
        engine::worldBoundingBox(burnt).center().distance(engine::worldBoundingBox(tikki).center()),
        0, 0.01f);
    doubleTap(pan);
    runFor(1);
    EXPECT_FALSE(pan->getIsBurned());
    EXPECT_FALSE(tikki->isVisible()) << "the pan is empty again";
    tap(station(t34station::kRawTikki));
    EXPECT_TRUE(pan->getIsBusy()) << "and fries again";
}

// The ladle holds its drop from the start of a brew; the stream joins it
// when the pour begins, 0.1 of the brew later.
TEST_F(FarmBurgerKitchenTest, TheLadleHoldsItsDropFromTheStartOfABrew) {
    setItemLevel(34, t34item::kMocktailPot, 3);  // 3 s a brew
    build();
    engine::Node* ladle = station(t34station::kSoupPot)->getChildByName("Ladle");
    ASSERT_NE(ladle, nullptr);
    engine::Node* drop = ladle->getChildByName("Drop");
    engine::Node* stream = ladle->getChildByName("Stream");
    tap(station(t34station::kSoupPot));
    ASSERT_TRUE(ladle->isVisible());
    EXPECT_TRUE(drop->isVisible());
    EXPECT_FLOAT_EQ(drop->getScale(), 1);
    EXPECT_FALSE(stream->isVisible()) << "no stream before the pour";
    runFor(0.35f);
    EXPECT_TRUE(stream->isVisible());
    EXPECT_LT(drop->getScale(), 1) << "both run dry over the pour";
    EXPECT_LT(stream->getScale(), 1);
}

// The churros shake every 0.3 s while they fry (a 0.2 s nudge, then a
// 0.3 s wait), their fried look browning on them; every batch starts all
// three of the fryer's particle systems afresh, the slow bubbling too.
TEST_F(FarmBurgerKitchenTest, TheChurrosShakeWithTheirFriedLookAndEachBatchRestartsTheOil) {
    setItemLevel(34, t34item::kFryer, 1);  // one plate, 6 s a batch
    build();
    MSSprite* fryer = station(t34station::kChurrosFryer);
    MSSprite* raw = pieceOf(fryer, slot::kRaw);
    ASSERT_NE(raw, nullptr);
    MSSprite* fried = pieceOf(raw, slot::kCooked);
    ASSERT_NE(fried, nullptr) << "the fried look is the raw churros' own";
    runFor(6.1f);  // the batch the level's start began
    ASSERT_EQ(station(t34station::kChurrosPlate1)->getReceipe(), 511);
    ASSERT_FALSE(fryer->getIsBusy());

    std::vector<engine::ParticleSystem*> oil;
    for (engine::Node* c : fryer->getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(c)) oil.push_back(p);
    ASSERT_EQ(oil.size(), 3u);
    for (engine::ParticleSystem* p : oil) p->stopSystem();
    doubleTap(
        station(t34station::kChurrosPlate1));  // the plate to the dustbin: its reset starts a batch
    for (int f = 0; f < 120 && !fryer->getIsBusy(); ++f) step(1);
    ASSERT_TRUE(fryer->getIsBusy());
    for (engine::ParticleSystem* p : oil) EXPECT_TRUE(p->isActive()) << p->getDisplayFrameName();

    auto* shake = dynamic_cast<engine::RepeatForever*>(raw->getActionByTag(112));
    ASSERT_NE(shake, nullptr);
    EXPECT_FLOAT_EQ(shake->getInnerAction()->getDuration(), 0.3f);
    runFor(3);
    EXPECT_TRUE(fried->isVisible());
    EXPECT_TRUE(engine::isNodeVisible(fried));
    EXPECT_GT(fried->getOpacity(), 90);
    EXPECT_LT(fried->getOpacity(), 200) << "half way through its browning";
}

// A steamed sandwich left in its slot trembles for ever, about its size and
// unturned, its looks riding on its bread; taken, it hops onto the plate: up
// 30 while it grows to full size in 0.1 s, then back down in 0.1 s.
TEST_F(FarmBurgerKitchenTest, ASandwichTremblesWhileItBurnsAndHopsOntoThePlate) {
    build();
    MSSprite* slot = station(t34station::kSteamer1);
    tap(station(t34station::kRawSandwich));
    runFor(7.1f);  // level 1: 7 s
    ASSERT_TRUE(slot->getIsItemReady());
    MSSprite* bread = pieceOf(slot, slot::kRaw);
    ASSERT_NE(bread, nullptr);
    MSSprite* cooked = pieceOf(bread, slot::kCooked);
    ASSERT_NE(cooked, nullptr) << "the steamed look is the bread's own";
    ASSERT_NE(pieceOf(bread, slot::kBurnt), nullptr) << "and so is the burnt one";
    EXPECT_TRUE(cooked->getActionByTag(112)) << "it trembles";
    float low = 1, high = 1;
    for (int f = 0; f < 240; ++f) {
        step(1);
        low = std::min(low, cooked->getScale());
        high = std::max(high, cooked->getScale());
        EXPECT_FLOAT_EQ(cooked->getRotation(), 0);
    }
    EXPECT_GE(low, 0.95f);
    EXPECT_LE(high, 1.05f);
    EXPECT_GT(high - low, 0.015f) << "by up to 0.05 either way";

    MSSprite* plate = station(t34station::kSandwichPlate1);
    tap(slot);
    MSSprite* sandwich = pieceOf(plate, t34parts::kSandwich);
    ASSERT_NE(sandwich, nullptr);
    EXPECT_EQ(plate->getReceipe(), 501);
    step(3);  // 0.05 s: half way up and half grown
    EXPECT_NEAR(sandwich->getScale(), 0.5f, 0.1f);
    EXPECT_NEAR(sandwich->getPositionY(), 15, 3);
    step(3);
    EXPECT_FLOAT_EQ(sandwich->getScale(), 1) << "full size at the top, no stretch";
    EXPECT_FLOAT_EQ(sandwich->getScaleY(), 1);
    EXPECT_NEAR(sandwich->getPositionY(), 30, 0.5f);
    step(6);
    EXPECT_EQ(sandwich->getPosition(), engine::Vec2(0, 0));
}

}  // namespace
