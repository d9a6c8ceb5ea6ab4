#include "online/data_save.h"

#include "core/globals.h"
#include "engine/log.h"
#include "engine/settings_store.h"

// Placeholder until the online services land: keeps the signed-in and
// read-once conditions and logs where the host call will go.
void DataSave::SaveGlobalData() {
    if (!isSignIn) return;
    if (!getGlobalDataOnce) {
        getGlobalData();
        return;
    }
    // The document mirrors the saved state: commit the frame's changes first.
    engine::SettingsStore::getInstance()->flush();
    engine::log("Save Global Data===>");
}

void DataSave::getGlobalData() {
    if (!isSignIn) return;
    engine::log("DataSave::getGlobalData: cloud read not wired yet");
}
