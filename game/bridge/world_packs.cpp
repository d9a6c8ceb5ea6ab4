#include "bridge/world_packs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "bridge/bridge_globals.h"
#include "bridge/system_ui.h"
#include "core/globals.h"
#include "core/store_keys.h"
#include "engine/archive.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"

namespace bridge {
namespace {

engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

// The folder a pack is unpacked into before anything moves into place.
constexpr const char* kStagingFolder = ".pack-staging";

bool isDownloadable(std::size_t index) {
    return index < TruckNumberDownloadable.size() && TruckNumberDownloadable[index] == 1;
}

}  // namespace

std::string packFileName(int world) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "QorWorld%d.zip", world);
    return buf;
}

std::string worldMarkKey(int world) { return keys::worldPackDownloaded(world); }

int packWorldOf(const std::string& fileName) {
    for (std::size_t i = 0; i < WorldSequence.size(); ++i)
        if (isDownloadable(i) && fileName == packFileName(WorldSequence[i]))
            return WorldSequence[i];
    return 0;
}

bool isWorldPackPresent(std::size_t index) {
    if (index >= WorldSequence.size() || !isDownloadable(index)) return true;
    const int world = WorldSequence[index];
    return store()->getBoolForKey(worldMarkKey(world)) ||
           store()->getBoolForKey(packFileName(world));
}

bool isSafeArchiveName(const std::string& name) {
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
    return !engine::safeJoin("/writable", name).empty();
}

std::string packTargetPath(const std::string& name) {
    if (!isSafeArchiveName(name)) return "";
    return engine::safeJoinForWrite(engine::FileUtils::getInstance()->getWritablePath(), name);
}

bool installPack(int world) {
    const std::string name = packFileName(world);
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    const std::string archive = packTargetPath(name);
    std::error_code ec;
    if (archive.empty() || !std::filesystem::is_regular_file(archive, ec)) {
        engine::log("World pack %s is not in the writable path; not marked", name.c_str());
        return false;
    }
    engine::ArchiveLimits limits;
    const std::string storeFile = std::filesystem::path(store()->path()).filename().string();
    limits.protectedNames = {storeFile, storeFile + "-journal", storeFile + "-wal",
                             storeFile + "-shm", kStagingFolder};
    limits.picturesMustDecode = true;
    const engine::ArchiveResult result =
        engine::extractArchive(archive, writable, writable + kStagingFolder, limits);
    if (!result.ok) {
        // The refused archive goes, so only a fresh download brings the pack.
        std::filesystem::remove(archive, ec);
        engine::log("World pack %s refused: %s; it is fetched again on the next download",
                    name.c_str(), result.error.c_str());
        return false;
    }
    engine::log("%s ==> Downloaded (%zu files)", name.c_str(), result.files.size());
    store()->setBoolForKey(name, true);
    store()->setBoolForKey(keys::kFileDownloadSuccess, true);
    return true;
}

int parsePercent(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    long long value = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (end == first) return 0;
    if (ec == std::errc::result_out_of_range) return *first == '-' ? 0 : 100;
    return static_cast<int>(std::clamp<long long>(value, 0, 100));
}

void cancelDownload() {
    isDownloadCancel = true;
    isDownloadStart = false;
    store()->setBoolForKey(keys::kFileDownloadSuccess, false);
}

void failDownload() {
    cancelDownload();
    showNativeMessage(translate("The download could not be completed. Please try again."),
                      "Download");
}

}  // namespace bridge

float getTruckDownloadSize() {
    if (TruckDownloadSize.empty()) {
        TruckDownloadSize = {0.0f, 0.0f, 7.4f, 6.4f, 7.6f, 4.9f, 6.2f, 5.1f, 7.4f, 5.8f};
    }
    float total = 0;
    for (std::size_t i = 0; i < TruckDownloadSize.size() && i < WorldSequence.size(); ++i)
        if (!bridge::isWorldPackPresent(i)) total += TruckDownloadSize[i];
    return total;
}
