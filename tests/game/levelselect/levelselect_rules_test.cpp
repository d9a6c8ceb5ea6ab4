/*
 * Checks the rules around choosing and starting a level: collecting keys, unlocking the next
 * truck, the tier on offer, hearts, booster recommendations, and paying for kitchen upgrades. The
 * fixture unlocks two trucks with fake configurations and makes truck 2 the running one; the tests
 * then write stored state, call a rule and read the state back. Table rows share that state, so a
 * row has to write what it depends on before the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/boosters.h"
#include "core/currency.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "game/core/core_fixture.h"
#include "game/core/fake_truck_config.h"
#include "game/trucks/running_truck.h"
#include "level/level_rules.h"
#include "levelselect/kitchen_upgrade.h"

namespace {

using coretest::FakeTrucks;

// Trucks 1 (10 levels) and 2 (20 levels), both unlocked, so truck 2's
// local level n is global level 10 + n.
class LevelRulesTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        setTruckLevels(1, 10);
        setTruckLevels(2, 20);
        setTruckLevels(3, 30);
        setTruckStatus(1, 1);
        setTruckStatus(2, 1);
        truck1 = &fakes.add(1);
        truck2 = &fakes.add(2);
        truck2->levels = 20;
        // One entry per level, where 0 means that the first tier earns the key. Tests overwrite
        // single entries, so the list must be long enough for the level they use.
        truck2->keyIndex.assign(20, 0);
        trucktest::runTruck(2);
    }
    void collectAll(int truck, int levels) {
        for (int level = 1; level <= levels; ++level) setLevelKeyAnim(truck, level, kKeyCollected);
    }

    FakeTrucks fakes;
    coretest::FakeTruckConfig* truck1 = nullptr;
    coretest::FakeTruckConfig* truck2 = nullptr;
};

TEST_F(LevelRulesTest, CollectsOnlyEarnedKeysNotYetCollected) {
    struct Case {
        int tiers, keyIndex, stateBefore, stateAfter;
    } cases[] = {
        {1, 0, kKeyNotEarned, kKeyCollected},  // first tier earns it
        {0, 0, kKeyNotEarned, kKeyNotEarned},  // nothing played
        {2, 2, kKeyNotEarned, kKeyNotEarned},  // the key needs the third tier
        {3, 2, kKeyEarned, kKeyCollected},
        {3, 0, kKeyAutoCollected, kKeyAutoCollected},  // already counted, left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tiers << "/" << c.keyIndex << "/" << c.stateBefore);
        // Index 4 is local level 5, since the list counts from 0. The tier is stored under global
        // number 15 but the key state under local number 5. A key is earned when tiers is greater
        // than keyIndex: 3 over 2 earns it, 2 over 2 does not.
        truck2->keyIndex[4] = c.keyIndex;
        setTruckSubLevel(2, 15, c.tiers);  // global 15 = truck 2, level 5
        setLevelKeyAnim(2, 5, c.stateBefore);
        const std::vector<int> collected = collectEarnedKeys(2);
        EXPECT_EQ(getLevelKeyAnim(2, 5), c.stateAfter);
        // The returned list holds newly collected keys, so the auto-collected row returns an empty
        // one.
        EXPECT_EQ(collected.size(), c.stateAfter != c.stateBefore ? 1u : 0u);
    }
}

TEST_F(LevelRulesTest, NextTruckUnlocksWhenItsKeysAreCollected) {
    setTruckStatus(2, 0);
    collectAll(1, 9);
    trucktest::runTruck(1);
    // The return value is the truck just unlocked, or 0 when nothing was unlocked. Nine of truck
    // 1's ten keys are too few, and an auto-collected tenth completes them. The repeated call
    // gives 0 again, so an unlock is reported once.
    EXPECT_EQ(unlockNextTruckIfEarned(1), 0) << "one key short";
    EXPECT_EQ(getTruckStatus(2), 0);
    setLevelKeyAnim(1, 10, kKeyAutoCollected);
    EXPECT_EQ(unlockNextTruckIfEarned(1), 2);
    EXPECT_EQ(getTruckStatus(2), 1);
    EXPECT_EQ(unlockNextTruckIfEarned(1), 0) << "already unlocked";
    EXPECT_EQ(nextTruckInSequence(35), 0);
}

TEST_F(LevelRulesTest, OfferedTierNeverPassesTheTopTier) {
    // The offer is one above the tiers won, held at 3, so 2 and 3 won tiers both give 3. Global
    // level 13 in the setter is local level 3 in the call.
    for (auto [tiers, tier] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 3}}) {
        setTruckSubLevel(2, 13, tiers);
        EXPECT_EQ(nextTierOf(2, 3), tier) << tiers;
    }
}

TEST_F(LevelRulesTest, PlayNeedsAHeartOrUnlimitedHearts) {
    struct Case {
        int hearts, slot;
        bool canStart;
    } cases[] = {
        {1, 0, true},
        {0, 0, false},
        {0, kSlotUnlimitedHearts, true},
        {0, kSlotMembershipHearts, true},
        {0, kSlotChallengeHearts, true},
        {0, kSlotHeartRefill, false},
    };
    for (const Case& c : cases) {
        store::setInt("HGameHearts", c.hearts);
        // Slots count from 1, so slot 0 in a row means that no timer is active. Writing all
        // thirteen also switches off the slot used by the row before.
        for (int slot = 1; slot <= 13; ++slot) setTimerStatus(slot, slot == c.slot);
        EXPECT_EQ(canStartLevel(), c.canStart) << c.hearts << " hearts, slot " << c.slot;
    }
}

// The first goal whose booster is open at the reached level wins; a locked
// booster is passed over (unlocks: 5003 at 19, 5004 at 15, 5005 at 24).
TEST(RecommendBooster, OnlyOpenBoostersAreRecommended) {
    struct Case {
        std::vector<int> goals;
        int reach;
        int booster;
    };
    // clang-format off
    const Case cases[] = {
        {{1, 0, 4}, 7,  -1},                      // everything still locked
        {{1, 0, 4}, 15, kBoosterNoBurning},
        {{1, 0, 4}, 19, kBoosterNoBurning},
        {{1, 0},    19, kBoosterInstantCooking},  // coins' booster locked: customers'
        {{1, 0},    24, kBoosterDoubleCoins},
        {{7, 4},    14, -1},
        {{7, 4},    60, kBoosterNoBurning},
        {{5, 6},    60, -1},                      // likes and dishes have none
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reach " << c.reach << " goals " << c.goals.size());
        // The result is -1 when no listed goal has an open booster. Goals 7 and 4 show the limit:
        // reach 14 is one short of the 15 that opens goal 4's booster.
        EXPECT_EQ(recommendBooster(c.goals, c.reach), c.booster);
    }
}

TEST_F(LevelRulesTest, ReChoosingALevelAsksForThePreviousKey) {
    collectAll(1, 10);
    // Level 3 of truck 2 needs level 2's key and 12 keys in the whole game.
    struct Case {
        int level1State, level2State;
        bool needs;
    } cases[] = {
        {kKeyCollected, kKeyCollected, false},
        {kKeyCollected, kKeyAutoCollected, false},  // auto-collected counts
        {kKeyCollected, kKeyEarned, true},
        {kKeyNotEarned, kKeyCollected, true},  // 11 keys in all
    };
    for (const Case& c : cases) {
        setLevelKeyAnim(2, 1, c.level1State);
        setLevelKeyAnim(2, 2, c.level2State);
        EXPECT_EQ(needsPreviousKey(2, 3), c.needs) << c.level1State << "/" << c.level2State;
    }
    // Level 1 has no level before it, so nothing is asked for, even with the last row's missing
    // key still stored.
    EXPECT_FALSE(needsPreviousKey(2, 1));
}

TEST_F(LevelRulesTest, LevelStartTakesChosenBoostersAndFillsTheLevel) {
    addBooster(kBoosterNoBurning, 2);
    GLV::getInstance()->resetAll();
    // Local level 4 becomes global 10 + 4 = 14, and one of the two owned boosters is used. The
    // expected {14, 2} and {2, 14, 2} repeat the truck, global level and tier, so the level data
    // is filled with the global number.
    applyLevelStart(2, 4, 2, {kBoosterNoBurning, kBoosterDoubleCoins});
    EXPECT_EQ(WhichLevel, 14);
    EXPECT_EQ(WhichSubLevel, 2);
    EXPECT_EQ(getBoosterCount(kBoosterNoBurning), 1);
    EXPECT_EQ(GLV::getInstance()->getEnableBoosters(), std::vector<int>{kBoosterNoBurning})
        << "a booster no longer owned is not handed over";
    EXPECT_TRUE(GLV::getInstance()->isBoosterEnable(kBoosterNoBurning));
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{14, 2}));
    EXPECT_EQ(CustOrder[0], (std::vector<int>{2, 14, 2}));
}

TEST_F(LevelRulesTest, KitchenUpgradeChecksThenPays) {
    // Going from level 1 to 2 costs 900. With 501 coins 399 are missing: 19 diamonds cover them
    // and both balances end at 0, while 18 are too few and nothing is taken. The three entries
    // make 3 the top level.
    truck2->items[1] = coretest::makeItem(1, {0, 900, 2000});
    struct Case {
        const char* name;
        int level, coins, diamonds;
        bool bought;
        int coinsAfter, diamondsAfter, levelAfter;
    } cases[] = {
        {"coins pay", 1, 1000, 0, true, 100, 0, 2},
        {"diamonds cover 399 missing coins", 1, 501, 19, true, 0, 0, 2},
        {"too little of both", 1, 501, 18, false, 501, 18, 1},
        {"top level", 3, kBoosterExtraCustomer, 50, false, kBoosterExtraCustomer, 50, 3},
        {"not owned", -1, kBoosterExtraCustomer, 50, false, kBoosterExtraCustomer, 50, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setItemLevel(2, 1, c.level);
        store::setInt("HGameCoin", c.coins);
        store::setInt("HGameDiamond", c.diamonds);
        const int taskBefore = store::getInt(keys::dailyChallengeCount(7));
        EXPECT_EQ(buyKitchenUpgrade(2, 1), c.bought);
        EXPECT_EQ(getCoin(), c.coinsAfter);
        EXPECT_EQ(getDiamond(), c.diamondsAfter);
        EXPECT_EQ(getItemLevel(2, 1), c.levelAfter);
        // The task counter grows by the full price of 900 even when diamonds covered part of it.
        // It carries over between rows, so the difference is compared.
        EXPECT_EQ(store::getInt(keys::dailyChallengeCount(7)) - taskBefore, c.bought ? 900 : 0);
    }
}

}  // namespace
