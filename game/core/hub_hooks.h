#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class Node;
}

// What start-up, the title and the hub bar ask of subsystems that come after
// them (online services, shop, rewards, events, event games, teams). Each of
// those installs its own bodies at start-up; the defaults keep the stored
// state those subsystems read, and the others do nothing (core/hooks.h).
struct HubHooks {
    // --- Rewards and small popups ------------------------------------------
    // The daily reset run at every start.
    std::function<void()> createNewDailyChallange;
    std::function<bool()> isDailyChallangeComplete;
    // Title screen popups (support z 100, quit confirmation z 1000 tag 2020).
    std::function<engine::Node*()> createSupportScreen;
    std::function<engine::Node*()> createExitGame;

    // --- Events and event games ---------------------------------------------
    // Default: the stored bool "IsEvent%d_Activated" (flushed on write).
    std::function<void(int event, bool on)> setEventActive;
    std::function<bool(int event, bool withTimer)> isEventActive;
    std::function<int(int event)> getEventUnlockTruckNum;
    // Default: the stored int "MiniGame_CompleteRewardLevels".
    std::function<int()> getCompleteRewardLevel;
    std::function<void(bool)> setMiniGameHintRunning;
    std::function<bool()> isMiniGameHintRunning;
    std::function<int()> whichTournamentReach;
    std::function<int()> whichTournamentStarted;
    // The hub's event list (added at z 10 named "AllEventScroll"); null none.
    std::function<engine::Node*()> createEventList;
    // The delivery-box popup's first collect button, shown for the tour.
    std::function<void(engine::Node* popup)> showCollectBTNForHint;

    // --- Online services and teams -------------------------------------------
    std::function<std::string(int truck)> getTruckDocName;
    std::function<void(int truck)> getTruckData;
    std::function<void()> lbSetBothListener;
    std::function<void()> lbChatReadAllHeartReqest;
    std::function<void()> checkMailBox;
    // The cloud sync overlay (z 100000, tag 1238); null none.
    std::function<engine::Node*()> createSyncProgress;
    // The team screen's modal spinner (z 1000, tag 524685); null none.
    std::function<engine::Node*()> createTeamLoading;

    // --- Shop ------------------------------------------------------------------
    // The free-diamonds-for-a-video offer (z 10000); null none.
    std::function<engine::Node*()> createShortOnDiamond;
    // Loads up to so many more of the shop screen's loose pictures; true once
    // all are in.
    std::function<bool(std::size_t count)> preloadShopPictures;
};

HubHooks& hubHooks();
void resetHubHooks();
