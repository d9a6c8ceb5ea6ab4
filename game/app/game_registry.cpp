#include "app/game_registry.h"

#include "bridge/qor_internet_error.h"
#include "core/aleart_msg_common.h"
#include "core/popup_dispatcher.h"
#include "downloads/download_registry.h"
#include "events/events_content.h"
#include "hub/ui_top_panel.h"
#include "hub/update_app_popup.h"
#include "level/results/results_registry.h"
#include "levelselect/level_select_hooks.h"
#include "minigames/minigames_content.h"
#include "online/cloud_account.h"
#include "popups/popups_registry.h"
#include "shop/shop_registry.h"
#include "teams/teams_registry.h"
#include "tournament/tournament_content.h"
#include "trucks/built_trucks.h"
#include "worldmap/map_hooks.h"
#include "worldmap/world_popup.h"

namespace {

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
                            static_cast<AleartMsgCommon*>(popup)->SetTextName(args.text, false, 0);
                        }});
    registerPopupClass("QorInternetError", built<QorInternetError>());
    registerPopupClass("WorldPopup", built<WorldPopup>());
}

UI_TopPanel* asHubBar(engine::Node* node) { return dynamic_cast<UI_TopPanel*>(node); }

}  // namespace

void registerHubPopups() { registerPopupClass("UpdateAppPopup", built<UpdateAppPopup>()); }

void installHubBar() {
    MapHooks& map = mapHooks();
    map.createHubBar = []() -> engine::Node* { return UI_TopPanel::create(); };
    map.openPopup = [](engine::Node* hub, PopupId id, int truck, const std::string& text,
                       bool flag) {
        if (UI_TopPanel* bar = asHubBar(hub)) bar->OpenPopup(id, truck, text, flag);
    };
    map.openTruck = [](engine::Node* hub, int truck) {
        if (UI_TopPanel* bar = asHubBar(hub)) bar->OpenTruck(truck);
    };
    map.hubBusy = [](engine::Node* hub) {
        UI_TopPanel* bar = asHubBar(hub);
        return bar && bar->isBusy();
    };
    map.unlockTruckTimeActivateMiniGamme = [](engine::Node* hub) {
        if (UI_TopPanel* bar = asHubBar(hub)) bar->UnlockTruckTimeActivateMiniGamme();
    };
    LevelSelectHooks& links = levelSelectHooks();
    links.hintCallback = [](engine::Node* hub, int identity) {
        if (UI_TopPanel* bar = asHubBar(hub)) bar->HintCallback(identity);
    };
    links.changeTotalKeyLabel = [](engine::Node* hub) {
        if (UI_TopPanel* bar = asHubBar(hub)) bar->ChangeTotalKeyLabel();
    };
}

void registerGameContent() {
    registerBuiltTrucks();
    installHubBar();
    registerHubPopups();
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
