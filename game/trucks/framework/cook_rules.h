#pragma once

#include <vector>

#include "core/boosters.h"
#include "core/item.h"

// Timing rules every kitchen shares.

// Entry (level - 1) of an item's per-level list; a level outside the list
// (locked, never written, or a table shorter than the upgrades) gives the
// fallback instead of reading past the table.
int listAt(const std::vector<int>& list, int level, int fallback);

// How long a station works while a tutorial hint shows.
enum class HintCook {
    OneSecond,     // a lesson does not wait for the food
    HalfItemTime,  // the food still takes a while to show the cooking
};

// Seconds a station works: instant cooking wins over a showing tutorial
// hint, which wins over the item's own time.
float cookDuration(float itemSeconds, HintCook whileHint = HintCook::OneSecond);
// Whether food left on a station may burn now. Asked again when the burn
// is due, where the kitchens' rule decides only at the start: a no-burn
// booster bought on the pause screen mid-cook ("impossible to burn a dish")
// would let food already burning burn, and food burning while a lesson
// shows could not be saved, as the lesson takes only its own station's taps.
bool burnAllowed();
