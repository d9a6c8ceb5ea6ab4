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

// The player's season end: the new league and the cleared league fields are
// written, the globals cleared. Prizes due are stored first (see below), so a
// game ended after this call loses nothing.
void completeTournament();

// The prizes of a place (1 to 6) from the prize tables; empty otherwise.
GiftList tournamentPrizesOf(int place);
// Keeps the prizes of UserTRMRank as pending, once per season end.
void storeTournamentPrizes();
// The pending prizes, kept in the settings store until collected.
GiftList pendingTournamentPrizes();
bool hasPendingTournamentPrizes();
// Credits every pending prize (without the flights) and clears them.
GiftList takePendingTournamentPrizes();
