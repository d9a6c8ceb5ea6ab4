/*
 * Makes the event games reachable by name and by hook. Their popups are registered as factories
 * under string keys, and the tables of the hub, the result screen and the event list are filled
 * with small lambdas that forward to the games' own functions. A popup is created when its factory
 * runs, not at registration.
 */
#include "minigames/minigames_content.h"

#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "core/timer_slots.h"
#include "engine/random.h"
#include "events/event_registry.h"
#include "level/results/result_hooks.h"
#include "minigames/minigame_progress.h"
#include "minigames/minigame_start_popup.h"
#include "minigames/pick_plate_play_area.h"
#include "minigames/pick_plate_start_popup.h"
#include "minigames/pick_plate_state.h"
#include "minigames/roll_dice_board.h"
#include "minigames/roll_dice_start_popup.h"
#include "minigames/roll_dice_state.h"

namespace {

// The lambda needs no capture, since T alone says what to create.
template <class T>
PopupClass built() {
    return {[]() -> engine::Node* { return T::create(); }, {}};
}

}  // namespace

void registerMiniGamesContent() {
    registerPopupClass("MiniGame_StartPopup", built<MiniGame_StartPopup>());
    registerPopupClass("PickPlate_StartPopup", built<PickPlate_StartPopup>());
    registerPopupClass("PickPlate_PAPopup", built<PickPlate_PAPopup>());
    registerPopupClass("RollDiceStartPopup", built<RollDiceStartPopup>());
    registerPopupClass("RollDicePAPopup", built<RollDicePAPopup>());
    // Held by reference because the hooks must land in the shared table; a copy would vanish when
    // this function returns.
    HubHooks& hub = hubHooks();
    hub.getCompleteRewardLevel = [] { return getCompleteRewardLevel(); };
    hub.setMiniGameHintRunning = [](bool on) { isMiniGameHintRunning = on; };
    hub.isMiniGameHintRunning = [] { return isMiniGameHintRunning; };
    resultHooks().rollDiceTokens = [] { RD_SetEarnToken(engine::Random::get().uniformInt(1, 3)); };
    events::EventOpeners& openers = events::eventOpeners();
    openers.activateRDEvent = [] { activateRDEvent(); };
    openers.activatePPEvent = [] { activatePPEvent(); };
    // A token count equal to the price of a roll is enough, but the timer slot must agree as well.
    openers.rollDiceRewardWaiting = [] {
        return RD_GetEarnToken() >= kRollDiceRollPrice && getTimerStatus(kSlotRollDice);
    };
}
