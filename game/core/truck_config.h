#pragma once

#include <string>
#include <vector>

#include "core/item.h"

// What every truck's configuration offers. The rest of the game never names
// a configuration class: it calls the dispatch functions (truck_dispatch.h),
// which pick the configuration by truck number.
class TruckConfig {
public:
    virtual ~TruckConfig() = default;

    // Once per install (guarded by "Truck_%d_InitOnce"): locks every item and
    // recipe, stores unlock levels, level counts, tiers and key states.
    virtual void setCommonConfig() = 0;
    // Items and recipes whose unlock level was reached get level 1.
    virtual void everyInit() = 0;
    // Fills the Item table on first use, then refreshes every record's level.
    virtual void setItemConfig() = 0;
    virtual void updateItemLevel() = 0;
    // A copy of the record; the dispatch passes only ids 0 to kItemSlots - 1.
    virtual Item getItemDetails(int id) = 0;
    // Empties the first 50 CustOrder lists and fills the scripted customers.
    virtual void generateOrders(int globalLevel, int tier) = 0;
    // Goals and pacing of the level and tier (LevelGoalType and the rest).
    virtual void setLevelTarget(int globalLevel, int tier) = 0;
    // 0 to 2: the level's key comes with finishing tier value + 1.
    virtual int getKeyIndex(int localLevel) = 0;
    virtual std::string getItemName(int id) = 0;
    // Global levels that end the truck's key spans, in rising order.
    virtual std::vector<int> getKeyStations() = 0;
    virtual std::string getImageNameT(int id, int kind) = 0;
    virtual std::vector<int> getIngredients(int recipe, bool withBase) = 0;
    // The three set-ups, then the item and recipe ranges (ItemStart and the rest).
    virtual void CMNCfgOnLevelScreenT() = 0;
    virtual int ExtraShiftIndex(int localLevel) = 0;
    virtual int getHardLevelIndex(int localLevel) = 0;
    // The last kitchen item id and the last dish id the truck has (its cloud
    // document's ranges); -1 when the configuration does not know them.
    virtual int getLastItemId() const { return -1; }
    virtual int getLastRecipeId() const { return -1; }
};
