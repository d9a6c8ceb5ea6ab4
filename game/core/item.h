#pragma once

#include <string>
#include <vector>

// Slots of a truck configuration's item table, indexed by item id.
constexpr int kItemSlots = 20;
// Recipe ids start here; recipes have level keys but no Item record.
constexpr int kFirstRecipeId = 501;

// One kitchen item of a truck as its configuration describes it. Every
// per-level list is read at index level - 1 and may be empty.
struct Item {
    int id = 0;
    std::string name;              // internal name; only trucks 1 and 2 fill it
    int unlockLevel = 0;           // global level number
    int level = 0;                 // as last read from the store: -1 locked, 0 never written
    std::vector<int> upgradeCost;  // entry k: coins for level k + 1; its length is the top level
    std::vector<int> price;        // coins added to a dish that contains the item
    std::vector<int> time;         // seconds of cooking or preparing
    std::vector<int> burnTime;     // seconds from ready to burnt; 0 never burns
    std::vector<int> count;        // slots, plates or glasses shown
};

void setItemUnlockLevel(int truck, int item, int level);
// The stored unlock level + 3 x n - 3 (callers pass n = 1).
int getItemUnlockLevel(int truck, int item, int n);
void setItemLevel(int truck, int item, int level);
// The stored level, lowered first to the item's top level when above it.
int getItemLevel(int truck, int item);
// Whether an owned kitchen item of the truck can go up a level; with
// checkMoney, whether the player can pay for it now (kCoinsPerDiamond coins per diamond).
bool isUpgradeAvailable(int truck, bool checkMoney);
