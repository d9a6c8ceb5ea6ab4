// The nachos kitchen's own rules on the fake clock: nachos take two of their
// three toppings, the sauce from the sauce maker's bowl by its level; the pie
// oven's bake fills every free plate; the kiwi punch machine fills its glasses
// by itself; a pancake takes syrup and the Boo topping once each; each of a
// pan's burnt chips flies to the dustbin on its own. What every kitchen keeps
// is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "engine/node_query.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/pa_top_panel.h"
#include "trucks/t35_nachos/t35_item_ids.h"
#include "trucks/t35_nachos/t35_nachos.h"
#include "trucks/t35_nachos/t35_station_ids.h"

namespace {

class NachosKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(35, 30, {505, 501, 506, 513});
    }

    // Level 30 tier 1 (a dish count, nothing forbidden), everything owned,
    // 3 s in: the unlock highlights are over.
    QorT35_Nachos* build() {
        return kitchen = KitchenTest::build<QorT35_Nachos>(getLevelNumPref(35) + 30, 1, 3);
    }
    // Fries chips in pan 1 (level 1: 7 s) and moves them to the first free plate.
    void fryOntoPlate() {
        tap(station(t35station::kRawNachos));
        runFor(7.1f);
        tap(station(t35station::kNachosPan1));
        runFor(0.5f);
    }

    QorT35_Nachos* kitchen = nullptr;
};

TEST_F(NachosKitchenTest, NachosTakeTwoOfTheirThreeToppingsTheSauceFromTheMakersBowl) {
    setItemLevel(35, t35item::kSauceMaker,
                 2);  // 4 s a batch, two portions; the third place never fills
    setItemLevel(35, t35item::kNachosPlate, 2);  // two plates
    build();
    MSSprite* first = station(t35station::kNachosPlate1);
    MSSprite* second = station(t35station::kNachosPlate2);
    tap(station(t35station::kSauceBowl));
    EXPECT_EQ(kitchen->getSauceStock().stocked(), 0);
    tap(station(t35station::kSauceMaker));
    EXPECT_TRUE(station(t35station::kSauceMaker)->getIsBusy());
    runFor(4.1f);
    EXPECT_EQ(kitchen->getSauceStock().stocked(), 2) << "its level's portions";

    fryOntoPlate();
    fryOntoPlate();
    EXPECT_EQ(first->getReceipe(), 505);
    EXPECT_EQ(second->getReceipe(), 505);
    tap(station(t35station::kSauceBowl));
    EXPECT_EQ(first->getReceipe(), 506);
    tap(station(t35station::kSauceBowl));
    EXPECT_EQ(first->getReceipe(), 506) << "sauce goes on a plate once";
    EXPECT_EQ(second->getReceipe(), 506);
    EXPECT_EQ(kitchen->getSauceStock().stocked(), 0);

    tap(station(t35station::kSalsaDip));
    EXPECT_EQ(first->getReceipe(), 509);
    tap(station(t35station::kOlives));
    EXPECT_EQ(first->getActionStep(), 3) << "two toppings at most";
    EXPECT_EQ(second->getReceipe(), 511);
    tap(station(t35station::kSalsaDip));
    tap(station(t35station::kOlives));
    EXPECT_EQ(first->getReceipe(), 509);
    EXPECT_EQ(second->getReceipe(), 511);

    // A batch with one place still full fills the empty one only.
    tap(station(t35station::kSauceMaker));
    runFor(4.1f);
    tap(station(t35station::kSauceMaker));
    runFor(4.1f);
    EXPECT_EQ(kitchen->getSauceStock().stocked(), 2);
}

// A topping laid from the salsa dip or the olives makes their pieces jump:
// each lands back where it lay, covering its storage, not centred on its
// corner.
TEST_F(NachosKitchenTest, TheDipsAndOlivesPiecesLandBackOnTheirStorage) {
    build();
    fryOntoPlate();
    tap(station(t35station::kSalsaDip));
    tap(station(t35station::kOlives));
    ASSERT_EQ(station(t35station::kNachosPlate1)->getReceipe(), 510) << "dip and olives laid";
    runFor(1);
    std::vector<CoverCase> pieces;
    for (const std::string& p : numberedNames("QorT35_Nachos_Dip", 2, 4))
        pieces.push_back({t35station::kSalsaDip, p});
    for (const std::string& p : numberedNames("QorT35_Nachos_Olives", 2, 11))
        pieces.push_back({t35station::kOlives, p});
    expectPicturesCoverTheirStations(pieces);
}

TEST_F(NachosKitchenTest, OneBakeFillsEveryFreePiePlateAndABakeWithNoneFreeIsLost) {
    setItemLevel(35, t35item::kOven, 2);  // 4 s a bake, two plates
    build();
    tap(station(t35station::kPieOven));
    EXPECT_TRUE(station(t35station::kPieOven)->getIsBusy());
    runFor(4.1f);
    EXPECT_EQ(station(t35station::kPiePlate1)->getReceipe(), 513);
    EXPECT_EQ(station(t35station::kPiePlate2)->getReceipe(), 513);
    EXPECT_EQ(station(t35station::kPiePlate3)->getOpacity(), 254);
    EXPECT_FALSE(station(t35station::kPieOven)->getIsBusy());
    tap(station(t35station::kPieOven));
    EXPECT_TRUE(station(t35station::kPieOven)->getIsBusy()) << "it bakes with no plate free";
    runFor(4.1f);
    EXPECT_FALSE(station(t35station::kPieOven)->getIsBusy());
    EXPECT_EQ(station(t35station::kPiePlate1)->getActionStep(), 1) << "a pie stays one pie";
}

// A bake's pie, a picture of its plate's size laid by its corner, grows about
// its centre, the plate's, while it hops: to (0, 30) at 1.2 in 0.1 s, back to
// (0, 0) at 1 in 0.1 s. On every plate, frame by frame, the pie's box stands
// centred over the plate's, raised by its hop in the plate's scale, as wide
// as the plate at the pie's scale.
TEST_F(NachosKitchenTest, ABakedPieGrowsAboutItsPlatesCentre) {
    setItemLevel(35, t35item::kOven, 3);  // three plates
    build();
    tap(station(t35station::kPieOven));
    MSSprite* plates[3] = {station(t35station::kPiePlate1), station(t35station::kPiePlate1 + 1),
                           station(t35station::kPiePlate1 + 2)};
    for (int frame = 0; frame < 600 && !plates[0]->getIsItemReady(); ++frame) step();
    ASSERT_TRUE(plates[0]->getIsItemReady());
    float tallest = 0, highest = 0;
    for (int frame = 0; frame < 15; ++frame, step())
        for (MSSprite* plate : plates) {
            SCOPED_TRACE(testing::Message()
                         << "plate " << plate->getIdentity() << " frame " << frame);
            engine::Node* pie = plate->getChildByTag(1010);
            ASSERT_NE(pie, nullptr);
            if (pie->getScaleX() <= 0) continue;
            const engine::Rect box = engine::worldBoundingBox(plate);
            const engine::Rect drawn = engine::worldBoundingBox(pie);
            const float k = plate->getScaleY();
            EXPECT_NEAR(drawn.getMidX(), box.getMidX(), 0.05f);
            EXPECT_NEAR(drawn.getMidY(), box.getMidY() + pie->getPositionY() * k, 0.05f);
            EXPECT_NEAR(drawn.size.width, box.size.width * pie->getScaleX(), 0.05f);
            tallest = std::max(tallest, pie->getScaleY());
            highest = std::max(highest, pie->getPositionY());
        }
    EXPECT_NEAR(tallest, 1.2f, 0.05f) << "it grows to 1.2 before it settles";
    EXPECT_NEAR(highest, 30, 1.5f) << "as it hops 30 high";
    for (MSSprite* plate : plates)
        EXPECT_EQ(engine::worldBoundingBox(plate->getChildByTag(1010)),
                  engine::worldBoundingBox(plate));
}

TEST_F(NachosKitchenTest, TheKiwiPunchMachineFillsEveryGlassByItself) {
    setItemLevel(35, t35item::kMixer, 3);  // 4 s a batch, three glasses
    build();
    runFor(1.2f);  // the batch the level's start began
    for (int k = 0; k < 3; ++k) EXPECT_EQ(station(t35station::kGlass1 + k)->getReceipe(), 512) << k;
    EXPECT_FALSE(station(t35station::kKiwiMachine)->getIsBusy()) << "no glass is free: it rests";
    tap(station(t35station::kKiwiMachine));
    EXPECT_FALSE(station(t35station::kKiwiMachine)->getIsBusy()) << "no tap reaches the machine";
}

TEST_F(NachosKitchenTest, APancakeTakesSyrupAndBooOnceEach) {
    build();
    MSSprite* plate = station(t35station::kPancakePlate1);
    tap(station(t35station::kSyrupBowl));
    EXPECT_EQ(plate->getActionStep(), 0) << "syrup needs the pancake first";
    tap(station(t35station::kBatterBowl));
    EXPECT_TRUE(station(t35station::kPancakePan1)->getIsBusy());
    runFor(7.1f);
    tap(station(t35station::kPancakePan1));
    EXPECT_EQ(plate->getReceipe(), 501);
    EXPECT_FALSE(station(t35station::kPancakePan1)->getIsItemReady());
    tap(station(t35station::kSyrupBowl));
    EXPECT_EQ(plate->getReceipe(), 502);
    tap(station(t35station::kSyrupBowl));
    EXPECT_EQ(plate->getActionStep(), 2) << "syrup goes on once";
    tap(station(t35station::kBooBowl));
    EXPECT_EQ(plate->getReceipe(), 504);
    EXPECT_EQ(plate->getActionStep(), 3);
}

// A cooked pancake flies onto its plate: full size within 0.02 s while it
// rises 30 in 0.05 s, then drops back in 0.05 s.
TEST_F(NachosKitchenTest, ACookedPancakeFliesUpOntoItsPlateAndDropsBack) {
    build();
    MSSprite* plate = station(t35station::kPancakePlate1);
    tap(station(t35station::kBatterBowl));
    runFor(7.1f);
    tap(station(t35station::kPancakePan1));
    ASSERT_EQ(plate->getReceipe(), 501);
    std::vector<MSSprite*> pancake;
    for (engine::Node* c : plate->getChildren())
        if (c->getTag() == 1022) pancake.push_back(static_cast<MSSprite*>(c));
    ASSERT_EQ(pancake.size(), 5u);
    step(2);  // 0.033 s
    EXPECT_FLOAT_EQ(pancake[0]->getScale(), 1) << "full size before it is near the top";
    EXPECT_NEAR(pancake[0]->getPositionY(), 20, 3);
    step(1);  // 0.05 s
    EXPECT_NEAR(pancake[0]->getPositionY(), 30, 0.5f) << "at the top";
    step(2);
    EXPECT_NEAR(pancake[0]->getPositionY(), 10, 3) << "on its way down";
    runFor(0.2f);
    for (MSSprite* p : pancake) {
        EXPECT_EQ(p->getPosition(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(p->getScale(), 1);
    }
}

// Every picture of the tag under the node, at any depth.
void collectTagged(engine::Node* node, int tag, std::vector<engine::Node*>& found) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag) found.push_back(child);
        collectTagged(child, tag, found);
    }
}

TEST_F(NachosKitchenTest, EachBurntChipFliesToTheDustbinOnItsOwn) {
    build();
    MSSprite* pan = station(t35station::kNachosPan1);
    tap(station(t35station::kRawNachos));
    runFor(7.1f + 20.1f);  // fried, then burnt after 20 s
    ASSERT_TRUE(pan->getIsBurned());
    tap(pan);
    EXPECT_TRUE(pan->getIsBurned()) << "a single tap keeps burnt chips";
    EXPECT_EQ(station(t35station::kNachosPlate1)->getActionStep(), 0);

    std::vector<engine::Node*> burnt;
    collectTagged(pan, 1204, burnt);
    doubleTap(pan);
    runFor(0.1f);  // half way through the 0.2 s flights
    ASSERT_EQ(burnt.size(), 15u);
    int flying = 0;
    for (engine::Node* chip : burnt) {
        const bool away = chip->getPosition().distance(engine::Vec2(0, 0)) > 20;
        if (chip->isVisible() && away && chip->getScaleX() < 1 && layer->inDustbinFlight(chip))
            ++flying;
    }
    EXPECT_EQ(flying, 15) << "15 burnt pictures, each its own flight";

    runFor(0.4f);
    EXPECT_FALSE(pan->getIsBurned());
    EXPECT_FALSE(pan->getIsItemReady());
    EXPECT_FALSE(pan->getIsBusy());
    for (engine::Node* chip : burnt) {
        EXPECT_FALSE(layer->inDustbinFlight(chip));
        EXPECT_EQ(chip->getPosition(), engine::Vec2(0, 0)) << "back in its chip";
        EXPECT_FLOAT_EQ(chip->getScaleX(), 1);
        EXPECT_FALSE(chip->getParent()->isVisible()) << "the pan is empty again";
    }
    tap(station(t35station::kRawNachos));
    EXPECT_TRUE(pan->getIsBusy()) << "and fries again";
}

TEST_F(NachosKitchenTest, FifteenBurntChipsThrownLoseANoDustbinLevelOnce) {
    build();
    LevelGoalType = {6, 0, 2};
    MSSprite* pan = station(t35station::kNachosPan1);
    tap(station(t35station::kRawNachos));
    runFor(7.1f + 20.1f);
    ASSERT_TRUE(pan->getIsBurned());
    const int before = layer->getTopPanel()->failureCount();
    doubleTap(pan);
    runFor(0.3f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1) << "the report comes after the flights";
    runFor(0.3f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), kFailRestriction);
    EXPECT_EQ(layer->getTopPanel()->failureCount() - before, 1) << "15 reports, one failure";
}

}  // namespace
