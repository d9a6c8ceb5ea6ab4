#include "online/online_hooks.h"

#include "core/hooks.h"
#include "engine/log.h"

namespace {
OnlineHooks makeDefaults() {
    OnlineHooks h;
    h.restartAtSplash = [] { engine::log("Online: no splash to restart at yet"); };
    return h;
}
}  // namespace

OnlineHooks& onlineHooks() { return hooksOf<OnlineHooks, makeDefaults>(); }

void resetOnlineHooks() { resetHooksOf<OnlineHooks, makeDefaults>(); }
