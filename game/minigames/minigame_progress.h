#pragma once

#include <cstdint>

#include "core/globals.h"

// The food carnival's stored progress: fifteen levels, five milestone gifts,
// one free play per install and a video play every two hours.

constexpr int kMiniGameMilestones = 5;
constexpr int kMiniGameVideoCooldown = 7200;

extern int MiniGameCurrentLevel;
extern int MiniGameServedCharacter;
extern bool isMiniGameHintRunning;

void ResetMiniGame();
int getMiniGameRunningLevel();
// One level on, at most to the last.
void INCMiniGameLevel();
// Staged only: the caller commits it with the milestone's gifts and the win.
void INCCompleteRewardLevel();
int getCompleteRewardLevel();

// Customers of level 1..15: round(15 x (level - 1) / 10 + 25) in single precision.
int miniGameLevelCustomers(int level);
// Seconds of a level: three per customer.
int miniGameLevelSeconds(int level);
// Diamonds for a play: 5 x level + 30.
int miniGamePlayPrice(int level);
// Fills MiniGameLevelCharacters and MiniGameWinRatio.
void fillMiniGameLevels();
// The level of the next milestone not yet taken; 0 once all five are taken
// (or the count read from the store is out of range).
int nextMiniGameMilestone();

// The video cool-down, kept as a moment so it holds across midnight and
// restarts: starts now; seconds left (0 when none runs, which also clears it).
void startMiniGameVideoCooldown();
int64_t miniGameVideoSecondsLeft();
