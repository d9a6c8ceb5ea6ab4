#include "core/truck_resources.h"

#include <array>
#include <string>
#include <vector>

#include "core/sprite_sheets.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/truck_registry.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace {

// Sprite sheets per truck, trucks 1 to 35.
constexpr std::array<int, kTruckCount> kSheetCount = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};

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

}  // namespace

bool loadTruckResource(int truck) {
    if (truck < 1 || truck > kTruckCount) {
        engine::log("loadTruckResource: no truck %d", truck);
        return false;
    }
    if (store::getBool(keys::resLoaded(truck))) return true;
    const std::vector<std::string> files = sheetFiles(truck);
    for (const auto& name : files) {
        if (!fileAvailable(name)) {
            engine::log("loadTruckResource: truck %d misses %s", truck, name.c_str());
            return false;
        }
    }
    for (const auto& name : files)
        if (name.find(".plist") != std::string::npos) addSpriteFramesFromSheet(name);
    store::setBool(keys::resLoaded(truck), true);
    return true;
}

void preloadTruckResource(int truck) {
    if (truck < 1 || truck > kTruckCount || store::getBool(keys::resLoaded(truck))) return;
    std::vector<std::string> sheets;
    for (const auto& name : sheetFiles(truck))
        if (name.find(".plist") != std::string::npos) sheets.push_back(name);
    engine::FileUtils::getInstance()->preloadPlists(sheets);
}
