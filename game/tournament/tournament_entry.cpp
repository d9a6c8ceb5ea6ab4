#include "tournament/tournament_entry.h"

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/hub_hooks.h"
#include "core/popup_ids.h"
#include "core/progress.h"
#include "core/timer_slots.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "events/event_registry.h"
#include "tournament/tournament_ranking.h"
#include "tournament/tournament_state.h"

bool tournamentListed() {
    if (!isSignIn || getReachTruck() < kTournamentReachTruck) return false;
    if (hasPendingTournamentPrizes() || tournamentSeasonEndDue()) return true;
    if (GetUserTRMReach() < 1 && !isEventActive(events::kTournament, false)) return false;
    const int day = engine::localTime(engine::wallTime()).tm_mday;
    if (day < 1 || day > kTournamentLastOpenDay) return false;
    shortTRMMAP();
    return true;
}

std::pair<int, std::string> tournamentEntryChoice(bool hintAccepted) {
    if (!isSignIn) return {0, "Please sign in to participate in tournament."};
    if (!demoClass::CheckInternetConnection())
        return {0, "Please Check Your Internet Connection And Try Again..!"};
    if (!hintAccepted) return {0, ""};
    const bool pending = hasPendingTournamentPrizes();
    // A save of an older build may hold prizes whose season end was never
    // recorded: that end waits for the records, so the season is not paid again.
    if (pending && tournamentSeasonEndRecorded())
        return {popupTag(PopupId::TournamentChampion), ""};
    if (!LBUserDetailsNew.count(UserID)) {
        // Asks for the records, so that a later tap finds them.
        hubHooks().lbSetBothListener();
        return {0, "Please sync your leaderboard progress properly!"};
    }
    checkTournamentWindow();
    // An ended season whose write never reached the record: sent again, and
    // the player waits for the record rather than seeing last month's board.
    if (resendTournamentSeasonEnd()) return {0, "Please sync your leaderboard progress properly!"};
    shortTRMMAP();
    if (pending) {
        if (tournamentSeasonEndDue()) completeTournament();
        return {popupTag(PopupId::TournamentChampion), ""};
    }
    if (IsTournamentCompleted && UserTRMRank >= 1 && UserTRMRank <= 6 && GetUserTRMRunning() > 0) {
        // The prizes are kept with the season's end, before the popup shows them.
        completeTournament();
        return {popupTag(PopupId::TournamentChampion), ""};
    }
    if (GetUserTRMRunning() < 1 && WhichTournamentReach < 1 && getTimerStatus(kSlotTournament)) {
        // A record made after the window opened: league 1, as for any new player.
        activateTournament();
        WhichTournamentReach = 1;
    }
    if (GetUserTRMRunning() < 1) {
        if (getTimerStatus(kSlotTournament) && WhichTournamentReach >= 1 &&
            WhichTournamentReach <= kLeagueCount)
            return {popupTag(PopupId::TournamentStart), ""};
        return {0, "Tournament is finished try again next time."};
    }
    return {popupTag(PopupId::TournamentLeaderboard), ""};
}
