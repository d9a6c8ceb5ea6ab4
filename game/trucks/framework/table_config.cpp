/*
 * Turns a truck's static tables into saved progress, item slots, orders and level targets.
 * CMNCfgOnLevelScreenT runs the set-up in order: setCommonConfig seeds the store on a first run,
 * everyInit lifts what the reached level has unlocked, and setItemConfig copies rows and saved
 * levels into the slots that getItemDetails returns. Table level numbers may be global or counted
 * from the truck's own first level, so globalOf and tableLevelOf convert between the two. Orders
 * and targets are written to shared globals, so a later call replaces what an earlier one left.
 */
#include "trucks/framework/table_config.h"

#include <algorithm>

#include "core/globals.h"
#include "core/key_progress.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "engine/log.h"

// The tables are held by reference, so they must outlive this object, which TruckConfigOf keeps
// for the whole process.
TableTruckConfig::TableTruckConfig(const TruckTables& t) : tables(t), truckNo(t.truck) {}

// Read at each use, not kept from construction: the earlier trucks' level
// counts are saved at their own first run, which may come after this
// configuration was made, and a kept base would stay wrong for the process.
int TableTruckConfig::getLevelBase() const { return getLevelNumPref(truckNo); }

int TableTruckConfig::globalOf(int written, LevelKey key) const {
    return globalOf(written, key, getLevelBase());
}

// Takes the base as an argument so that a loop can work it out once. With base 40, a written 3
// becomes 43 under LevelKey::Own and stays 3 otherwise.
int TableTruckConfig::globalOf(int written, LevelKey key, int base) {
    return key == LevelKey::Own ? base + written : written;
}

// The reverse of globalOf for the level and order tables: with base 40, global level 43 looks up
// row 3 under LevelKey::Own.
int TableTruckConfig::tableLevelOf(int globalLevel) const {
    return tables.switches.levelTables == LevelKey::Own ? globalLevel - getLevelBase()
                                                        : globalLevel;
}

// Reads the last row, not the largest id, so the item table must be kept in ascending id order. An
// empty table gives -1, which is below every valid slot.
int TableTruckConfig::lastItemId() const {
    return tables.items.empty() ? -1 : tables.items.back().id;
}

int TableTruckConfig::kitchenEnd() const {
    return tables.switches.lastKitchenItem >= 0 ? tables.switches.lastKitchenItem : lastItemId();
}

// Rows past the kitchen's end have a slot and a saved unlock level only where the truck's switch
// asks for it.
bool TableTruckConfig::hasRecord(const ItemRow& row) const {
    return row.id <= kitchenEnd() || tables.switches.recordsPastKitchen;
}

// With no recipes this is one below kFirstRecipeId, so a first-to-last range comes out empty.
int TableTruckConfig::lastRecipeId() const {
    return tables.recipes.empty() ? kFirstRecipeId - 1 : tables.recipes.back().id;
}

void TableTruckConfig::setCommonConfig() {
    const std::string once = keys::truckInitOnce(truckNo);
    if (store::getBool(once)) return;
    // Saved before the loops below, which read the count back through getTruckLevels.
    setTruckLevels(truckNo, tables.levelCount);
    // Summed over the earlier trucks: worked out once, not per level or item.
    const int base = getLevelBase();
    for (int i = 1; i <= getTruckLevels(truckNo); ++i) {
        setTruckSubLevelLocal(truckNo, i, 0);
        setLevelKeyAnim(truckNo, i, kKeyNotEarned);
    }
    // The -1 marks an item as not yet owned; everyInit raises it to 1 once its level is reached.
    // Rows past the kitchen get no such seed, even where they get an unlock level below.
    for (const ItemRow& row : tables.items)
        if (row.id <= kitchenEnd()) setItemLevel(truckNo, row.id, -1);
    for (const RecipeRow& row : tables.recipes) setItemLevel(truckNo, row.id, -1);
    const LevelKey unlock = tables.switches.unlockLevels;
    for (const ItemRow& row : tables.items)
        if (hasRecord(row))
            setItemUnlockLevel(truckNo, row.id, globalOf(row.unlockLevel, unlock, base));
    for (const RecipeRow& row : tables.recipes)
        setItemUnlockLevel(truckNo, row.id, globalOf(row.unlockLevel, unlock, base));
    for (int i = 1; i <= getTruckLevels(truckNo); ++i) {
        store::setInt(keys::hudTruckScore(truckNo, i), 0);
    }
    // Marked last: the mark and the seed land in the frame's one commit, so
    // a crash leaves either both or neither.
    store::setBool(once, true);
}

void TableTruckConfig::everyInit() {
    const int reach = getReachLevel(truckNo);
    // Safe to repeat on each visit, as a level of 1 or more is left alone. With reach 12, an item
    // unlocking at 12 goes from -1 to 1, one unlocking at 13 stays, and one already at 3 keeps its
    // 3.
    auto lift = [&](int id) {
        if (reach >= getItemUnlockLevel(truckNo, id, 1) && getItemLevel(truckNo, id) < 1)
            setItemLevel(truckNo, id, 1);
    };
    for (const ItemRow& row : tables.items)
        if (row.id <= kitchenEnd()) lift(row.id);
    for (const RecipeRow& row : tables.recipes) lift(row.id);
}

void TableTruckConfig::setItemConfig() {
    // The rows are copied once, until Init() clears the flag; the saved levels can change between
    // calls, so updateItemLevel refreshes them on each one.
    if (!cfgDone) {
        cfgDone = true;
        const int base = getLevelBase();
        for (const ItemRow& row : tables.items) {
            // The id is used as an array index, so a row outside the slots has to be skipped here,
            // and likewise in updateItemLevel.
            if (row.id < 0 || row.id >= kItemSlots || !hasRecord(row)) continue;
            Item& item = items[row.id];
            item.id = row.id;
            item.name = row.internalName;
            item.unlockLevel = globalOf(row.unlockLevel, tables.switches.unlockLevels, base);
            item.level = getItemLevel(truckNo, row.id);
            item.upgradeCost = row.upgradeCost;
            item.price = row.price;
            item.time = row.time;
            item.burnTime = row.burnTime;
            item.count = row.count;
        }
    }
    updateItemLevel();
}

void TableTruckConfig::updateItemLevel() {
    for (const ItemRow& row : tables.items)
        if (row.id >= 0 && row.id < kItemSlots && hasRecord(row))
            items[row.id].level = getItemLevel(truckNo, row.id);
}

Item TableTruckConfig::getItemDetails(int id) {
    const TruckSwitches& s = tables.switches;
    // This test comes first because the last lines index the array with the id. An id inside the
    // array but past the last row has a fallback switch of its own; a gap between rows gives the
    // slot as it stands, a default Item if nothing filled it.
    if (id < 0 || id >= kItemSlots)
        return s.outsideKitchen == ItemFallback::FirstRecord ? items[0] : Item{};
    if (id > lastItemId()) return s.pastLastItem == ItemFallback::FirstRecord ? items[0] : Item{};
    return items[id];
}

// Returns the first row matching both level and tier, or null. The pointer leads into the tables,
// so it stays valid as long as they do.
const LevelRow* TableTruckConfig::findLevel(int globalLevel, int tier) const {
    const int level = tableLevelOf(globalLevel);
    for (const LevelRow& row : tables.levels)
        if (row.globalLevel == level && row.tier == tier) return &row;
    return nullptr;
}

const OrderRow* TableTruckConfig::findOrders(int globalLevel, int tier) const {
    const int level = tableLevelOf(globalLevel);
    for (const OrderRow& row : tables.orders)
        if (row.globalLevel == level && row.tier == tier) return &row;
    return nullptr;
}

void TableTruckConfig::generateOrders(int globalLevel, int tier) {
    // Cleared before the lookup, so a level without a row has empty lists instead of the previous
    // level's customers.
    for (int i = 0; i < 50 && i < kCustOrderLists; ++i) CustOrder[i].clear();
    const OrderRow* row = findOrders(globalLevel, tier);
    if (!row) return;
    const auto customers = parseCustomers(row->customers);
    // Customers past the fiftieth are dropped.
    for (std::size_t i = 0; i < customers.size() && i < 50; ++i) CustOrder[i] = customers[i];
}

void TableTruckConfig::setLevelTarget(int globalLevel, int tier) {
    // Goals and multiplier are reset first, so without a row they end up empty and 0, while the
    // pacing values below are carried over.
    LevelGoalType.clear();
    LevelGoalValue.clear();
    Multiplier = 0;
    if (const LevelRow* row = findLevel(globalLevel, tier)) {
        LevelGoalType = row->goalCodes;
        LevelGoalValue = row->goalValues;
        Multiplier = row->multiplier;
        if (tables.switches.writesICustSpawn) ICustSpawn = row->iCustSpawn;
        CustWaitTime = row->custWaitTime;
        NextCustTime = row->nextCustTime;
        FCustSpawn = row->fCustSpawn;
        TimeVariation = row->timeVariation;
    }
    // A dish or like goal pays ten per serving even where its row carries none.
    const int main = LevelGoalType.empty() ? -1 : LevelGoalType[0];
    if ((main == 5 || main == 6) && Multiplier <= 0) Multiplier = 10;
    // A pacing value not above 0 (or not a number) would stall the level. No
    // row holds one, but without a row the last level's values stand.
    if (!(CustWaitTime > 0)) CustWaitTime = 20;
    if (!(NextCustTime > 0)) NextCustTime = 3;
    if (!(FCustSpawn > 0)) FCustSpawn = 2;
    if (!(TimeVariation > 0)) TimeVariation = 0.1f;
}

// Local levels count from 1, so level 1 reads entry 0. A level past the truck's count or past a
// shorter table gives 0: level 25 of a 20-entry table does.
int TableTruckConfig::perLevel(std::span<const int> table, int localLevel) const {
    if (localLevel < 1 || localLevel > tables.levelCount ||
        localLevel > static_cast<int>(table.size()))
        return 0;
    return table[localLevel - 1];
}

int TableTruckConfig::getKeyIndex(int n) { return perLevel(tables.keyIndex, n); }
int TableTruckConfig::ExtraShiftIndex(int n) { return perLevel(tables.extraShift, n); }
int TableTruckConfig::getHardLevelIndex(int n) { return perLevel(tables.hardLevel, n); }

std::vector<int> TableTruckConfig::getKeyStations() {
    std::vector<int> out;
    for (int level : tables.keyStations)
        out.push_back(globalOf(level, tables.switches.keyStations));
    return out;
}

const RecipeRow* TableTruckConfig::findRecipe(int recipe) const {
    for (const RecipeRow& row : tables.recipes)
        if (row.id == recipe) return &row;
    return nullptr;
}

// Items are searched before recipes, so an id found in both gets the item's name.
std::string TableTruckConfig::getItemName(int id) {
    for (const ItemRow& row : tables.items)
        if (row.id == id) return row.displayName;
    if (const RecipeRow* row = findRecipe(id)) return row->displayName;
    return tables.switches.unknownName;
}

std::string TableTruckConfig::getImageNameT(int id, int) {
    for (const ItemRow& row : tables.items)
        if (row.id == id) return row.icon;
    if (const RecipeRow* row = findRecipe(id)) return row->icon;
    return "";
}

std::vector<int> TableTruckConfig::getIngredients(int recipe, bool withBase) {
    const RecipeRow* row = findRecipe(recipe);
    if (!row) return {};
    std::vector<int> out = row->ingredients;
    // The plate goes in second place, or first if there are no ingredients: {4, 7} with plate 2
    // gives {4, 2, 7}, and an empty list gives {2}. A negative plate adds nothing.
    if (withBase && row->plate >= 0)
        out.insert(out.begin() + std::min<std::size_t>(1, out.size()), row->plate);
    return out;
}

void TableTruckConfig::CMNCfgOnLevelScreenT() {
    // The order matters: everyInit reads the unlock levels seeded here, and setItemConfig must
    // follow it so that the slots hold the lifted levels.
    setCommonConfig();
    everyInit();
    setItemConfig();
    ItemStart = tables.items.empty() ? 0 : tables.items.front().id;
    ItemEnd = kitchenEnd();
    RecipeStart = tables.recipes.empty() ? kFirstRecipeId : tables.recipes.front().id;
    RecipeEnd = lastRecipeId();
}

// Semicolons separate customers and plus signs their dishes: "3+5;7" gives {{3, 5}, {7}}.
// Customers without a dish are left out, so "3;;5" gives two.
std::vector<std::vector<int>> parseCustomers(std::string_view text) {
    std::vector<std::vector<int>> out;
    std::vector<int> customer;
    // -1 means no number is pending, which lets endDish tell a missing dish from dish 0.
    int value = -1;
    auto endDish = [&] {
        if (value >= 0) customer.push_back(value);
        value = -1;
    };
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
        } else if (c == '+') {
            endDish();
        } else if (c == ';') {
            endDish();
            if (!customer.empty()) out.push_back(customer);
            customer.clear();
        } else if (c != ' ') {
            engine::log("orders: unexpected '%c' in \"%.*s\"", c, int(text.size()), text.data());
            // Keeps the customers already closed by a semicolon and drops the one being read:
            // "3;4x" gives {{3}}.
            return out;
        }
    }
    // The text need not end in a semicolon, so the last dish and customer are closed here.
    endDish();
    if (!customer.empty()) out.push_back(customer);
    return out;
}
