#include "core/truck_resources.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/sprite_sheets.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/truck_registry.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite_frame.h"

namespace {

// Sprite sheets per truck, from truck 1.
constexpr int kSheetCount[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
static_assert(std::size(kSheetCount) == std::size(kTruckWorlds), "a count for every built truck");

std::vector<std::string> sheetFiles(int truck) {
    std::vector<std::string> files;
    for (int sheet = 1; sheet <= kSheetCount[truck - 1]; ++sheet) {
        files.push_back(keys::format("QorTruck%d_%d.plist", truck, sheet));
        files.push_back(keys::format("QorTruck%d_%d.pvr.ccz", truck, sheet));
    }
    return files;
}

bool fileAvailable(const std::string& name) {
    auto* files = engine::FileUtils::getInstance();
    return files->isFileExist(name) || files->isFileExist(files->getWritablePath() + name);
}

// The first of the truck's sheet files that is not there; "" when all are.
std::string missingSheetFile(int truck) {
    for (const auto& name : sheetFiles(truck))
        if (!fileAvailable(name)) return name;
    return "";
}

bool isSheet(const std::string& name) { return name.find(".plist") != std::string::npos; }

bool knownTruck(int truck) { return truck >= 1 && truck <= kTruckCount; }

// Whether the worker has one of the truck's sheets still to parse.
bool sheetsPreloading(int truck) {
    auto* files = engine::FileUtils::getInstance();
    for (const auto& name : sheetFiles(truck))
        if (isSheet(name) && files->isPlistPreloading(name)) return true;
    return false;
}

// The trucks whose sheets a shop asked for since the last kitchen was made.
std::array<bool, kTruckCount + 1>& askedFor() {
    static std::array<bool, kTruckCount + 1> asked{};
    return asked;
}

// Kitchen scenes made and not yet destroyed, by truck.
std::array<int, kTruckCount + 1>& liveKitchens() {
    static std::array<int, kTruckCount + 1> counts{};
    return counts;
}

// The trucks whose sheets were read or queued since their parses were last
// forgotten: the file cache may hold those.
std::array<bool, kTruckCount + 1>& mayBeCached() {
    static std::array<bool, kTruckCount + 1> cached{};
    return cached;
}

// The last kitchen made, and the plists each truck's kitchens parsed for
// themselves (kitchenPlistParsed).
int& newestKitchen() {
    static int truck = 0;
    return truck;
}
std::array<std::set<std::string>, kTruckCount + 1>& kitchenPlists() {
    static std::array<std::set<std::string>, kTruckCount + 1> files;
    return files;
}

}  // namespace

bool loadTruckResource(int truck) {
    if (!knownTruck(truck)) {
        engine::log("loadTruckResource: no truck %d", truck);
        return false;
    }
    if (store::getBool(keys::resLoaded(truck))) return true;
    if (const std::string missing = missingSheetFile(truck); !missing.empty()) {
        engine::log("loadTruckResource: truck %d misses %s", truck, missing.c_str());
        return false;
    }
    for (const auto& name : sheetFiles(truck))
        if (isSheet(name)) addSpriteFramesFromSheet(name);
    mayBeCached()[truck] = true;
    store::setBool(keys::resLoaded(truck), true);
    return true;
}

bool hasTruckResource(int truck) {
    return knownTruck(truck) &&
           (store::getBool(keys::resLoaded(truck)) || missingSheetFile(truck).empty());
}

void releaseTruckResource(int truck) {
    if (!knownTruck(truck) || !store::getBool(keys::resLoaded(truck))) return;
    auto* cache = engine::SpriteFrameCache::getInstance();
    auto* files = engine::FileUtils::getInstance();
    for (const auto& name : sheetFiles(truck)) {
        if (!isSheet(name)) continue;
        // Loaded from the search paths or from the downloaded packs' folder.
        cache->removeSpriteFramesFromFile(name);
        cache->removeSpriteFramesFromFile(files->getWritablePath() + name);
    }
    store::setBool(keys::resLoaded(truck), false);
}

void truckKitchenMade(int truck) {
    if (!knownTruck(truck)) return;
    ++liveKitchens()[truck];
    newestKitchen() = truck;
    askedFor().fill(false);
}

void kitchenPlistParsed(const std::string& file) {
    if (knownTruck(newestKitchen()) && liveKitchens()[newestKitchen()] > 0)
        kitchenPlists()[newestKitchen()].insert(file);
}

void truckKitchenDestroyed(int truck) {
    if (knownTruck(truck) && liveKitchens()[truck] > 0) --liveKitchens()[truck];
}

void truckKitchenLeft(int truck) {
    // A kitchen of the same truck follows (a retry, the next level): all stays.
    if (!knownTruck(truck) || liveKitchens()[truck] > 1) return;
    // Another truck's kitchen is made before this one leaves; otherwise a
    // screen with no kitchen follows (the map, which opens this truck's level
    // select again).
    bool kitchenFollows = false;
    for (int other = 1; other <= kTruckCount; ++other)
        if (other != truck && liveKitchens()[other] > 0) kitchenFollows = true;
    auto* files = engine::FileUtils::getInstance();
    for (const std::string& name : kitchenPlists()[truck]) files->forgetPlist(name);
    kitchenPlists()[truck].clear();
    for (int other = 1; other <= kTruckCount; ++other) {
        if (other != truck && liveKitchens()[other] > 0) continue;
        // Kept for the level select that follows, which then neither parses
        // nor copies the sheet in its frame; released when the next kitchen
        // is left.
        if (other != truck || kitchenFollows) releaseTruckResource(other);
        // The parse goes either way: frames still loaded need none.
        if (!mayBeCached()[other] || (other != truck && askedFor()[other])) continue;
        mayBeCached()[other] = false;
        for (const auto& name : sheetFiles(other)) {
            if (!isSheet(name)) continue;
            files->forgetPlist(name);
            files->forgetPlist(files->getWritablePath() + name);
        }
    }
}

void preloadTruckResource(int truck) {
    if (!knownTruck(truck)) return;
    askedFor()[truck] = true;
    if (store::getBool(keys::resLoaded(truck))) return;
    mayBeCached()[truck] = true;
    std::vector<std::string> sheets;
    for (const auto& name : sheetFiles(truck))
        if (isSheet(name)) sheets.push_back(name);
    engine::FileUtils::getInstance()->preloadPlists(sheets);
}

void loadTruckResourceWhenParsed(engine::Node* host, int truck, float within,
                                 const std::string& key) {
    if (!host) return;
    auto waited = std::make_shared<float>(0.0f);
    // Checked from the next frame on: the frame of the call does no load.
    const uint64_t called = engine::Director::getInstance()->getTotalFrames();
    host->schedule(
        [host, truck, within, key, waited, called](float dt) {
            if (engine::Director::getInstance()->getTotalFrames() == called) return;
            *waited += dt;
            if (*waited < within && sheetsPreloading(truck)) return;
            // The scheduler holds this callback while it runs.
            host->unschedule(key);
            loadTruckResource(truck);
        },
        key);
}
