// The cake kitchen's own rules on the fake clock: candy and whip cream that
// never share a cake, the names a cake's parts write left uncovered, a drink
// pot that fills every free glass at once, a popcorn batch started from the
// raw popcorn that fills every free bucket, the oven places its upgrade
// opens, and the cake lesson. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/boosters.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "engine/clipping_node.h"
#include "engine/skeleton.h"
#include "game/trucks/kitchen_fixture.h"
#include "support/screen_usable.h"
#include "trucks/t05_cake/t5_cake.h"
#include "trucks/t05_cake/t5_item_ids.h"
#include "trucks/t05_cake/t5_station_ids.h"

namespace {

class CakeKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(5, 30);
    }
    // 3 s in: the unlock highlights are over.
    T5_Cake* build(int level = 119, int tier = 1) {
        return kitchen = KitchenTest::build<T5_Cake>(level, tier, 3);
    }
    // A baked cake on each of the first `n` plates.
    void cakesOnPlates(int n) {
        for (int k = 0; k < n; ++k) tap(station(t5station::kRawCake));
        runFor(7.1f);
        for (int k = 0; k < n; ++k) tap(station(t5station::kOvenSlot1 + k));
        runFor(0.5f);
    }

    T5_Cake* kitchen = nullptr;
};

// A cake plate's parts lie at one depth in the order they are laid on, and
// the spider that comes with the whip cream stands over all of them.
TEST_F(CakeKitchenTest, TheSpiderStandsOverEveryPartOfItsCake) {
    build();
    for (int id = t5station::kCakePlate1; id <= t5station::kCakePlate4; ++id) {
        MSSprite* plate = station(id);
        ASSERT_NE(plate, nullptr) << id;
        const std::vector<engine::Node*> drawn = trucktest::inDrawingOrder(plate);
        EXPECT_NE(dynamic_cast<engine::SkeletonAnimation*>(drawn.back()), nullptr)
            << id << ": the spider is drawn last";
        // Cake, cream, whip, trim, candy: the order they are laid on.
        std::vector<int> parts;
        for (engine::Node* child : drawn) {
            const int tag = child->getTag();
            if (tag >= 1015 && tag <= 1019 && (parts.empty() || parts.back() != tag))
                parts.push_back(tag);
        }
        EXPECT_EQ(parts, (std::vector<int>{1015, 1016, 1018, 1019, 1017})) << id;
    }
}

TEST_F(CakeKitchenTest, CandyAndWhipCreamNeverShareACake) {
    build();
    cakesOnPlates(2);
    MSSprite* first = station(t5station::kCakePlate1);
    MSSprite* second = station(t5station::kCakePlate2);
    ASSERT_EQ(first->getReceipe(), 503);
    ASSERT_EQ(second->getReceipe(), 503);
    tap(station(t5station::kCandyBowl));
    runFor(0.5f);
    EXPECT_EQ(first->getReceipe(), 505);
    tap(station(t5station::kWhipBowl));  // the candied cake refuses it: the next one takes it
    runFor(0.5f);
    EXPECT_EQ(first->getReceipe(), 505);
    EXPECT_EQ(second->getReceipe(), 506);
    tap(station(t5station::kCandyBowl));  // no plate can take more candy
    EXPECT_EQ(second->getReceipe(), 506);
    EXPECT_EQ(second->getActionStep(), 2);
    tap(station(t5station::kCreamBowl));  // cream goes with either
    tap(station(t5station::kCreamBowl));
    runFor(0.5f);
    EXPECT_EQ(first->getReceipe(), 507);
    EXPECT_EQ(second->getReceipe(), 508);
    EXPECT_EQ(first->getActionStep(), 3);
}

// Each part a cake plate holds writes its name where a person reads it,
// whatever was laid after it: the whip cream's spider over a creamed cake,
// the candy over a cake creamed after it.
TEST_F(CakeKitchenTest, EveryPartOfACakeWritesItsNameUncovered) {
    build();
    cakesOnPlates(2);
    for (int bowl : {t5station::kCreamBowl, t5station::kWhipBowl, t5station::kCandyBowl,
                     t5station::kCreamBowl})
        tap(station(bowl));
    runFor(1.0f);
    ASSERT_EQ(station(t5station::kCakePlate1)->getReceipe(), 508);
    ASSERT_EQ(station(t5station::kCakePlate2)->getReceipe(), 507);
    screen_check::ScreenCheckOptions options;
    options.uncoveredIn = {"name=kitchen"};
    test_support::expectScreenUsable(options, {"T5C_CakePlate"});
}

// The drink pot's parts lie by their corner at its origin, pictures of the
// pot's size; the brew and part 17 by theirs at their own points.
TEST_F(CakeKitchenTest, TheDrinkPotsPartsLieByTheirCorner) {
    build();
    MSSprite* pot = station(t5station::kDrinkPot);
    ASSERT_NE(pot, nullptr);
    for (int n = 2; n <= 17; ++n) {
        const std::string picture = "T5C_MDMachine" + std::to_string(n) + ".png";
        engine::Node* part = trucktest::childShowing(pot, picture);
        if (n == 8) {  // the brew shows its frames
            for (engine::Node* child : pot->getChildren())
                if (child->getDisplayFrameName().rfind("T5C_MDFrame", 0) == 0) part = child;
        }
        ASSERT_NE(part, nullptr) << picture;
        const engine::Vec2 corner = n == 8    ? engine::Vec2(29, 108)
                                    : n == 17 ? engine::Vec2(-5, 144)
                                              : engine::Vec2();
        // Picture 12, a bubble, rises from its corner and comes back.
        if (n != 12) {
            EXPECT_EQ(trucktest::cornerIn(part), corner) << picture;
        }
        if (n != 8 && n != 17) {
            EXPECT_EQ(part->getContentSize(), pot->getContentSize()) << picture;
        }
    }
}

TEST_F(CakeKitchenTest, TheDrinkPotFillsEveryFreeGlassAtOnce) {
    setItemLevel(5, t5item::kMonsterDrinkPot, 2);  // two glasses, 5 s a pour
    build();
    EXPECT_FALSE(station(t5station::kGlass3)->isVisible());
    EXPECT_EQ(station(t5station::kGlass3)->getOpacity(), 254);
    runFor(2.1f);  // the pour that started with the level is over
    for (int i : {0, 1}) EXPECT_EQ(station(t5station::kGlass1 + i)->getReceipe(), 501) << i;
    MSSprite* glass = station(t5station::kGlass1);
    kitchen->resetItem(glass);
    EXPECT_TRUE(glass->getIsBusy()) << "the pot pours again at once";
    EXPECT_FALSE(station(t5station::kGlass2)->getIsBusy()) << "a full glass is never poured again";
    // The drink rises inside the glass's clip, from below its window to its middle.
    MSSprite* liquid = kitchen->getGlassLiquid(0);
    auto* clip = dynamic_cast<engine::ClippingNode*>(liquid->getParent());
    ASSERT_NE(clip, nullptr) << "the drink shows only inside the glass";
    EXPECT_EQ(clip->getParent(), glass);
    EXPECT_EQ(clip->getPosition(), engine::Vec2(40, 74));
    EXPECT_EQ(liquid->getPosition(), engine::Vec2(11, -43));
    runFor(5.1f);
    EXPECT_EQ(liquid->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(liquid->isVisible());
    EXPECT_EQ(glass->getReceipe(), 501);
    EXPECT_FALSE(station(t5station::kGlass3)->getIsBusy());
}

TEST_F(CakeKitchenTest, OnePopcornBatchFillsEveryFreeBucket) {
    setItemLevel(5, t5item::kPopcornMachine, 2);  // two buckets, 4 s a batch
    build();
    EXPECT_EQ(station(t5station::kBucket3)->getOpacity(), 254);
    tap(station(t5station::kRawPopcorn));
    EXPECT_TRUE(station(t5station::kPopcornMachine)->getIsBusy());
    runFor(4.1f);
    EXPECT_FALSE(station(t5station::kPopcornMachine)->getIsBusy());
    for (int i : {0, 1}) EXPECT_EQ(station(t5station::kBucket1 + i)->getReceipe(), 502) << i;
    EXPECT_EQ(station(t5station::kBucket3)->getActionStep(), 0);
    tap(station(t5station::kRawPopcorn));  // every bucket full: nothing starts
    EXPECT_FALSE(station(t5station::kPopcornMachine)->getIsBusy());
}

// The popcorn machine's glass clip, its particles, the popping pieces (by
// their corner) and the lid's eyes stand at their points on the machine, and
// each bucket's eyes at theirs, all inside the pictures they stand on.
TEST_F(CakeKitchenTest, ThePopcornMachinesPartsStandAtTheirPoints) {
    build();
    MSSprite* machine = station(t5station::kPopcornMachine);
    ASSERT_NE(machine, nullptr);
    const engine::Rect body(engine::Vec2(), machine->getContentSize());
    engine::ClippingNode* clip = nullptr;
    int pieces = 0;
    for (engine::Node* child : machine->getChildren()) {
        if (auto* c = dynamic_cast<engine::ClippingNode*>(child)) clip = c;
        if (child->getTag() != 1202) continue;
        ++pieces;
        EXPECT_EQ(trucktest::cornerIn(child), engine::Vec2(35, 110));
        EXPECT_TRUE(body.containsPoint(
            trucktest::cornerIn(child) +
            engine::Vec2(child->getContentSize().width, child->getContentSize().height)))
            << "a piece's picture lies on the machine";
    }
    EXPECT_EQ(pieces, 24);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getPosition(), engine::Vec2(83, 176));
    const engine::Size glass = clip->getStencil()->getContentSize();
    EXPECT_TRUE(
        body.containsPoint(clip->getPosition() + engine::Vec2(glass.width, glass.height) / 2))
        << "the glass lies on the machine";
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    EXPECT_EQ(clip->getChildren().front()->getPosition(), engine::Vec2(27, 20));
    engine::Node* lid = machine->getChildByTag(1013);
    ASSERT_NE(lid, nullptr);
    ASSERT_EQ(lid->getChildrenCount(), 1u);
    EXPECT_EQ(lid->getChildren().front()->getPosition(), engine::Vec2(95, 157));
    for (int i = 0; i < 3; ++i) {
        MSSprite* bucket = station(t5station::kBucket1 + i);
        engine::Node* eyes = nullptr;
        for (engine::Node* child : bucket->getChildren())
            if (dynamic_cast<engine::SkeletonAnimation*>(child)) eyes = child;
        ASSERT_NE(eyes, nullptr) << i;
        EXPECT_EQ(eyes->getPosition(), engine::Vec2(59, 20)) << i;
        EXPECT_FLOAT_EQ(eyes->getScale(), 0.65f) << i;
        EXPECT_LE(59, bucket->getContentSize().width) << "the eyes stand on the bucket";
    }
    // The scoop's other parts cover the raw popcorn from its corner.
    MSSprite* raw = station(t5station::kRawPopcorn);
    for (const char* part : {"T5C_PopRawSpoon2.png", "T5C_PopRawSpoon3.png"}) {
        engine::Node* piece = trucktest::childShowing(raw, part);
        ASSERT_NE(piece, nullptr) << part;
        EXPECT_EQ(trucktest::cornerIn(piece), engine::Vec2()) << part;
        EXPECT_EQ(piece->getContentSize(), raw->getContentSize()) << part;
    }
}

// While a lesson shows the popcorn still takes half its time; instant
// cooking wins over that.
TEST_F(CakeKitchenTest, APopcornBatchDuringALessonTakesHalfItsTime) {
    struct Case {
        bool instant;
        float seconds;
    };
    setItemLevel(5, t5item::kPopcornMachine, 1);  // 6 s a batch
    for (const Case& c : {Case{false, 3}, Case{true, 0.1f}}) {
        SCOPED_TRACE(c.instant);
        GLV::getInstance()->resetAll();
        if (c.instant) GLV::getInstance()->enableBooster(kBoosterInstantCooking);
        build();
        isHintAvailable = true;
        HintIdentity = t5station::kRawPopcorn;
        tap(station(t5station::kRawPopcorn));
        ASSERT_TRUE(station(t5station::kPopcornMachine)->getIsBusy());
        runFor(c.seconds - 0.05f);
        EXPECT_TRUE(station(t5station::kPopcornMachine)->getIsBusy());
        runFor(0.1f);
        EXPECT_FALSE(station(t5station::kPopcornMachine)->getIsBusy());
        EXPECT_EQ(station(t5station::kBucket1)->getReceipe(), 502);
        isHintAvailable = false;
        HintIdentity = -1;
    }
    GLV::getInstance()->resetAll();
}

TEST_F(CakeKitchenTest, TheOvenUpgradeOpensItsPlaces) {
    struct Case {
        int level;
        int places;
        bool upper;
    };
    for (const Case& c : {Case{1, 2, false}, Case{2, 3, true}, Case{3, 4, true}}) {
        SCOPED_TRACE(c.level);
        setItemLevel(5, t5item::kOven, c.level);
        build();
        EXPECT_EQ(kitchen->getUpperOven()->isVisible(), c.upper);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(station(t5station::kOvenSlot1 + i)->isVisible(), i < c.places) << i;
            EXPECT_EQ(kitchen->getOvenDoor(i)->isVisible(), i < c.places) << i;
        }
    }
}

// Each oven place's door covers its oven base from the base's corner, and
// its glow, a child of the door under it, lies by its corner at its point,
// over the place's tray.
TEST_F(CakeKitchenTest, EachOvenGlowLiesByItsCornerOnItsDoor) {
    setItemLevel(5, t5item::kOven, 3);
    build();
    const engine::Vec2 glowAt[4] = {engine::Vec2(260, 9), engine::Vec2(83, 9),
                                    engine::Vec2(247, 16), engine::Vec2(69, 16)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        MSSprite* door = kitchen->getOvenDoor(i);
        engine::Node* base = door->getParent();
        EXPECT_EQ(trucktest::cornerIn(door), engine::Vec2());
        EXPECT_EQ(door->getContentSize(), base->getContentSize());
        engine::Node* glow = trucktest::childShowing(door, "T5C_ovenRedEffect.png");
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->getLocalZOrder(), -1);
        EXPECT_EQ(trucktest::cornerIn(glow), glowAt[i]);
        std::vector<engine::Node*> trays;
        for (engine::Node* child : base->getChildren())
            if (child->getDisplayFrameName() == "T5C_OvenPlate1.png") trays.push_back(child);
        ASSERT_EQ(trays.size(), 2u);
        engine::Node* tray = trays[i % 2];
        const engine::Rect lit(glowAt[i], glow->getContentSize());
        EXPECT_TRUE(lit.containsPoint(
            trucktest::cornerIn(tray) +
            engine::Vec2(tray->getContentSize().width, tray->getContentSize().height) / 2))
            << "the glow lies over its tray";
    }
}

TEST_F(CakeKitchenTest, TheCakeLessonRunsOnTheFirstLevel) {
    store::setInt("Level5Hint503", 0);
    build(91, 1);
    ASSERT_TRUE(isHintAvailable);
    EXPECT_EQ(HintIdentity, t5station::kRawCake);
    tap(station(t5station::kOvenSlot1));  // not the hinted station: nothing happens
    EXPECT_EQ(HintIdentity, t5station::kRawCake);
    tap(station(t5station::kRawCake));
    runFor(0.5f);
    EXPECT_EQ(HintIdentity, -1) << "the cake bakes";
    runFor(0.7f);
    EXPECT_EQ(HintIdentity, t5station::kOvenSlot1);
    EXPECT_FALSE(station(t5station::kOvenSlot1)->getIsBurned());
    tap(station(t5station::kOvenSlot1));
    runFor(0.5f);
    EXPECT_EQ(station(t5station::kCakePlate1)->getReceipe(), 503);
    EXPECT_EQ(HintIdentity, t5station::kCakePlate1);
    EXPECT_EQ(store::getInt("Level5Hint503"), 1);
}

}  // namespace
