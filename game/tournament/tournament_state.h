#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"

// The monthly chef's tournament (event 2, timer slot 9): five leagues of ten
// groups each. The player's league fields live in the player's leaderboard
// record, which the host owns: a write is seen only once the host reports the
// record back into LBUserDetailsNew.

constexpr int kLeagueCount = 5;
constexpr int kTournamentGroups = 10;
constexpr int kTournamentGroupSize = 10;
constexpr int64_t kTournamentWindowSeconds = 1728000;  // 20 days
constexpr int kTournamentLastOpenDay = 20;
constexpr int kTournamentReachTruck = 5;

// Fields 10 to 17 of the user record.
constexpr int kFieldLeagueGroup = 10;
constexpr int kFieldLeagueRunning = 11;
constexpr int kFieldLeagueReach = 12;
constexpr int kFieldFirstLeagueScore = 13;

// "Apprentice" to "Head Chef"; "" outside 1..5.
std::string leagueName(int league);
// "League1Score" to "League5Score"; "" outside 1..5.
std::string leagueScoreField(int league);
// A league field of a record: 0 when missing, empty or not a number.
int recordLeagueValue(const FieldRecord& record, const std::string& field);

// The league-1 milestone gifts: the points each needs, taken in order.
constexpr int kLeagueOneMilestones = 3;
constexpr int kLeagueOneMilestonePoints[kLeagueOneMilestones] = {125, 500, 1250};
// The next league-1 milestone gift is reached and not taken yet.
bool leagueOneGiftDue();

// Mirrors of the player's record, rebuilt by shortTRMMAP.
extern int WhichTournamentStarted;
extern int WhichTournamentGroup;
extern int WhichTournamentReach;
extern int UserTRMRank;
extern bool IsTournamentCompleted;

int GetUserTRMGroup();
int GetUserTRMRunning();
int GetUserTRMReach();
// The stored score of the running league; 0 for any other league.
int GetTRMScore(int league);
// Players of the user map in that group of league WhichTournamentReach.
int GetTRMGroupMember(int group);

// Opens the window on days 1 to 20, notices a season whose window has ended,
// and places a new player in league 1 (also while a window is open).
void activateTournament();
// Sends a won level's score. Sends made before the host reports back start
// from the last sent total, so none is lost.
void INCTRMScore(int league, int add);
// Forgets the sent totals (a join, a season end, a new process).
void resetTournamentSends();

// The window's periodic check: an open window whose time is over is closed
// and the season end becomes due. True while the window stays open.
bool checkTournamentWindow();
// Seconds left of the open window (0 when over or closed).
int64_t tournamentSecondsLeft();
// The month (year x 12 + month, local time) of the open window; 0 when closed.
int tournamentWindowMonth();

// The group a join takes: the first of 1..10 with fewer than ten players of
// the league, else one at random.
int chooseTournamentGroup();
// Joins league WhichTournamentReach: writes the league fields, sets the
// globals, resets the milestone gifts and records the season's month.
void joinTournament();

// The season end is due: the player plays in a season whose window is over,
// or that belongs to an earlier window than the open one.
bool tournamentSeasonEndDue();
