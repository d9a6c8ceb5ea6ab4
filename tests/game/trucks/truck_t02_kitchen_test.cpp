// The noodles kitchen on the fake clock: cooking and burning times, the
// hint and booster rules, locked slots, toppings, recipes, the double tap
// and the special goals that the kitchen enforces.
#include <gtest/gtest.h>

#include "core/tap_test.h"
#include "game/trucks/truck_fixture.h"
#include "trucks/framework/cook_rules.h"

namespace {

using trucktest::NoodlesKitchenTest;

// A station fed from a storage: the storage starts slot 1 of the line.
struct Station {
    const char* name;
    int item;  // whose time, burn time and count apply
    MSSprite* (T2_Noodles::*storage)() const;
    MSSprite* (*slot1)(T2_Noodles*);
};
const Station kStations[] = {
    {"stove", 1, &T2_Noodles::getNoodleStorage, [](T2_Noodles* k) { return k->getPan(1); }},
    {"oven", 0, &T2_Noodles::getBreadStorage, [](T2_Noodles* k) { return k->getOvenDoor(1); }},
};

TEST_F(NoodlesKitchenTest, SlotIsReadyAfterItsCookTimeAndBurntAfterItsBurnTime) {
    struct Case {
        int upgrade;
        float cook, burn;
    };
    for (const Station& st : kStations)
        for (Case c : {Case{1, 5, 20}, Case{3, 3, 20}}) {
            SCOPED_TRACE(testing::Message() << st.name << " at level " << c.upgrade);
            setLevel(st.item, c.upgrade);
            build();
            MSSprite* slot = st.slot1(kitchen);
            ASSERT_TRUE(tap((kitchen->*st.storage)()));
            EXPECT_TRUE(slot->getIsBusy());
            runFor(c.cook - 0.1f);
            EXPECT_FALSE(slot->getIsItemReady());
            runFor(0.2f);
            EXPECT_TRUE(slot->getIsItemReady());
            EXPECT_FALSE(slot->getIsBusy());
            runFor(c.burn - 0.2f);
            EXPECT_FALSE(slot->getIsBurned());
            runFor(0.3f);
            EXPECT_TRUE(slot->getIsBurned());
        }
}

TEST_F(NoodlesKitchenTest, HintAndBoosterCookingTimes) {
    struct Case {
        const char* name;
        bool hint;
        std::vector<int> boosters;
        float cook;
        bool burns;
    };
    const Case cases[] = {
        {"plain", false, {}, 5, true},
        {"hint", true, {}, 1, false},
        {"instant", false, {kBoosterInstantCooking}, 0.1f, true},
        {"instant wins over hint", true, {kBoosterInstantCooking}, 0.1f, false},
        {"no burning", false, {kBoosterNoBurning}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLV::getInstance()->resetAll();
        for (int b : c.boosters) GLV::getInstance()->enableBooster(b);
        build();
        isHintAvailable = c.hint;
        HintIdentity = c.hint ? 23 : -1;
        MSSprite* door = kitchen->getOvenDoor(1);
        ASSERT_TRUE(tap(kitchen->getBreadStorage()));
        runFor(c.cook - 0.05f);
        EXPECT_FALSE(door->getIsItemReady());
        runFor(0.1f);
        EXPECT_TRUE(door->getIsItemReady());
        isHintAvailable = false;
        runFor(25);
        EXPECT_EQ(door->getIsBurned(), c.burns);
    }
}

TEST_F(NoodlesKitchenTest, NoBurnBoosterSwitchedOnWhileFoodWaitsSavesIt) {
    build();
    MSSprite* pan = kitchen->getPan(1);
    tap(kitchen->getNoodleStorage());
    runFor(10);  // cooked, half-way to burning
    ASSERT_TRUE(pan->getIsItemReady());
    GLV::getInstance()->enableBooster(kBoosterNoBurning);
    runFor(20);
    EXPECT_FALSE(pan->getIsBurned());
}

TEST_F(NoodlesKitchenTest, LockedSlotsAreNeverUsed) {
    setLevel(1, 1);  // one pan
    setLevel(0, 1);  // one oven slot
    setLevel(4, 2);  // two noodle plates
    build();
    EXPECT_EQ(kitchen->getPan(2)->getOpacity(), 254);
    EXPECT_FALSE(kitchen->getPan(2)->isVisible());
    EXPECT_EQ(kitchen->getOvenDoor(2)->getOpacity(), 254);
    EXPECT_TRUE(kitchen->getOvenDoor(2)->isVisible());  // shown with its lock
    EXPECT_FALSE(kitchen->getNoodlePlate(3)->isVisible());

    tap(kitchen->getNoodleStorage());
    tap(kitchen->getBreadStorage());
    runFor(0.5f);
    tap(kitchen->getBreadStorage());
    for (int k = 2; k <= 3; ++k) {
        EXPECT_FALSE(kitchen->getPan(k)->getIsBusy()) << k;
        EXPECT_FALSE(kitchen->getOvenDoor(k)->getIsBusy()) << k;
    }
    // Three batches of noodles fill only the two usable plates.
    for (int round = 0; round < 3; ++round) {
        runFor(5.1f);
        tap(kitchen->getPan(1));
        runFor(0.5f);
        tap(kitchen->getNoodleStorage());
    }
    EXPECT_EQ(kitchen->getNoodlePlate(1)->getActionStep(), 1);
    EXPECT_EQ(kitchen->getNoodlePlate(2)->getActionStep(), 1);
    EXPECT_EQ(kitchen->getNoodlePlate(3)->getActionStep(), 0);
}

TEST_F(NoodlesKitchenTest, UpgradedStoveFillsEveryFreePanAtOnce) {
    setLevel(1, 2);
    build();
    tap(kitchen->getNoodleStorage());
    EXPECT_TRUE(kitchen->getPan(1)->getIsBusy());
    EXPECT_TRUE(kitchen->getPan(2)->getIsBusy());
    EXPECT_FALSE(kitchen->getPan(3)->getIsBusy());
}

TEST_F(NoodlesKitchenTest, ToppingGoesToTheFirstPlateThatQualifies) {
    setLevel(1, 3);
    setLevel(4, 3);
    build();
    runFor(3);  // the unlock highlights are over
    tap(kitchen->getNoodleStorage());
    runFor(3.1f);
    tap(kitchen->getPan(1));
    tap(kitchen->getPan(2));
    runFor(0.5f);
    MSSprite* p1 = kitchen->getNoodlePlate(1);
    MSSprite* p2 = kitchen->getNoodlePlate(2);
    tap(kitchen->getEggStorage());  // no sauce yet: nowhere to go
    EXPECT_EQ(p1->getActionStep(), 1);
    tap(kitchen->getSauceStorage());
    runFor(0.5f);
    EXPECT_EQ(p1->getReceipe(), 502);
    EXPECT_EQ(p2->getActionStep(), 1);
    tap(kitchen->getSauceStorage());  // plate 1 has sauce: plate 2 takes it
    runFor(0.5f);
    EXPECT_EQ(p2->getReceipe(), 502);
    tap(kitchen->getEggStorage());
    EXPECT_EQ(p1->getReceipe(), 503);
    EXPECT_EQ(p2->getReceipe(), 502);
}

TEST_F(NoodlesKitchenTest, EveryDishFollowsItsRecipeRule) {
    build();
    struct Case {
        int dish;  // the identity of the dish's station
        std::vector<int> parts;
        int recipe;
    };
    const Case cases[] = {
        {7, {1010}, 501},
        {7, {}, -1},
        {11, {1011}, 507},
        {20, {1012}, -1},
        {20, {1012, 1013}, 502},
        {20, {1012, 1013, 1014}, 503},
        {20, {1012, 1014}, -1},
        {30, {1015}, -1},
        {30, {1015, 1016}, 504},
        {30, {1015, 1016, 1018}, 505},
        {30, {1015, 1016, 1018, 1017}, 506},
        {30, {1015, 1016, 1017}, -1},  // chatani without jam
        {30, {1012, 1013}, -1},        // noodle parts on a bread plate
        {33, {1015, 1016}, -1},        // no such station
    };
    for (const Case& c : cases) {
        MSSprite* dish = MSSprite::create();
        dish->setAll(1, c.dish, false, false, false, 0, -1);
        for (int tag : {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018}) {
            MSSprite* part = MSSprite::create();
            part->setTag(tag);
            part->setActionStep(std::count(c.parts.begin(), c.parts.end(), tag) ? 1 : 0);
            dish->addChild(part);
        }
        kitchen->updateRecipe(dish);
        EXPECT_EQ(dish->getReceipe(), c.recipe) << c.dish << " with " << c.parts.size() << " parts";
        EXPECT_EQ(dish->getIsItemReady(), c.recipe != -1);
    }
}

TEST_F(NoodlesKitchenTest, DoubleTapThrowsAPlateButNeverAGlass) {
    build();
    runFor(5.5f);  // the glasses are full
    MSSprite* glass = kitchen->getGlass(1);
    ASSERT_EQ(glass->getReceipe(), 501);
    auto thrown = [this] {
        int n = 0;
        for (const std::string& r : sound().requests())
            n += r.find("dustbin throw") != std::string::npos;
        return n;
    };
    doubleTap(glass);
    runFor(0.5f);
    EXPECT_EQ(thrown(), 0);

    tap(kitchen->getNoodleStorage());
    runFor(5.1f);
    tap(kitchen->getPan(1));
    MSSprite* plate = kitchen->getNoodlePlate(1);
    ASSERT_EQ(plate->getActionStep(), 1);  // noodles alone: nobody's dish
    tap(plate);
    EXPECT_EQ(plate->getActionStep(), 1);  // a single tap keeps it
    doubleTap(plate);
    runFor(0.3f);
    EXPECT_EQ(plate->getActionStep(), 0);
    EXPECT_EQ(thrown(), 1);
}

TEST_F(NoodlesKitchenTest, TapsTooFarApartOrTooLateAreNoDoubleTap) {
    build();
    tap(kitchen->getNoodleStorage());
    runFor(5.1f);
    tap(kitchen->getPan(1));
    MSSprite* plate = kitchen->getNoodlePlate(1);
    const engine::Vec2 at = plate->getParent()->convertToWorldSpace(plate->getPosition());
    tapAt(at);
    runFor(0.5f);
    tapAt(at);
    EXPECT_EQ(plate->getActionStep(), 1);
    runFor(0.5f);
    tapAt(at + engine::Vec2(-30, 0));
    tapAt(at + engine::Vec2(30, 0));  // 60 apart
    runFor(0.3f);
    EXPECT_EQ(plate->getActionStep(), 1);
}

TEST_F(NoodlesKitchenTest, DustbinFailsTheNoDustbinGoalAfterTheFlight) {
    build();
    LevelGoalType = {6, 0, 2};
    tap(kitchen->getNoodleStorage());
    runFor(5.1f);
    tap(kitchen->getPan(1));
    doubleTap(kitchen->getNoodlePlate(1));
    runFor(0.3f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1);
    runFor(0.2f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), kFailRestriction);
}

TEST_F(NoodlesKitchenTest, BurntFoodFailsTheNoBurnGoalJustAfterBurning) {
    build();
    LevelGoalType = {6, 0, 4};
    tap(kitchen->getBreadStorage());
    runFor(25 - 0.1f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1);
    runFor(0.2f);
    ASSERT_TRUE(kitchen->getOvenDoor(1)->getIsBurned());
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1);
    runFor(0.2f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), kFailRestriction);
}

TEST(NoodlesListReads, LevelsOutsideATableAreIgnored) {
    const std::vector<int> times = {5, 4, 3};
    struct Case {
        int level, want;
    };
    for (Case c : {Case{1, 5}, Case{3, 3}, Case{0, -7}, Case{-1, -7}, Case{4, -7}})
        EXPECT_EQ(listAt(times, c.level, -7), c.want) << c.level;
    EXPECT_EQ(listAt({}, 1, 9), 9);
}

}  // namespace
