/*
 * Gives the hooks one accessor and one reset, both built on makeDefaults, and registers that reset
 * through a StateReset object.
 */
#include "online/online_hooks.h"

#include "core/game_state.h"
#include "core/hooks.h"

namespace {
OnlineHooks makeDefaults() {
    OnlineHooks h;
    unset(h.restartAtSplash);
    return h;
}
}  // namespace

OnlineHooks& onlineHooks() { return hooksOf<OnlineHooks, makeDefaults>(); }

void resetOnlineHooks() { resetHooksOf<OnlineHooks, makeDefaults>(); }

namespace {
const StateReset kReset(&resetOnlineHooks);
}  // namespace
