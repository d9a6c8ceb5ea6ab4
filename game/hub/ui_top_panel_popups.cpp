#include <algorithm>
#include <vector>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/world_packs.h"
#include "core/globals.h"
#include "core/hub_hooks.h"
#include "core/hub_keys.h"
#include "core/key_progress.h"
#include "core/popup_dispatcher.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "core/truck_resources.h"
#include "core/worlds.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/random.h"
#include "hub/ui_top_panel.h"
#include "levelselect/start_screen.h"
#include "worldmap/world_map.h"
#include "worldmap/world_redirect.h"
#include "worldmap/world_table.h"

namespace {

constexpr int kSpinVideoYoungSeconds = 300;

// The overlays in the id range that the clean-up never removes: the hub tour;
// and the loading and sync overlays too, though the table's clean-up names
// only the tour: a popup opened by the hub's own timers under them (the free
// diamonds) would otherwise take away the cover of a world change still to
// come, leaving the old map to taps, or stop a sync before it writes the
// account back.
constexpr int kKeptTags[] = {kHubTourTag, kLoadingOverlayTag, kHubSyncTag};

// Whether the world on screen needs its pack before a truck can open.
bool worldPackMissing() {
    return RunningWorld >= 1 && !bridge::isWorldPackPresent(std::size_t(RunningWorld - 1));
}

// The truck the player is working on: the last unlocked truck of the world,
// scanning back, that has a level whose key is not yet auto-collected; 0 none.
int truckOfTheMoment(int world) {
    const std::vector<int> trucks = getWorldTruckList(world);
    for (auto it = trucks.rbegin(); it != trucks.rend(); ++it) {
        if (getTruckStatus(*it) != 1) continue;
        for (int level = 1; level <= getTruckLevels(*it); ++level)
            if (getLevelKeyAnim(*it, level) <= kKeyCollected) return *it;
    }
    return 0;
}

}  // namespace

void UI_TopPanel::removeOpenPopups() {
    for (int tag = popupTag(kFirstPopupId); tag < popupTag(kLastPopupId); ++tag) {
        if (std::find(std::begin(kKeptTags), std::end(kKeptTags), tag) != std::end(kKeptTags))
            continue;
        std::vector<engine::Node*> open;
        for (engine::Node* child : getChildren())
            if (child->getTag() == tag) open.push_back(child);
        for (engine::Node* child : open) removeChild(child, true);
    }
}

void UI_TopPanel::OpenPopup(PopupId id, int arg, const std::string& text, bool flag) {
    // The open popups go first: the new one is added in this same call.
    removeOpenPopups();
    const PopupRow* row = findPopupRow(id);
    if (!row) return;
    PopupArgs args{arg, text, flag, 0};
    if (row->extra == PopupExtra::FreeDiamonds)
        args.derived = 2 + (engine::Random::get().rand() & 1);
    if (row->extra == PopupExtra::KeysNeeded) args.derived = getRequiredKeyToUnlockTruck(arg) - 1;
    if (addPopup(this, id, args) && row->extra == PopupExtra::CandyZOrder) SetCandyZOrderGlobal();
}

void UI_TopPanel::OpenTruck(int truck) {
    if (worldPackMissing()) {
        if (bridge::isDownloadUnderWay())
            addPopup(this, PopupId::DownloadRunning, {});
        else
            addPopup(this, PopupId::DownloadAsk, {RunningWorld - 1, "", false, 0});
        return;
    }
    selectTruck(truck);
    if (!loadTruckResource(RunningTruck)) return;
    HubHooks& hub = hubHooks();
    if (isSignIn && !store::getBool(hub.getTruckDocName(RunningTruck)))
        hub.getTruckData(RunningTruck);
    // Over the open popups, which stay.
    addPopupTo<StartScreen>(this, kLevelSelectOnHubZ);
}

void UI_TopPanel::autoOpenPopup(float) {
    using namespace engine;
    if (isHintAvailable) return;
    if (!store::getBool(keys::kCheckNewVersion) && !demoClass::isNewVersionOfAppInstalled()) {
        OpenPopup(PopupId::UpdateApp, 0, "", false);
        store::setBool(keys::kCheckNewVersion, true);
        return;
    }
    auto openLater = [this](PopupId id) {
        delayed(
            0.1f, [this, id] { OpenPopup(id, 0, "", false); }, 0.2f);
    };
    if (store::getBool(keys::kWelcomeScreenOpen)) {
        store::setBool(keys::kWelcomeScreenOpen, false);
        openLater(PopupId::WelcomeReward);
        return;
    }
    if (store::getBool(keys::kSpinWheelSecondTime)) {
        if (getTimerStatus(kSlotSpinWheelVideo) &&
            getSavedTimeCommon(kSlotSpinWheelVideo) < kSpinVideoYoungSeconds)
            store::setBool(keys::kSpinWheelSecondTime, false);
        else
            openLater(PopupId::SpinWheel);
        return;
    }
    if (store::getBool(keys::kAutoOpenMiniGame)) {
        hubHooks().setMiniGameHintRunning(false);
        store::setBool(keys::kAutoOpenMiniGame, false);
        openLater(PopupId::MiniGameStart);
        return;
    }
    if (TruckSequence.size() > 1 && getTruckStatus(TruckSequence[1]) == 1) {
        if (WhichLevel > 10 && store::getInt(keys::kPlayedLevelForOffer) > 4) {
            store::setInt(keys::kPlayedLevelForOffer, 0);
            OpenPopup(PopupId::Offer, 0, "", false);
            return;
        }
        if (store::getInt(keys::kPlayedLevelForMystery) > 14) {
            store::setInt(keys::kPlayedLevelForMystery, 0);
            OpenPopup(PopupId::MysteryBox, 0, "", false);
            return;
        }
        if (!store::getBool(keys::kDontAskAgainRateus) && store::getInt(keys::kPlayedLevel) > 7) {
            store::setInt(keys::kPlayedLevel, 0);
            if (!isRateusReview) {
                isRateusReview = true;
                demoClass::InAppReviewOpen();
            } else {
                OpenPopup(PopupId::RateUs, 0, "", false);
            }
            return;
        }
    }

    const int truck = truckOfTheMoment(RunningWorld);
    if (truck == 0) return;
    selectTruck(truck);
    auto* map = dynamic_cast<WorldMap*>(getParent());
    if (!map) return;
    const WorldRow& row = map->row();
    if (row.slotOf(RunningTruck) < 0) return;
    const int world = row.world;
    if (world > 1 && RunningTruck == row.firstTruck() &&
        !store::getBool(keys::worldFirstVisit(world))) {
        store::setBool(keys::worldFirstVisit(world), true);
        const int celebrated = RunningTruck;
        runAction(Sequence::create(
            DelayTime::create(0.85f),
            CallFunc::create([map, celebrated] { map->activeTruckAnimation(celebrated); }),
            DelayTime::create(1.3f),
            CallFunc::create([this, celebrated] { OpenTruck(celebrated); })));
        return;
    }
    OpenTruck(RunningTruck);
}
