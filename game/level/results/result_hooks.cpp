/*
 * Holds the hooks a won level calls. Access and reset share makeDefaults, so both give the same
 * starting set, with every hook uninstalled.
 */
#include "level/results/result_hooks.h"

#include "core/game_state.h"
#include "core/hooks.h"

namespace {

// A hook added to ResultHooks needs its own unset line here.
ResultHooks makeDefaults() {
    ResultHooks h;
    unset(h.deliveryBoxTickets);
    unset(h.signatureDishIngredient);
    unset(h.birthdayScore);
    unset(h.candyItems);
    unset(h.tournamentScore);
    unset(h.rollDiceTokens);
    unset(h.saveTruckData);
    unset(h.updateLeaderboardUser);
    return h;
}

}  // namespace

ResultHooks& resultHooks() { return hooksOf<ResultHooks, makeDefaults>(); }

void resetResultHooks() { resetHooksOf<ResultHooks, makeDefaults>(); }

namespace {
const StateReset kReset(&resetResultHooks);
}  // namespace
