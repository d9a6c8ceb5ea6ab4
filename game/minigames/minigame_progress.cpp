/*
 * Keeps the running level, the gift count and the video cool-down in the store, and works out each
 * level's customers, seconds and price by formula. The three globals live in memory only and carry
 * the current play between the popups and the play scene. fillMiniGameLevels() must run before the
 * milestone list is used.
 */
#include "minigames/minigame_progress.h"

#include <cmath>

#include "core/game_state.h"
#include "core/store.h"
#include "engine/clock.h"
#include "minigames/minigame_keys.h"

int MiniGameCurrentLevel = 1;
int MiniGameServedCharacter = 0;
bool isMiniGameHintRunning = false;

namespace {
// A global added above needs a line here too, or it would keep its value through a reset.
const StateReset kReset([] {
    MiniGameCurrentLevel = 1;
    MiniGameServedCharacter = 0;
    isMiniGameHintRunning = false;
});
constexpr int kMilestoneLevels[kMiniGameMilestones] = {1, 3, 6, 10, 15};
}  // namespace

// The first flag tells the start popup that this has been done; without it progress would be wiped
// at each opening.
void ResetMiniGame() {
    store::setBool(keys::kMiniGameReset, true);
    store::setInt(keys::kMiniGameRunningLevels, 1);
    store::setInt(keys::kMiniGameCompleteRewardLevels, 0);
    store::setBool(keys::kMiniGamePlayedOnceFree, false);
}

int getMiniGameRunningLevel() {
    // Held to 1..15: the value indexes the level table, and a stored value
    // outside it (a damaged save) would read past it.
    const int level = store::getInt(keys::kMiniGameRunningLevels);
    return level < 1 ? 1 : level > MiniGameTotalLevels ? MiniGameTotalLevels : level;
}

void INCMiniGameLevel() {
    int level = store::getInt(keys::kMiniGameRunningLevels) + 1;
    if (level > MiniGameTotalLevels) level = MiniGameTotalLevels;
    store::setInt(keys::kMiniGameRunningLevels, level);
}

void INCCompleteRewardLevel() {
    store::setInt(keys::kMiniGameCompleteRewardLevels, getCompleteRewardLevel() + 1);
}

int getCompleteRewardLevel() { return store::getInt(keys::kMiniGameCompleteRewardLevels); }

int miniGameLevelCustomers(int level) {
    const float step = float(double(level - 1) / 10.0);
    // Level 1 gives 25 customers; level 6 gives 7.5 + 25 = 32.5, which rounds up to 33.
    const float scaled = float(MiniGameTotalLevels) * step;
    return int(std::lround(double(scaled) + 25.0));
}

int miniGameLevelSeconds(int level) { return 3 * miniGameLevelCustomers(level); }

int miniGamePlayPrice(int level) { return 5 * level + 30; }

void fillMiniGameLevels() {
    for (int i = 1; i <= MiniGameTotalLevels && i < 50; ++i)
        MiniGameLevelCharacters[i] = miniGameLevelCustomers(i);
    // Replaces the list, so repeated calls do not lengthen it.
    MiniGameWinRatio.assign(std::begin(kMilestoneLevels), std::end(kMilestoneLevels));
}

int nextMiniGameMilestone() {
    const int taken = getCompleteRewardLevel();
    // The count of gifts taken is the index of the next: 2 taken gives level 6.
    if (taken < 0 || taken >= int(MiniGameWinRatio.size())) return 0;
    return MiniGameWinRatio[taken];
}

void startMiniGameVideoCooldown() {
    store::setSeconds(keys::kMiniGameVideoStart, engine::wallTime());
    store::setInt(keys::kMiniGameVideoTotal, kMiniGameVideoCooldown);
}

int64_t miniGameVideoSecondsLeft() {
    const int total = store::getInt(keys::kMiniGameVideoTotal);
    if (total <= 0) return 0;
    const int64_t since = engine::wallTime() - store::getSeconds(keys::kMiniGameVideoStart);
    // A clock set back shows the whole cool-down, never more.
    const int64_t left = since < 0 ? total : total - since;
    if (left > 0) return left > total ? total : left;
    // Clearing the total ends the cool-down for good, even if the clock is later set back.
    store::setInt(keys::kMiniGameVideoTotal, 0);
    return 0;
}
