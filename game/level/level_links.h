#pragma once

// What level play reads of the events and the tournament, kept in one place
// until those subsystems exist; each reads the same stored state they will.

#include "core/globals.h"

namespace eventlinks {

// The tournament league the player is in, 0 none.
int tournamentLeague();
// The candy event runs (its flag and its timer slot).
bool candyEventActive();
// The candy event's order marks are on ("MEventStarted").
bool candyEventStarted();
// The birthday event wants flower customers in this level.
bool flowerEventOpen();

}  // namespace eventlinks
