#pragma once

#include <span>
#include <string_view>
#include <vector>

// What a truck's configuration holds, as rows in the column order of the
// truck's level data (tests/data/tNN_*_levels.txt), so the two read side by
// side. A truck
// fills one TruckTables and hands it to TableTruckConfig.

// One kitchen item; the per-level lists are entry (upgrade level - 1).
struct ItemRow {
    int id;
    const char* internalName;
    const char* displayName;
    const char* icon;
    int unlockLevel;  // global level
    std::vector<int> upgradeCost, price, time, burnTime, count;
};

// One dish customers order: its ingredients in the order they go on, and
// the plate (base item) the dish is served on, -1 for none.
struct RecipeRow {
    int id;
    const char* displayName;
    const char* icon;
    int unlockLevel;  // global level
    std::vector<int> ingredients;
    int plate;
};

// Goals and pacing of one tier of one level.
struct LevelRow {
    int globalLevel;
    int tier;
    std::vector<int> goalCodes;
    std::vector<int> goalValues;
    int multiplier;
    int iCustSpawn;
    float custWaitTime, nextCustTime, fCustSpawn, timeVariation;
};

// Scripted customers of one tier of one level: "504; 501; 504+501" lists
// the customers in arrival order, a customer's dishes joined by '+'.
struct OrderRow {
    int globalLevel;
    int tier;
    const char* customers;
};

// How a truck's tables write level numbers: fixed global numbers, or the
// truck's own level (global = level base + own). The base is read when a
// number is needed, never kept from when the configuration was made.
enum class LevelKey { Global, Own };

// What an item lookup gives for an id no row holds.
enum class ItemFallback {
    Empty,        // an empty Item
    FirstRecord,  // the truck's record 0
};

// The per-truck switches of the shared configuration, as table values. The
// defaults are what most trucks write: their own level numbers.
struct TruckSwitches {
    LevelKey unlockLevels = LevelKey::Own;  // items' and recipes' unlock levels
    LevelKey keyStations = LevelKey::Own;
    LevelKey levelTables = LevelKey::Own;                     // levels and orders rows
    const char* unknownName = "Item";                         // getItemName of an id no row holds
    ItemFallback pastLastItem = ItemFallback::Empty;          // an id above the last item row
    ItemFallback outsideKitchen = ItemFallback::FirstRecord;  // an id outside the item slots
    // The last id of the kitchen range (-1: the last item row). Rows past it
    // are plate items a dish is served in: their records are read, but they
    // are not seeded, not unlocked by reach and not listed for upgrades.
    int lastKitchenItem = -1;
    // Whether those rows past the kitchen range hold a record and a saved
    // unlock level (a plate item); where false they give a name and an icon
    // only, and their item slots stay empty.
    bool recordsPastKitchen = true;
    // Whether a level row writes ICustSpawn; where false it keeps what it held.
    bool writesICustSpawn = true;
};

// The level switches of tables that write fixed global numbers throughout
// (the first trucks').
inline constexpr TruckSwitches kGlobalLevelSwitches{.unlockLevels = LevelKey::Global,
                                                    .keyStations = LevelKey::Global,
                                                    .levelTables = LevelKey::Global};
// The same for unlock levels and level rows only, with the key stations
// written as the truck's own levels.
inline constexpr TruckSwitches kGlobalTableSwitches{.unlockLevels = LevelKey::Global,
                                                    .levelTables = LevelKey::Global};

struct TruckTables {
    int truck;
    int levelCount;
    std::span<const ItemRow> items;
    std::span<const RecipeRow> recipes;
    // Per local level 1..levelCount.
    std::span<const int> keyIndex, extraShift, hardLevel;
    std::span<const int> keyStations;  // global levels
    std::span<const LevelRow> levels;
    std::span<const OrderRow> orders;
    TruckSwitches switches;
};

// "504; 501+504" -> {{504}, {501, 504}}. Malformed text yields what parsed
// before the fault (and a log line), never a crash.
std::vector<std::vector<int>> parseCustomers(std::string_view text);
