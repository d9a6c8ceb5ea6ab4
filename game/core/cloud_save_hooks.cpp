/*
 * Serves the CloudSaveHooks table, whose two entries start out through unset, and hands kReset the
 * function that brings those defaults back.
 */
#include "core/cloud_save_hooks.h"

#include "core/game_state.h"
#include "core/hooks.h"

namespace {
CloudSaveHooks makeDefaults() {
    CloudSaveHooks h;
    unset(h.countSpending);
    unset(h.saveGlobalData);
    return h;
}
}  // namespace

CloudSaveHooks& cloudSaveHooks() { return hooksOf<CloudSaveHooks, makeDefaults>(); }

void resetCloudSaveHooks() { resetHooksOf<CloudSaveHooks, makeDefaults>(); }

namespace {
const StateReset kReset(&resetCloudSaveHooks);
}  // namespace
