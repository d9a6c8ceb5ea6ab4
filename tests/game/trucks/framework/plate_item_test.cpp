// A plate item past the kitchen range (a bucket a dish is served in): its
// record is read like any other, but it is never seeded, never unlocked by
// reach, and the kitchen range the level select and the cloud documents
// walk ends before it.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "game/core/core_fixture.h"
#include "trucks/framework/table_config.h"

namespace {

constexpr int kTruck = 35;  // not built: nothing else writes its items

const ItemRow kItems[] = {
    {0, "Machine", "Machine", "", 1, {0, 10}, {}, {2, 2}, {}, {1, 2}},
    {1, "Bucket", "Bucket", "", 1, {}, {}, {}, {}, {}},
};
const RecipeRow kRecipes[] = {{501, "Dish", "", 1, {0}, 1}};

TruckSwitches plateSwitches() {
    TruckSwitches s = kGlobalLevelSwitches;
    s.lastKitchenItem = 0;
    return s;
}
const TruckTables kTables{kTruck, 1, kItems, kRecipes, {}, {}, {}, {}, {}, {}, plateSwitches()};

class PlateItemTest : public coretest::CoreTest {};

TEST_F(PlateItemTest, APlateItemIsReadButNeverSeededOrUnlocked) {
    TableTruckConfig cfg(kTables);
    cfg.setCommonConfig();
    EXPECT_EQ(getItemLevel(kTruck, 0), -1);
    EXPECT_EQ(getItemLevel(kTruck, 1), 0) << "not seeded locked";
    EXPECT_EQ(getItemUnlockLevel(kTruck, 1, 1), 1) << "its unlock level is kept all the same";
    setReachLevel(kTruck, 1);
    cfg.CMNCfgOnLevelScreenT();
    EXPECT_EQ(getItemLevel(kTruck, 0), 1);
    EXPECT_EQ(getItemLevel(kTruck, 1), 0) << "not unlocked by reach";
    EXPECT_EQ(ItemEnd, 0);
    EXPECT_EQ(cfg.getLastItemId(), 0);
    EXPECT_EQ(cfg.getItemDetails(1).name, "Bucket");
    EXPECT_EQ(cfg.getIngredients(501, true), (std::vector<int>{0, 1}));
}

// A row past the kitchen range that only names a picture (a plate no dish
// lists): no slot is filled and nothing of it is saved.
TEST_F(PlateItemTest, ANameOnlyRowFillsNoSlotAndSavesNothing) {
    TruckSwitches s = plateSwitches();
    s.recordsPastKitchen = false;
    const TruckTables tables{kTruck, 1, kItems, kRecipes, {}, {}, {}, {}, {}, {}, s};
    TableTruckConfig cfg(tables);
    cfg.setCommonConfig();
    setItemLevel(kTruck, 1, 2);
    setReachLevel(kTruck, 1);
    cfg.CMNCfgOnLevelScreenT();
    EXPECT_EQ(getItemUnlockLevel(kTruck, 0, 1), 1);
    EXPECT_FALSE(store::hasKey(keys::itemUnlockAt(kTruck, 1))) << "no unlock level saved";
    const Item plate = cfg.getItemDetails(1);
    EXPECT_EQ(plate.id, 0);
    EXPECT_EQ(plate.unlockLevel, 0);
    EXPECT_EQ(plate.level, 0) << "its saved level is not read into a slot";
    EXPECT_EQ(cfg.getItemName(1), "Bucket");
    EXPECT_EQ(cfg.getItemDetails(0).level, 1) << "the kitchen's own rows are filled";
}

}  // namespace
