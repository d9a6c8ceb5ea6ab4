#pragma once

// What level play reads of the events and the tournament, in one place.

namespace eventlinks {

// The tournament league the player has joined while the window is open, 0
// none.
int tournamentLeague();
// The candy event runs (its flag and its timer slot).
bool candyEventActive();
// The candy event's order marks are on ("MEventStarted").
bool candyEventStarted();
// The birthday event wants flower customers in this level.
bool flowerEventOpen();
// The booster bar's flower and candy counters show (the run's slot and the
// player's start).
bool flowerCounterShown();
bool candyCounterShown();

}  // namespace eventlinks
