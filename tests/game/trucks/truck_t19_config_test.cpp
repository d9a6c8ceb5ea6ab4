// The dhuleti truck's own configuration facts, beyond what the shared
// verifier (truck_config_verifier_test.cpp) checks against its design file:
// unlocking by reach at its level base, a dish's coins by what is owned, the
// machines that never burn and the samosa plate's name without a record.
// Its records' rows are in truck_records_test.cpp.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/truck_dispatch.h"
#include "game/trucks/config_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/t19_dhuleti/t19_item_ids.h"

namespace {

class DhuletiConfigTest : public trucktest::ConfigTest<19> {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        trucktest::runTruck(19);
        base = getLevelNumPref(19);
        cfg->CMNCfgOnLevelScreenT();
    }
    int base = 0;
};

TEST_F(DhuletiConfigTest, UnlockingByReachKeepsUpgradesAndLeavesLaterItemsLocked) {
    ASSERT_EQ(base, 560);
    EXPECT_EQ(ItemEnd, 14) << "the samosa plate (15) is no kitchen item";
    EXPECT_EQ(RecipeEnd, 514);
    setItemLevel(19, t19item::kFryer, 2);
    setReachLevel(19, 7);
    cfg->everyInit();
    for (int id : {9, 502, 505}) EXPECT_EQ(getItemLevel(19, id), 1) << id;
    for (int id : {11, 503, 514}) EXPECT_EQ(getItemLevel(19, id), -1) << id;
    EXPECT_EQ(getItemLevel(19, t19item::kFryer), 2) << "an upgrade is kept";
}

TEST_F(DhuletiConfigTest, ADishEarnsTheCoinsOfItsOwnedIngredients) {
    setReachLevel(19, 30);
    cfg->everyInit();
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(504), 8 + 2 + 2 + 2);
    setItemLevel(19, t19item::kRedChilly, -1);  // no chilly owned
    cfg->updateItemLevel();
    EXPECT_EQ(getActivityCoin(504), 12);
}

TEST_F(DhuletiConfigTest, TheThandaiChholeAndMalpuaMachinesNeverBurn) {
    for (int id : {3, 5, 8})
        EXPECT_EQ(cfg->getItemDetails(id).burnTime, (std::vector<int>{0, 0, 0})) << id;
    EXPECT_EQ(cfg->getItemDetails(1).burnTime, (std::vector<int>{20, 19, 18}));
    EXPECT_EQ(cfg->getItemName(15), "Samosa Plate");
    EXPECT_EQ(cfg->getImageNameT(15, 0), "QorT19D_M_SamosaPlate.png");
    EXPECT_EQ(cfg->getItemName(999), "");
    EXPECT_TRUE(cfg->getIngredients(999, false).empty());
}

TEST_F(DhuletiConfigTest, TheSamosaPlateHasNoItemSlotAndNoSavedUnlock) {
    EXPECT_FALSE(store::hasKey(keys::itemUnlockAt(19, 15)));
    EXPECT_TRUE(store::hasKey(keys::itemUnlockAt(19, 14)));
    const Item plate = cfg->getItemDetails(15);
    EXPECT_EQ(plate.id, 0);
    EXPECT_EQ(plate.unlockLevel, 0);
    EXPECT_EQ(plate.level, 0);
    EXPECT_EQ(cfg->getItemDetails(14).id, 14);
}

}  // namespace
