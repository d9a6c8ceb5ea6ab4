#include "bridge/world_packs.h"

#include <cstdio>

#include "core/globals.h"
#include "core/store_keys.h"
#include "engine/file_utils.h"
#include "engine/settings_store.h"

namespace bridge {

std::string packFileName(int world) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "QorWorld%d.zip", world);
    return buf;
}

std::string worldMarkKey(int world) { return keys::worldPackDownloaded(world); }

bool isSafeArchiveName(const std::string& name) {
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
    return !engine::safeJoin("/writable", name).empty();
}

std::string packTargetPath(const std::string& name) {
    if (!isSafeArchiveName(name)) return "";
    return engine::safeJoinForWrite(engine::FileUtils::getInstance()->getWritablePath(), name);
}

}  // namespace bridge

float getTruckDownloadSize() {
    if (TruckDownloadSize.empty()) {
        TruckDownloadSize = {0.0f, 0.0f, 7.4f, 6.4f, 7.6f, 4.9f, 6.2f, 5.1f, 7.4f, 5.8f};
    }
    auto* store = engine::SettingsStore::getInstance();
    float total = 0;
    for (std::size_t i = 0; i < TruckDownloadSize.size(); ++i) {
        if (i >= WorldSequence.size() || i >= TruckNumberDownloadable.size()) break;
        if (TruckNumberDownloadable[i] != 1) continue;
        if (store->getBoolForKey(bridge::worldMarkKey(WorldSequence[i]))) continue;
        total += TruckDownloadSize[i];
    }
    return total;
}
