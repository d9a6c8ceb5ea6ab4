/*
 * Routes questions about items, recipes, levels and keys to the configuration registered for a
 * truck, looking it up anew on each call. For an unknown truck some calls fall back to the first
 * truck, while others answer a neutral value or do nothing. Several calls take no truck and go by
 * RunningTruck, which must be set beforehand. The extra-shift functions also translate between
 * global level numbers and a truck's own.
 */
#include "core/truck_dispatch.h"

#include "core/globals.h"
#include "core/glv.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_registry.h"
#include "core/worlds.h"
#include "engine/log.h"

namespace {

constexpr int kFirstTruck = 1;

// The truck's configuration or null, with a log line for an unknown truck.
TruckConfig* configOnly(int truck, const char* caller) {
    TruckConfig* cfg = findTruckConfig(truck);
    if (!cfg) engine::log("%s: no configuration for truck %d", caller, truck);
    return cfg;
}

// The truck's configuration, else the first truck's; null (logged) when
// neither is registered, and the caller answers a neutral value.
TruckConfig* configOrFirst(int truck, const char* caller) {
    if (TruckConfig* cfg = findTruckConfig(truck)) return cfg;
    engine::log("%s: no configuration for truck %d, using truck %d", caller, truck, kFirstTruck);
    return configOnly(kFirstTruck, caller);
}

bool inItemTable(int id) { return id >= 0 && id < kItemSlots; }

}  // namespace

Item CMNGetItemDetails(int item, int truck) {
    // Configurations are promised ids inside the table, so the range is checked here, before any
    // of them is asked.
    if (!inItemTable(item)) {
        engine::log("CMNGetItemDetails: item %d of truck %d is outside the item table", item,
                    truck);
        return Item{};
    }
    TruckConfig* cfg = configOrFirst(truck, "CMNGetItemDetails");
    return cfg ? cfg->getItemDetails(item) : Item{};
}

std::string CMNGetItemName(int item) {
    TruckConfig* cfg = configOrFirst(RunningTruck, "CMNGetItemName");
    return cfg ? cfg->getItemName(item) : "Item";
}

// Recipes are named through the same getItemName as items. Unlike CMNGetItemName, an unknown truck
// gives a fixed word instead of the first truck's name for that id.
std::string getRecipeName(int recipe) {
    TruckConfig* cfg = configOnly(RunningTruck, "getRecipeName");
    return cfg ? cfg->getItemName(recipe) : "Donut";
}

std::string getItemImageName(int item, int kind) {
    TruckConfig* cfg = configOnly(RunningTruck, "getItemImageName");
    return cfg ? cfg->getImageNameT(item, kind) : "";
}

std::vector<int> getIngredients(int recipe, bool withBase) {
    TruckConfig* cfg = configOnly(RunningTruck, "getIngredients");
    return cfg ? cfg->getIngredients(recipe, withBase) : std::vector<int>{};
}

// Adds up the ingredients' prices at their current levels. An item at level 2 with prices 5, 8, 12
// adds 8; one at level 0, or at a level beyond its price list, adds nothing. An ingredient listed
// twice counts twice.
int getActivityCoin(int recipe) {
    TruckConfig* cfg = configOnly(RunningTruck, "getActivityCoin");
    if (!cfg) return 0;
    int sum = 0;
    for (int id : cfg->getIngredients(recipe, false)) {
        if (!inItemTable(id)) {
            engine::log("getActivityCoin: recipe %d lists item %d outside the item table", recipe,
                        id);
            continue;
        }
        const Item record = cfg->getItemDetails(id);
        // The cached level: a purchase counts once the records were refreshed.
        if (record.level >= 1 && record.level <= static_cast<int>(record.price.size()))
            sum += record.price[record.level - 1];
    }
    return sum;
}

void CMNCfgOnLevelScreen(int truck, bool resetLevelValues) {
    if (resetLevelValues) {
        // The reset comes before the set-up and happens even when the truck has no configuration.
        if (GLV* glv = GLV::getInstance()) glv->resetAll();
    }
    if (TruckConfig* cfg = configOnly(truck, "CMNCfgOnLevelScreen")) cfg->CMNCfgOnLevelScreenT();
}

void CMNUpdateItemLevel() {
    if (TruckConfig* cfg = configOnly(RunningTruck, "CMNUpdateItemLevel")) cfg->updateItemLevel();
}

void CMNSetLevelTarget(int globalLevel, int tier) {
    if (TruckConfig* cfg = configOnly(RunningTruck, "CMNSetLevelTarget"))
        cfg->setLevelTarget(globalLevel, tier);
}

void OrderGenerate(int truck) {
    TruckConfig* cfg = configOrFirst(truck, "OrderGenerate");
    if (!cfg) return;
    // The order matters: the one-time set-up locks every item, everyInit then raises those already
    // reached to level 1, and the item records are refreshed from the result before orders are
    // made. Running everyInit first would let the initial lock undo it.
    cfg->setCommonConfig();
    cfg->everyInit();
    cfg->setItemConfig();
    cfg->generateOrders(WhichLevel, WhichSubLevel);
}

// Without any configuration the answer is 0, which is also a genuine key index, so callers cannot
// tell the two apart.
int CMNGetKeyIndex(int localLevel, int truck) {
    TruckConfig* cfg = configOrFirst(truck, "CMNGetKeyIndex");
    return cfg ? cfg->getKeyIndex(localLevel) : 0;
}

int CMNGetHardLevelIndex(int localLevel, int truck) {
    TruckConfig* cfg = configOrFirst(truck, "CMNGetHardLevelIndex");
    return cfg ? cfg->getHardLevelIndex(localLevel) : 0;
}

std::vector<int> CMNGetKeyStations(int truck) {
    TruckConfig* cfg = configOrFirst(truck, "CMNGetKeyStations");
    return cfg ? cfg->getKeyStations() : std::vector<int>{};
}

int CMNGetExtraShiftIndex(int localLevel, int levelBase) {
    const int global = localLevel + levelBase;
    for (int truck : getWorldTruckList(RunningWorld)) {
        const int base = getLevelNumPref(truck);
        // Only the upper end is tested, so the world's trucks must be listed in rising level
        // order. With bases 0 and 40 and 40 levels each, local level 5 on base 40 is global 45:
        // the first truck ends at 40, the second takes it as its level 5.
        if (global <= base + getTruckLevels(truck)) {
            TruckConfig* cfg = configOrFirst(truck, "CMNGetExtraShiftIndex");
            return cfg ? cfg->ExtraShiftIndex(global - base) : 0;
        }
    }
    // Past the last truck of the world, the first truck is asked with the local level as it was
    // passed in.
    TruckConfig* cfg = configOnly(kFirstTruck, "CMNGetExtraShiftIndex");
    return cfg ? cfg->ExtraShiftIndex(localLevel) : 0;
}

// True when each level in the key span holding levelIndex has a sub-level above 2. A level outside
// the truck's spans gives false.
bool CMNGetExtraShiftEnable(int truck, int levelIndex) {
    const std::vector<int> stations = CMNGetKeyStations(truck);
    if (stations.empty()) return false;
    const int base = getLevelNumPref(truck);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        int span;
        if (i == 0) {
            // The first span starts where the previous truck's last one ended.
            const std::vector<int> previous = CMNGetKeyStations(truck - 1);
            if (previous.empty()) {
                engine::log("CMNGetExtraShiftEnable: truck %d has no key stations", truck - 1);
                continue;
            }
            span = stations[0] - previous.back();
        } else {
            span = stations[i] - stations[i - 1];
        }
        // This is the previous station again. With stations 50 and 60 after a truck ending at 40,
        // the spans are 40 to 49 and 50 to 59: the station itself belongs to the next span.
        const int first = stations[i] - span;
        if (levelIndex < first || levelIndex >= stations[i]) continue;
        // Span positions count from 0 across trucks, while getTruckSubLevel is given the truck's
        // own level from 1: position 45 on base 40 is level 6. One level at 2 or below is enough
        // to refuse the span.
        for (int j = first; j < stations[i]; ++j)
            if (getTruckSubLevel(truck, j - base + 1) <= 2) return false;
        return true;
    }
    return false;
}

int CMNGetGlobalReachLevelTruck(int /*unused*/) { return 1; }

// There is no fallback to the first truck here, since another truck's ranges would not describe
// this one. On false both outputs keep their old values.
bool CMNGetDocumentRanges(int truck, int& lastItem, int& lastDish) {
    TruckConfig* cfg = findTruckConfig(truck);
    if (!cfg || cfg->getLastItemId() < 0 || cfg->getLastRecipeId() < 0) return false;
    lastItem = cfg->getLastItemId();
    lastDish = cfg->getLastRecipeId();
    return true;
}
