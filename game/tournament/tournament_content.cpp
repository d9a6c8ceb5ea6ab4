/*
 * Connects the tournament to the popup dispatcher, the hub, the level results, the event openers
 * and the record hooks. It runs no tournament logic itself: it stores small functions that the
 * other parts call later, and those forward to the tournament's own functions and globals.
 */
#include "tournament/tournament_content.h"

#include "bridge/record_hooks.h"
#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "events/event_registry.h"
#include "level/results/result_hooks.h"
#include "tournament/tournament_entry.h"
#include "tournament/tournament_ranking.h"
#include "tournament/tournament_state.h"
#include "tournament/trm_champion_popup.h"
#include "tournament/trm_leaderboard.h"
#include "tournament/trm_start_popup.h"

namespace {

// The popup is created when the stored function is called, not at registration.
template <class T>
PopupClass built() {
    return {[]() -> engine::Node* { return T::create(); }, {}};
}

}  // namespace

void registerTournamentContent() {
    registerPopupClass("TRM_StartPopup", built<TRM_StartPopup>());
    registerPopupClass("TRM_Leaderboard", built<TRM_Leaderboard>());
    registerPopupClass("TRM_ChampionPopup", built<TRM_ChampionPopup>());
    HubHooks& hub = hubHooks();
    // The global is read at each call, so the hub gets its current value and not the one at
    // registration.
    hub.whichTournamentReach = [] { return WhichTournamentReach; };
    hub.whichTournamentStarted = [] { return WhichTournamentStarted; };
    resultHooks().tournamentScore = [](int league, int score) { INCTRMScore(league, score); };
    events::EventOpeners& openers = events::eventOpeners();
    openers.activateTournament = [] { activateTournament(); };
    openers.tournamentListed = [] { return tournamentListed(); };
    openers.tournamentEntry = [](bool hintAccepted) { return tournamentEntryChoice(hintAccepted); };
    openers.tournamentRewardWaiting = [] { return leagueOneGiftDue(); };
    // An ended season's write refused earlier goes again once the records are in.
    bridge::recordHooks().ownRecordRead = [] { resendTournamentSeasonEnd(); };
    // The stored rank counts only while a tournament is running; otherwise 0 is returned, even if
    // UserTRMRank still holds an older number.
    openers.tournamentRank = [] { return GetUserTRMRunning() > 0 ? UserTRMRank : 0; };
}
