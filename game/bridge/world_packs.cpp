/*
 * Takes a delivered world archive from the writable path to unpacked art and settles the
 * download's state on the way. installPack checks the file and starts the work on another thread;
 * finishInstall gets the outcome on the game thread and sets the store keys. The record returned
 * by installs() joins the two: it holds the worlds in work and the counters by which a late
 * outcome is recognised. The queue calls and cancelDownload change the same record, so a download
 * can be ended by endDownloadQueue, by a cancel or by the last unpack.
 */
#include "bridge/world_packs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <set>

#include "bridge/bridge_globals.h"
#include "bridge/system_ui.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/store_keys.h"
#include "engine/archive.h"
#include "engine/file_utils.h"
#include "engine/host_calls.h"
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
    // The host's name is compared with names built here instead of being parsed, so QorWorld03.zip
    // doesn't pass for world 3.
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
    // A std::string can carry a NUL, at which C file calls would end the name, so the name checked
    // and the file opened could differ.
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
    return !engine::safeJoin("/writable", name).empty();
}

std::string packTargetPath(const std::string& name) {
    if (!isSafeArchiveName(name)) return "";
    return engine::safeJoinForWrite(engine::FileUtils::getInstance()->getWritablePath(), name);
}

namespace {

// The worlds whose delivered pack is being unpacked, whether the host's
// queue ended meanwhile, and how many cancels came so far: an unpack that a
// cancel overtook is no success. A reset of the game's state starts a new
// round, whose outcomes only count. Game thread.
struct Installs {
    std::set<int> worlds;
    bool queueEnded = false;
    unsigned cancels = 0;
    unsigned round = 0;
};

Installs& installs() {
    static Installs state;
    return state;
}

// The new value is built in full before it is assigned, so round is read from the old state: 4
// becomes 5 while the rest is cleared.
void resetInstalls() { installs() = {{}, false, 0, installs().round + 1}; }

const StateReset kReset(&resetInstalls);

// The unpacking's outcome, back on the game thread: only a pack put in place
// sets its key, and "isFileDownloadSuccess" unless the download was cancelled
// meanwhile; a refused one fails the download with a message.
void finishInstall(int world, unsigned round, unsigned cancelsBefore,
                   const engine::ArchiveResult& result) {
    const std::string name = packFileName(world);
    // Comes before the erase: after a reset the same world may be in work again, and the old
    // outcome would take the new round's entry out of the set.
    if (round != installs().round) {
        engine::log(
            "World pack %s: the unpacking was begun before the game's state was reset; "
            "its outcome is dropped",
            name.c_str());
        return;
    }
    installs().worlds.erase(world);
    // Ends the download that endDownloadQueue had to leave open, once the last world is out of the
    // set.
    if (installs().worlds.empty() && installs().queueEnded) {
        installs().queueEnded = false;
        isDownloadStart = false;
    }
    if (!result.ok) {
        engine::log("World pack %s refused: %s; it is fetched again on the next download",
                    name.c_str(), result.error.c_str());
        // This also raises the cancel count, so other packs still being unpacked get their key but
        // no success mark.
        failDownload();
        return;
    }
    engine::log("%s ==> Downloaded (%zu files)", name.c_str(), result.files.size());
    store()->setBoolForKey(name, true);
    // A count shows a cancel even if another download has begun since: 2 at the start and 3 now
    // means a cancel came in between.
    if (installs().cancels != cancelsBefore) {
        engine::log("World pack %s unpacked after the download was cancelled; not a success",
                    name.c_str());
        return;
    }
    store()->setBoolForKey(keys::kFileDownloadSuccess, true);
}

}  // namespace

void installPack(int world) {
    const std::string name = packFileName(world);
    if (installs().worlds.count(world)) {
        engine::log("World pack %s is being unpacked already; the report is ignored", name.c_str());
        return;
    }
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    const std::string archive = packTargetPath(name);
    std::error_code ec;
    if (archive.empty() || !std::filesystem::is_regular_file(archive, ec)) {
        engine::log("World pack %s is not in the writable path; not marked", name.c_str());
        failDownload();
        return;
    }
    engine::ArchiveLimits limits;
    const std::string storeFile = std::filesystem::path(store()->path()).filename().string();
    // The store's file, the side files SQLite keeps next to it and the staging folder are names
    // that archive entries are not to claim.
    limits.protectedNames = {storeFile, storeFile + "-journal", storeFile + "-wal",
                             storeFile + "-shm", kStagingFolder};
    limits.picturesMustDecode = true;
    // Entered before the work is handed over, so a second report arriving meanwhile is turned away
    // at the top.
    installs().worlds.insert(world);
    // Reading, checking and decoding every entry takes longer than a frame:
    // it runs on the host's thread, and only the outcome comes back.
    engine::HostCalls::get().runOffGameThread(
        [world, archive, writable, limits, round = installs().round, cancels = installs().cancels] {
            engine::ArchiveResult result =
                engine::extractArchive(archive, writable, writable + kStagingFolder, limits);
            // The refused archive goes, so only a fresh download brings the pack.
            std::error_code removed;
            if (!result.ok) std::filesystem::remove(archive, removed);
            return [world, round, cancels, result = std::move(result)] {
                finishInstall(world, round, cancels, result);
            };
        });
}

bool isWorldPackInstalling(std::size_t index) {
    return index < WorldSequence.size() && installs().worlds.count(WorldSequence[index]) > 0;
}

bool isDownloadUnderWay() { return isDownloadStart || !installs().worlds.empty(); }

int parsePercent(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    long long value = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    // from_chars takes neither leading spaces nor a plus sign, hence the two skips. " +42%" gives
    // 42, "7.9" gives 7 and "-5" is held to 0.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (end == first) return 0;
    // On overflow value keeps its 0, so without this line a huge number would read as 0 and not
    // 100.
    if (ec == std::errc::result_out_of_range) return *first == '-' ? 0 : 100;
    return static_cast<int>(std::clamp<long long>(value, 0, 100));
}

void startDownloadQueue() { installs().queueEnded = false; }

void endDownloadQueue() {
    if (installs().worlds.empty())
        isDownloadStart = false;
    else
        installs().queueEnded = true;
}

void cancelDownload() {
    // The worlds in work stay in the set: their unpacking runs on, and isDownloadUnderWay remains
    // true until it ends.
    ++installs().cancels;
    installs().queueEnded = false;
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
    // With just indexes 2 and 5 still to fetch, the sum is 7.4 + 4.9 = 12.3. Both bounds are
    // tested because the two tables may differ in length.
    for (std::size_t i = 0; i < TruckDownloadSize.size() && i < WorldSequence.size(); ++i)
        if (!bridge::isWorldPackPresent(i) && !bridge::isWorldPackInstalling(i))
            total += TruckDownloadSize[i];
    return total;
}
