#include "online/online_hooks.h"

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
