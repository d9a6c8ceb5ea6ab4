#pragma once

#include <vector>

#include "events/event_gifts.h"

// The player's group ranked, the prizes by place and the season end.

// Rebuilds the globals from the player's record and, when the player plays
// in a group, the group lists (UserTRMIDLocal, UserTRMScore,
// UserTRMMAPLocal), UserTRMRank and the prize tables. Higher scores first;
// equal scores in ascending order of the player id, so every device ranks a
// group the same way.
void shortTRMMAP();

// The new league for a place in a group of n: promoted in the best 20 %,
// demoted in the last 20 %, held to 1..5. Rank 0 (the player was not found
// in the group) keeps the league.
int tournamentNewLeague(int reach, int rank, int members);

// The player's season end: the prizes of the place are kept as pending in
// the same store commit that records the season's end, then the new league
// and the cleared league fields are written and the globals cleared. A game
// ended after this call loses nothing and pays nothing twice.
void completeTournament();
// The season's end is recorded (until a join starts the next one).
bool tournamentSeasonEndRecorded();
// The season's end is recorded here while the player's record still shows
// the league running: its write was refused or lost on the way.
bool tournamentSeasonEndUnsent();
// Sends the season end's fields again (the new league, the league cleared),
// without prizes, while it is unsent. True when a write was sent.
bool resendTournamentSeasonEnd();

// The prizes of a place (1 to 6) from the prize tables; empty otherwise.
GiftList tournamentPrizesOf(int place);
// The pending prizes, kept in the settings store until collected.
GiftList pendingTournamentPrizes();
bool hasPendingTournamentPrizes();
// Credits every pending prize (without the flights) and clears them, in one
// store commit.
GiftList takePendingTournamentPrizes();
