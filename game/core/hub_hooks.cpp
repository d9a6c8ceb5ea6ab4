/*
 * Holds the one set of hooks that start-up, the title and the hub bar call, filled with defaults
 * on the first hubHooks() call. Defaults with a body read or write the settings store, compute an
 * answer or use the flag below; the others do nothing until an owner installs a body over them. A
 * reset swaps the whole set for fresh defaults, so bodies installed earlier are gone and must be
 * installed again.
 */
#include "core/hub_hooks.h"

#include <array>

#include "core/game_state.h"
#include "core/hooks.h"
#include "core/hub_keys.h"
#include "core/store.h"

namespace {

// Kept in memory only, outside HubHooks, because the two default lambdas that use it capture
// nothing.
bool miniGameHintRunning = false;

// The truck from which each event 1..9 opens.
constexpr std::array<int, 9> kEventUnlockTruck = {4, 5, 3, 3, 3, 6, 7, 8, 9};

// Each field needs a line here: calling an empty std::function throws, while one passed through
// unset() answers an empty value.
HubHooks makeDefaults() {
    HubHooks s;
    unset(s.createNewDailyChallange);
    unset(s.isDailyChallangeComplete);
    unset(s.createSupportScreen);
    unset(s.createExitGame);
    s.setEventActive = [](int event, bool on) { store::setBool(keys::eventActivated(event), on); };
    s.isEventActive = [](int event, bool) { return store::getBool(keys::eventActivated(event)); };
    // Event 1 reads entry 0 and opens from truck 4; an event outside 1 to 9, such as 0 or 10,
    // answers 3 without touching the table.
    s.getEventUnlockTruckNum = [](int event) {
        return event >= 1 && event <= 9 ? kEventUnlockTruck[event - 1] : 3;
    };
    s.getCompleteRewardLevel = [] { return store::getInt(keys::kMiniGameRewardLevels); };
    s.setMiniGameHintRunning = [](bool on) { miniGameHintRunning = on; };
    s.isMiniGameHintRunning = [] { return miniGameHintRunning; };
    unset(s.whichTournamentReach);
    unset(s.whichTournamentStarted);
    unset(s.createEventList);
    unset(s.showCollectBTNForHint);
    s.getTruckDocName = [](int truck) { return keys::truckDoc(truck); };
    unset(s.getTruckData);
    unset(s.lbSetBothListener);
    unset(s.lbChatReadAllHeartReqest);
    unset(s.checkMailBox);
    unset(s.createSyncProgress);
    unset(s.createTeamLoading);
    unset(s.createShortOnDiamond);
    unset(s.preloadShopPictures);
    return s;
}

}  // namespace

HubHooks& hubHooks() { return hooksOf<HubHooks, makeDefaults>(); }

// The flag is cleared by hand, since replacing the hooks does not reach it.
void resetHubHooks() {
    miniGameHintRunning = false;
    resetHooksOf<HubHooks, makeDefaults>();
}

namespace {
const StateReset kReset(&resetHubHooks);
}  // namespace
