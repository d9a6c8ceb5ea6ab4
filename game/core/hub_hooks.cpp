#include "core/hub_hooks.h"

#include <array>

#include "core/hooks.h"
#include "core/hub_keys.h"
#include "core/store.h"
#include "engine/log.h"

namespace {

bool miniGameHintRunning = false;

// The truck from which each event 1..9 opens.
constexpr std::array<int, 9> kEventUnlockTruck = {4, 5, 3, 3, 3, 6, 7, 8, 9};

engine::Node* none(const char* what) {
    engine::log("Hub: %s not available yet", what);
    return nullptr;
}

HubHooks makeDefaults() {
    HubHooks s;
    s.createNewDailyChallange = [] { engine::log("Hub: daily reset not available yet"); };
    s.isDailyChallangeComplete = [] { return false; };
    s.createSupportScreen = [] { return none("support screen"); };
    s.createExitGame = [] { return none("quit confirmation"); };
    s.setEventActive = [](int event, bool on) { store::setBool(keys::eventActivated(event), on); };
    s.isEventActive = [](int event, bool) { return store::getBool(keys::eventActivated(event)); };
    s.getEventUnlockTruckNum = [](int event) {
        return event >= 1 && event <= 9 ? kEventUnlockTruck[event - 1] : 3;
    };
    s.getCompleteRewardLevel = [] { return store::getInt(keys::kMiniGameRewardLevels); };
    s.setMiniGameHintRunning = [](bool on) { miniGameHintRunning = on; };
    s.isMiniGameHintRunning = [] { return miniGameHintRunning; };
    s.whichTournamentReach = [] { return 0; };
    s.whichTournamentStarted = [] { return 0; };
    s.createEventList = [] { return none("event list"); };
    s.showCollectBTNForHint = [](engine::Node*) {};
    s.getTruckDocName = [](int truck) { return keys::truckDoc(truck); };
    s.getTruckData = [](int truck) {
        engine::log("Hub: cloud document of truck %d not available yet", truck);
    };
    s.lbSetBothListener = [] { engine::log("Hub: leaderboard listeners not available yet"); };
    s.lbChatReadAllHeartReqest = [] { engine::log("Hub: heart requests not available yet"); };
    s.checkMailBox = [] {};
    s.createSyncProgress = [] { return none("sync overlay"); };
    s.createTeamLoading = [] { return none("team spinner"); };
    s.createShortOnDiamond = [] { return none("free diamonds offer"); };
    return s;
}

}  // namespace

HubHooks& hubHooks() { return hooksOf<HubHooks, makeDefaults>(); }

void resetHubHooks() {
    miniGameHintRunning = false;
    resetHooksOf<HubHooks, makeDefaults>();
}
