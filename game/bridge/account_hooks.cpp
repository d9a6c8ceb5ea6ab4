/*
 * Gives access to the shared account hooks and registers their reset with the game's state reset
 * during static initialisation.
 */
#include "bridge/account_hooks.h"

#include "core/game_state.h"
#include "core/hooks.h"

namespace bridge {

AccountHooks& accountHooks() { return hooksOf<AccountHooks, emptyHooks<AccountHooks>>(); }

void resetAccountHooks() { resetHooksOf<AccountHooks, emptyHooks<AccountHooks>>(); }

namespace {
const StateReset kReset(&resetAccountHooks);
}  // namespace

}  // namespace bridge
