/*
 * Checks item levels, unlock levels and the search for an affordable upgrade against a fake truck
 * 4. Its three items have three, zero and two levels, and the tests set stored levels and money
 * before asking.
 */
#include "core/item.h"

#include "core/store.h"
#include "core/store_keys.h"
#include "game/core/core_fixture.h"
#include "game/core/fake_truck_config.h"

namespace {

using coretest::CoreTest;
using coretest::FakeTrucks;
using coretest::makeItem;

class ItemTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        auto& cfg = trucks.add(4);
        cfg.items[0] = makeItem(0, {0, 300, 600});
        cfg.items[1] = makeItem(1, {});
        cfg.items[2] = makeItem(2, {0, 899});
    }
    FakeTrucks trucks;
};

struct LevelCase {
    int item;
    int stored;  // 1000: never written
    int expected;
    int storedAfter;
};

TEST_F(ItemTest, StoredLevelIsLoweredToTheItemsTopLevel) {
    // clang-format off
    const LevelCase cases[] = {
        {0, 1000, 0,  0},   // never written reads 0
        {0, 7,    3,  3},   // above the three levels of its cost list
        {0, 3,    3,  3},
        {0, -1,   -1, -1},  // locked stays locked
        {1, 9,    9,  9},   // no cost list: never clamped
        {505, 9,  9,  9},   // recipes are never clamped
        {25, 4,   4,  4},   // outside the item table: logged, left alone
        {-3, 4,   4,  4},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const std::string key = keys::itemLevel(4, c.item);
        // The rows share one store, so the row that relies on an unwritten level has to come
        // before the others for item 0.
        if (c.stored != 1000) setItemLevel(4, c.item, c.stored);
        EXPECT_EQ(getItemLevel(4, c.item), c.expected);
        // The raw key has to hold the lowered level too: 7 for item 0 ends as 3 in the store, not
        // just in the returned value.
        EXPECT_EQ(store::getInt(key), c.storedAfter);
    }
    EXPECT_TRUE(engine::logContains("outside the item table"));
}

// The last argument of the getter is the tier: tier 1 returns the stored 95, tier 2 adds 3.
TEST_F(ItemTest, UnlockLevelWithItsTierOffset) {
    setItemUnlockLevel(4, 2, 95);
    EXPECT_EQ(getItemUnlockLevel(4, 2, 1), 95);
    EXPECT_EQ(getItemUnlockLevel(4, 2, 2), 98);
}

// One row: the levels of items 0 and 2, where -1 means locked, the money held, and whether that
// money counts.
struct UpgradeCase {
    const char* name;
    int level0, level2;
    int coins, diamonds;
    bool checkMoney;
    bool expected;
};

TEST_F(ItemTest, UpgradeAvailability) {
    // Item 0 costs 300 for level 2 and 600 for level 3; item 2 costs 899 for
    // level 2; item 1 has no levels.
    // clang-format off
    const UpgradeCase cases[] = {
        {"nothing owned",               -1, 0, 0,    0,  false, false},
        {"all at the top",              3,  2, 0,    0,  false, false},
        {"one owned, no money check",   -1, 1, 0,    0,  false, true},
        {"coins enough",                2,  0, 600,  0,  true,  true},
        {"19.95 diamonds truncate",     -1, 1, 500,  19, true,  true},
        {"18 diamonds too few",         -1, 1, 500,  18, true,  false},
        {"ten coins short: 1 diamond",  -1, 1, 889,  1,  true,  true},
        {"ten coins short, 0 diamonds", -1, 1, 889,  0,  true,  false},
        {"top item skipped",            3,  1, 899,  0,  true,  true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setItemLevel(4, 0, c.level0);
        // Without a cost list this item never offers an upgrade, so it cannot turn an expected
        // false into true.
        setItemLevel(4, 1, 1);
        setItemLevel(4, 2, c.level2);
        store::setInt(keys::kCoin, c.coins);
        store::setInt(keys::kDiamond, c.diamonds);
        // Missing coins are covered by diamonds at 20 coins each. With 500 of 899 coins, 399 are
        // missing, or 19.95 diamonds, which truncates to 19. With 889 coins just 10 are missing,
        // or half a diamond, but one is still needed.
        EXPECT_EQ(isUpgradeAvailable(4, c.checkMoney), c.expected);
    }
}

TEST_F(ItemTest, UpgradeAvailabilityOfAnUnknownTruckIsFalse) {
    EXPECT_FALSE(isUpgradeAvailable(40, false));
}

}  // namespace
