/*
 * Keeps the dice board's progress as integers in the store: the tokens, the marker's square and
 * one value per square. A square's value is negative while it waits for a reward, 0 to 14 as an
 * index into the reward table, and 100 once collected. Activation resets the squares and then
 * fills them, and a roll moves the marker and takes the price.
 */
#include "minigames/roll_dice_state.h"

#include <algorithm>
#include <cstdio>

#include "core/globals.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/log.h"
#include "engine/random.h"
#include "events/event_keys.h"
#include "events/event_registry.h"
#include "minigames/minigame_keys.h"

namespace {

constexpr int kUnlockTruck = 7;
constexpr int kStartTokens = 30;
constexpr int kCodes[kRollDiceRewards] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 11, 12, 11, 12};

int random(int lo, int hi) { return engine::Random::get().uniformInt(lo, hi); }

}  // namespace

RollDiceSquare rollDiceSquareKind(int square) {
    // Multiples of 6 are multiples of 3 too, so the key test must come first: 12 is a Key, 9 a
    // Surprise, 10 a Reward.
    if (square % 6 == 0) return RollDiceSquare::Key;
    if (square % 3 == 0) return RollDiceSquare::Surprise;
    return RollDiceSquare::Reward;
}

int RD_GetEarnToken() { return store::getInt(keys::kRDTotalTokens); }

// Adds to the balance rather than replacing it; a negative add stops at zero, so 5 tokens with -8
// leave 0.
void RD_SetEarnToken(int add) {
    store::setInt(keys::kRDTotalTokens, std::max(RD_GetEarnToken() + add, 0));
}

namespace {

void stageTokensSpent() {
    // Raising the balance to at least the price first keeps the result from going negative: 25
    // tokens leave 15, 7 leave 0.
    store::setInt(keys::kRDTotalTokens,
                  std::max(RD_GetEarnToken(), kRollDiceRollPrice) - kRollDiceRollPrice);
}

int stageMarkerMoved(int steps) {
    const int target = rollDiceTarget(RD_GETPlayerPos(), steps);
    store::setInt(keys::kRDPlayerPos, target);
    return target;
}

}  // namespace

void RD_DECEarnToken() { stageTokensSpent(); }

int RD_GETPlayerPos() {
    int pos = store::getInt(keys::kRDPlayerPos);
    // A stored square past 24 (a damaged save) is repaired too: the board
    // indexes its 24 squares with it.
    if (pos <= 0 || pos > kRollDiceSquares) {
        pos = 1;
        store::setInt(keys::kRDPlayerPos, pos);
    }
    return pos;
}

int rollDiceTarget(int from, int steps) {
    // Square 24 itself doesn't wrap, as the ring counts from 1: 20 plus 7 gives 27, then 3.
    int p = from + steps;
    while (p > kRollDiceSquares) p -= kRollDiceSquares;
    return p < 1 ? 1 : p;
}

void RD_INCPlayerPos(int steps) { stageMarkerMoved(steps); }

int RD_StageRoll(int steps) {
    // The marker first: reading a damaged position repairs it with a commit
    // of its own, which must not carry the spent tokens alone.
    const int target = stageMarkerMoved(steps);
    stageTokensSpent();
    return target;
}

int RD_GetRewardsInBox(int square) { return store::getInt(keys::rdRewardsInBox(square)); }

bool RD_GetIsRewardCollected(int square) {
    return RD_GetRewardsInBox(square) >= kRollDiceCollected;
}

void RD_StageRewardCollected(int square) {
    store::setInt(keys::rdRewardsInBox(square), kRollDiceCollected);
}

void RD_SetRewardCollected(int square) { RD_StageRewardCollected(square); }

void RDEventResetValues() {
    // -1 marks a square for RD_SETRandomRewards to fill; the token balance is left alone.
    for (int s = 1; s <= kRollDiceSquares; ++s) store::setInt(keys::rdRewardsInBox(s), -1);
    store::setInt(keys::kRDPlayerPos, 1);
}

void RD_SETRandomRewards() {
    RDEventRewardList.assign(std::begin(kCodes), std::end(kCodes));
    // The amounts run parallel to kCodes: eight 1s, one 2, then three pairs, 15 in all. In each
    // pair code 11 gets 2 to 5 and code 12 gets 200 to 400.
    RDEventRewardValue.assign(8, 1);
    RDEventRewardValue.push_back(2);
    for (int pair = 0; pair < 3; ++pair) {
        RDEventRewardValue.push_back(random(2, 5));
        RDEventRewardValue.push_back(random(200, 400));
    }
    for (int s = 1; s <= kRollDiceSquares; ++s) {
        // Squares already holding an index or the collected mark keep it, though the amounts above
        // are drawn anew on each call.
        if (RD_GetRewardsInBox(s) >= 0) continue;
        char line[48];
        std::snprintf(line, sizeof line, "RDRewardsInBox ======%d", s);
        engine::log(line);
        store::setInt(keys::rdRewardsInBox(s), random(0, kRollDiceRewards - 1));
    }
}

void activateRDEvent() {
    const int truck = getReachTruck();
    if (!getTimerStatus(kSlotRollDice) && truck >= kUnlockTruck &&
        store::getInt(keys::kRollDiceActivateTruck) != truck) {
        RDEventResetValues();
        SaveTimeCommon(kSlotRollDice);
        setEventActive(events::kRollDice, true);
        if (RD_GetEarnToken() < 1) store::setInt(keys::kRDTotalTokens, kStartTokens);
        RD_SETRandomRewards();
    }
    // Stored even when nothing started, so the event can't start again until the truck differs
    // from the one at the last call.
    store::setInt(keys::kRollDiceActivateTruck, truck);
}

std::vector<int> rollDicePath(int from, int target) {
    std::vector<int> path;
    // A target below the start means the walk passed 24: from 22 to 3 gives 22, 23, 24, 1, 2, 3.
    if (target < from) {
        for (int s = from; s <= kRollDiceSquares; ++s) path.push_back(s);
        for (int s = 1; s <= target; ++s) path.push_back(s);
    } else {
        for (int s = from; s <= target; ++s) path.push_back(s);
    }
    return path;
}

int rollDiceKeysCollected() {
    int keys = 0;
    for (int s = 6; s <= kRollDiceSquares; s += 6) keys += RD_GetIsRewardCollected(s) ? 1 : 0;
    return keys;
}

int rollDiceRewardIndex(int square) {
    const int i = RD_GetRewardsInBox(square);
    // The collected mark, 100, lies outside the table and so gives -1, as an unfilled square does.
    return i >= 0 && i < kRollDiceRewards ? i : -1;
}
