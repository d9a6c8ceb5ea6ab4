#pragma once

#include <vector>

#include "core/key_progress.h"

// The rules of the level select, apart from its screen: which levels are open,
// which tier comes next, when a key is earned and collected, when the next
// truck unlocks, whether Play may start and what starting a level sets up.
// Levels are local to the truck unless a name says global.

constexpr int kTopTier = 3;

// True while the chosen level is an extra-shift level.
extern bool IsExtraShiftEnable;

// A state above kKeyEarned counts, so keys collected all at once count too.
bool isLevelKeyCollected(int truck, int level);
// The level's one key comes with finishing tier CMNGetKeyIndex + 1.
bool isLevelKeyEarned(int truck, int level);
// Marks every earned, uncollected key collected; the levels, in order.
std::vector<int> collectEarnedKeys(int truck);
bool isTruckKeysComplete(int truck);

// The truck after this one in TruckSequence; 0 for the last or a missing one.
int nextTruckInSequence(int truck);
// Unlocks the next truck once the collected keys cover its requirement.
// Returns the truck it unlocked, or 0.
int unlockNextTruckIfEarned(int truck);

// Open up to one past the reached level.
bool isLevelOpen(int truck, int level);
// Tiers done + 1, never above the top tier.
int nextTierOf(int truck, int level);
// A hard level is marked while its second tier is its last one done.
bool isHardLevel(int truck, int level);
// The level carries the extra-shift flag (asked through RunningWorld's trucks).
bool isExtraShiftLevel(int truck, int level);
// An extra shift is offered once the level's tiers are done and its key
// span is fully played.
bool isExtraShiftOpen(int truck, int level);
// Re-choosing a level asks for the key of the level before it and for all
// keys up to it in the whole game.
bool needsPreviousKey(int truck, int level);
// The first level whose key state is 0; 0 when every level has its key.
int firstLevelWithoutKey(int truck);

// A heart, or unlimited hearts running (timer slots 1, 5, 13).
bool canStartLevel();
// The start booster that helps the level's goals most among those open at
// the reached global level, or -1.
int recommendBooster(const std::vector<int>& goalTypes, int reachGlobal);

// WhichLevel and WhichSubLevel for the choice, each chosen start booster
// taken from stock and handed to the level record, then the truck's
// configuration fills the goals, pacing and scripted orders.
void applyLevelStart(int truck, int level, int tier, const std::vector<int>& startBoosters);
