#pragma once

// Level-play state shared beyond the level controller, and what level play
// reads of the events and the tournament, kept in one place until those
// subsystems exist; each reads the same stored state they will.

// The first burn message of a truck is showing.
extern bool IsBurnHintRunning;

// The flower customers of this level: how many get a flower and how many
// have had one (the list itself is BPE_FlowerCust).
extern int BPE_TotalCustFlower;
extern int BPE_CustFlowerCount;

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
