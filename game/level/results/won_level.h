#pragma once

// What a won level leaves in the settings store, apart from the screen that
// shows it. Levels are local to the truck unless a name says global.

struct WonLevelRecord {
    bool tierRaised = false;  // the tier beat the best one stored
    bool keyEarned = false;   // the level's key is earned (now or before)
};

// Stores the tier (never lowering it) and, once the level's key is earned,
// raises the truck's reach to the level so the next one opens.
WonLevelRecord storeWonLevel(int truck, int localLevel, int tier);

// Adds one to each played-level counter the hub bar and the loading overlay
// pace their offers and ads by.
void bumpPlayedLevelCounters();

#include <vector>

#include "level/results/result_hooks.h"

// Hands the level's event progress to the events that run, then clears the
// per-level counters it credited. Returns the bag card and the ingredient won,
// for the complete screen's event row.
std::vector<EventWin> creditWonLevelEvents();

// A heart is free while any unlimited-hearts slot runs.
bool heartsAreUnlimited();
