#include "core/cloud_save_hooks.h"

#include "core/hooks.h"
#include "engine/log.h"

namespace {
CloudSaveHooks makeDefaults() {
    CloudSaveHooks h;
    h.countSpending = [](const char* balance, int64_t spent) {
        engine::log("Cloud: %lld of %s not counted, no cloud save yet",
                    static_cast<long long>(spent), balance);
    };
    h.saveGlobalData = [] { engine::log("Cloud: no cloud save yet, GlobalData not written"); };
    return h;
}
}  // namespace

CloudSaveHooks& cloudSaveHooks() { return hooksOf<CloudSaveHooks, makeDefaults>(); }

void resetCloudSaveHooks() { resetHooksOf<CloudSaveHooks, makeDefaults>(); }
