/*
 * Answers the level select's questions from stored progress: key states, tiers done, reached
 * level, truck status and hearts. Most functions only read, working the answer out afresh on each
 * call. Collecting keys and unlocking a truck write progress back and report just what changed.
 * applyLevelStart turns the player's choice into the level globals, and its steps run in a fixed
 * order.
 */
#include "level/level_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/boosters.h"
#include "core/currency.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/goals.h"
#include "core/key_progress.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/timer_slots.h"
#include "core/truck_dispatch.h"

bool IsExtraShiftEnable = false;

namespace {

constexpr int kHardLevelMark = 3;
constexpr int kHardLevelTiers = 2;
constexpr int kExtraShiftFlag = 1;

const StateReset kReset([] { IsExtraShiftEnable = false; });

// Goal code -> the start booster that helps it, in the order a level's goals
// are weighed: a burn restriction first, then coins, then customers or time.
constexpr std::array<std::pair<int, int>, 4> kGoalBoosters{{
    {kGoalNoBurn, kBoosterNoBurning},
    {kGoalCoins, kBoosterDoubleCoins},
    {kGoalCustomers, kBoosterInstantCooking},
    {kGoalTime, kBoosterInstantCooking},
}};

}  // namespace

bool isLevelKeyCollected(int truck, int level) {
    return getLevelKeyAnim(truck, level) > kKeyEarned;
}

bool isLevelKeyEarned(int truck, int level) {
    // With key index 1, one tier done gives 1 > 1, not earned yet; two tiers give 2 > 1, earned.
    return getTruckSubLevel(truck, level) > CMNGetKeyIndex(level, truck);
}

std::vector<int> collectEarnedKeys(int truck) {
    std::vector<int> collected;
    const int levels = getTruckLevels(truck);
    for (int level = 1; level <= levels; ++level) {
        // Keys collected earlier are skipped, so the returned list holds only those this call
        // collects.
        if (isLevelKeyCollected(truck, level) || !isLevelKeyEarned(truck, level)) continue;
        setLevelKeyAnim(truck, level, kKeyCollected);
        collected.push_back(level);
    }
    return collected;
}

bool isTruckKeysComplete(int truck) {
    const int levels = getTruckLevels(truck);
    for (int level = 1; level <= levels; ++level)
        if (!isLevelKeyCollected(truck, level)) return false;
    // A truck without levels never enters the loop, and it must not count as complete.
    return levels > 0;
}

int nextTruckInSequence(int truck) {
    auto it = std::find(TruckSequence.begin(), TruckSequence.end(), truck);
    // The missing case is tested first because it + 1 is not valid on end().
    if (it == TruckSequence.end() || it + 1 == TruckSequence.end()) return 0;
    return *(it + 1);
}

int unlockNextTruckIfEarned(int truck) {
    const int next = nextTruckInSequence(truck);
    // An already unlocked truck also gives 0, so a non-zero result means this call did the
    // unlocking.
    if (next == 0 || getTruckStatus(next) == 1 || !IsTruckAvailableToUnlock(next)) return 0;
    setTruckStatus(next, 1);
    return next;
}

bool isLevelOpen(int truck, int level) {
    // Level 1 is open on a truck that has no stored reach yet.
    return level >= 1 && level <= getTruckLevels(truck) &&
           level <= std::max(1, getReachLevelLocal(truck));
}

int nextTierOf(int truck, int level) {
    // No tiers done gives 1, two give 3, and three give 4, which is held at 3.
    return std::clamp(getTruckSubLevel(truck, level) + 1, 1, kTopTier);
}

bool isHardLevel(int truck, int level) {
    return CMNGetHardLevelIndex(level, truck) == kHardLevelMark &&
           getTruckSubLevel(truck, level) == kHardLevelTiers;
}

bool isExtraShiftLevel(int truck, int level) {
    return CMNGetExtraShiftIndex(level, getLevelNumPref(truck)) == kExtraShiftFlag;
}

bool isExtraShiftOpen(int truck, int level) {
    return isExtraShiftLevel(truck, level) && getTruckSubLevel(truck, level) >= kTopTier &&
           CMNGetExtraShiftEnable(truck, levelIndexOf(globalLevelOf(truck, level)));
}

bool needsPreviousKey(int truck, int level) {
    if (level <= 1) return false;
    // The count spans all trucks, so a key left behind on an earlier truck can block this level
    // even when the key just before it is collected.
    return !isLevelKeyCollected(truck, level - 1) ||
           getAllCollectedKeys() < globalLevelOf(truck, level - 1);
}

int firstLevelWithoutKey(int truck) {
    const int levels = getTruckLevels(truck);
    // A key that is earned but still uncollected is passed over here; only the not-earned state
    // stops the search.
    for (int level = 1; level <= levels; ++level)
        if (getLevelKeyAnim(truck, level) == kKeyNotEarned) return level;
    return 0;
}

bool canStartLevel() {
    return getHearts() >= 1 || getTimerStatus(kSlotUnlimitedHearts) ||
           getTimerStatus(kSlotMembershipHearts) || getTimerStatus(kSlotChallengeHearts);
}

int recommendBooster(const std::vector<int>& goalTypes, int reachGlobal) {
    for (const auto& [goal, booster] : kGoalBoosters) {
        // A booster the player cannot use yet is never offered.
        if (getBoostUnlockLevel(booster) > reachGlobal) continue;
        // The table's order decides, not the order of goalTypes: for time and coins together the
        // coins booster wins if it is open.
        if (std::find(goalTypes.begin(), goalTypes.end(), goal) != goalTypes.end()) return booster;
    }
    return -1;
}

void applyLevelStart(int truck, int level, int tier, const std::vector<int>& startBoosters) {
    WhichLevel = globalLevelOf(truck, level);
    WhichSubLevel = std::clamp(tier, 1, kTopTier);
    GLV* record = GLV::getInstance();
    for (int id : startBoosters) {
        // A booster spent elsewhere since it was chosen is not handed over.
        if (getBoosterCount(id) < 1) continue;
        decBooster(id, 1);
        record->enableBooster(id);
    }
    // Needs both globals set above, as they are its arguments; the orders are generated last,
    // after the target.
    CMNSetLevelTarget(WhichLevel, WhichSubLevel);
    OrderGenerate(truck);
}
