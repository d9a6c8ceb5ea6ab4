/*
 * Reads and writes the unlock level and current level of each truck's items in the settings store,
 * and works out whether an upgrade can be offered. Reading a level may also write: a kitchen
 * item's stored level above its top is lowered in the store first. The upgrade check goes through
 * that same read, so it compares clamped levels with the cost list.
 */
#include "core/item.h"

#include "core/currency.h"
#include "core/globals.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/truck_dispatch.h"

namespace {
// Ids up to here are kitchen items; recipes (501 and up) are never clamped.
constexpr int kLastKitchenItemId = 50;
}  // namespace

void setItemUnlockLevel(int truck, int item, int level) {
    store::setInt(keys::itemUnlockAt(truck, item), level);
}

int getItemUnlockLevel(int truck, int item, int n) {
    // With n = 1 nothing is added to the stored level; n = 2 adds 3 and n = 3 adds 6.
    return store::getInt(keys::itemUnlockAt(truck, item)) + 3 * n - 3;
}

void setItemLevel(int truck, int item, int level) {
    store::setInt(keys::itemLevel(truck, item), level);
}

int getItemLevel(int truck, int item) {
    if (item <= kLastKitchenItemId) {
        // An item with an empty cost list has top 0 and is left alone; without that test its level
        // would be lowered to 0.
        const Item record = CMNGetItemDetails(item, truck);
        const int top = static_cast<int>(record.upgradeCost.size());
        if (top > 0 && store::getInt(keys::itemLevel(truck, item)) > top) {
            setItemLevel(truck, item, top);
        }
    }
    return store::getInt(keys::itemLevel(truck, item));
}

bool isUpgradeAvailable(int truck, bool checkMoney) {
    CMNCfgOnLevelScreen(truck, false);
    if (ItemStart > ItemEnd) return false;
    for (int id = ItemStart; id <= ItemEnd; ++id) {
        const Item record = CMNGetItemDetails(id, truck);
        const int level = getItemLevel(truck, id);
        const int top = static_cast<int>(record.upgradeCost.size());
        // Skips locked and never written items (-1 and 0) and those at the top. With three costs,
        // levels 1 and 2 pass and read entries 1 and 2, so the index below stays in range.
        if (level < 1 || level >= top) continue;
        if (!checkMoney) return true;
        const int cost = record.upgradeCost[level];
        if (getCoin() >= cost) return true;
        // The missing coins are turned into diamonds, rounded down but never below 1, so a small
        // shortfall still needs one diamond.
        int needed = static_cast<int>(static_cast<double>(cost - getCoin()) / kCoinsPerDiamond);
        if (needed < 1) needed = 1;
        if (getDiamond() >= needed) return true;
    }
    return false;
}
