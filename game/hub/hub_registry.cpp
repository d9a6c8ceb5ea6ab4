/*
 * Connects the hub's classes to the hook tables through which the world maps, the level select and
 * the online code reach them. Those callers hold the hub bar as a plain engine::Node, and the
 * hooks that drive it cast the node back to UI_TopPanel first. A hook set here works only after
 * its install or register function has run.
 */
#include "hub/hub_registry.h"

#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "engine/director.h"
#include "hub/splash_screen.h"
#include "hub/sync_progress.h"
#include "hub/ui_top_panel.h"
#include "hub/update_app_popup.h"
#include "levelselect/level_select_hooks.h"
#include "online/online_hooks.h"
#include "worldmap/map_hooks.h"

namespace {

// Null for a null node or one of another class, which is why the hooks test the result before
// using it.
UI_TopPanel* asHubBar(engine::Node* node) { return dynamic_cast<UI_TopPanel*>(node); }

}  // namespace

void registerHubPopups() {
    registerPopupClass("UpdateAppPopup",
                       {[]() -> engine::Node* { return UpdateAppPopup::create(); }, {}});
    hubHooks().createSyncProgress = []() -> engine::Node* { return SyncProgress::create(); };
}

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
        // A node that is not a hub bar counts as not busy.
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

void installRestart() {
    // The splash scene is created when the restart is asked for, not when the hook is installed.
    onlineHooks().restartAtSplash = [] {
        engine::Director::getInstance()->replaceScene(SplashScreen::createScene());
    };
}
