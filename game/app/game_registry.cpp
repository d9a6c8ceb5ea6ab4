/*
 * Calls the registration function of each subsystem in one fixed sequence, and itself registers
 * three popup classes under string names. A popup class here is a pair of functions: the first
 * creates the node, the second sets it up from the arguments and may be left empty.
 */
#include "app/game_registry.h"

#include "bridge/qor_internet_error.h"
#include "core/aleart_msg_common.h"
#include "core/popup_dispatcher.h"
#include "downloads/download_registry.h"
#include "events/events_content.h"
#include "hub/hub_registry.h"
#include "level/results/results_registry.h"
#include "minigames/minigames_content.h"
#include "online/cloud_account.h"
#include "popups/popups_registry.h"
#include "shop/shop_registry.h"
#include "teams/teams_registry.h"
#include "tournament/tournament_content.h"
#include "trucks/built_trucks.h"
#include "worldmap/world_popup.h"

namespace {

// For popups without a set-up step; T needs a static create() whose result converts to
// engine::Node*.
template <class T>
PopupClass built() {
    return {[]() -> engine::Node* { return T::create(); }, {}};
}

// The popup classes of the shared services, the host bridge and the maps,
// which have no registration of their own.
void registerExistingPopups() {
    registerPopupClass("AleartMsgCommon",
                       {[]() -> engine::Node* { return AleartMsgCommon::create(); },
                        [](engine::Node* popup, const PopupArgs& args) {
                            // The downcast holds because the create function paired with it makes
                            // an AleartMsgCommon.
                            static_cast<AleartMsgCommon*>(popup)->SetTextName(args.text, false, 0);
                        }});
    // The string is the lookup name and is not derived from the type, so the two are kept in step
    // by hand.
    registerPopupClass("QorInternetError", built<QorInternetError>());
    registerPopupClass("WorldPopup", built<WorldPopup>());
}

}  // namespace

void registerGameContent() {
    registerBuiltTrucks();
    installHubBar();
    registerHubPopups();
    installRestart();
    registerResultsPopups();
    registerExistingPopups();
    registerOnlineContent();
    registerPackDownloads();
    registerRewardPopups();
    registerShopContent();
    registerEventsContent();
    registerTeamsContent();
    registerTournamentContent();
    registerMiniGamesContent();
}
