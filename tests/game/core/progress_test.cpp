/*
 * Checks the arithmetic that ties trucks, levels, keys and worlds together. The fixture stores the
 * standard level counts first, since the sums are built from them; tests then change counts, truck
 * order, statuses or keys and read the derived totals. A level is either local, from 1 within its
 * truck, or global, counted across the trucks in sequence, and the functions differ in which of
 * the two they take.
 */
#include "core/progress.h"

#include <utility>

#include "core/key_progress.h"
#include "core/level_numbers.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/truck_resources.h"
#include "core/truck_worlds.h"
#include "core/worlds.h"
#include "engine/file_utils.h"
#include "game/core/core_fixture.h"

namespace {

using coretest::CoreTest;

class ProgressTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
    }
    // Marks levels 1 to count as collected with state 2. Calling it again with a smaller count
    // does not take keys back.
    static void collectKeys(int truck, int count) {
        for (int level = 1; level <= count; ++level) setLevelKeyAnim(truck, level, 2);
    }
};

// Truck 1 has 10 levels, so local level 20 of truck 2 is global level 30, and its zero-based index
// is 29.
TEST_F(ProgressTest, LevelNumbersInTheirThreeForms) {
    struct Case {
        int truck, local, global;
    };
    // clang-format off
    const Case cases[] = {
        {1, 1, 1}, {1, 10, 10}, {2, 1, 11}, {2, 20, 30}, {5, 1, 91}, {35, 30, 1080},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.truck);
        EXPECT_EQ(globalLevelOf(c.truck, c.local), c.global);
        EXPECT_EQ(localLevelOf(c.truck, c.global), c.local);
        EXPECT_EQ(levelIndexOf(c.global), c.global - 1);
        EXPECT_EQ(globalLevelOfIndex(levelIndexOf(c.global)), c.global);
    }
    EXPECT_EQ(getLevelNumPref(36), 0);
    EXPECT_EQ(getTruckIndex(36), 0);
    EXPECT_EQ(getTruckIndex(12), 11);
    // The sums follow a stored level count and the truck order as they change.
    setTruckLevels(2, 25);
    // The levels before truck 5: 10 + 25 + 30 + 30 = 95, five more than with the standard count of
    // 20 for truck 2.
    EXPECT_EQ(getLevelNumPref(5), 95);
    std::swap(TruckSequence[0], TruckSequence[4]);
    EXPECT_EQ(getLevelNumPref(5), 0);
    // After the swap truck 1 stands fifth, behind trucks 5, 2, 3 and 4: 30 + 25 + 30 + 30 = 115.
    EXPECT_EQ(getLevelNumPref(1), 115);
    TruckSequence.clear();
    EXPECT_EQ(getLevelNumPref(5), 0);
}

TEST_F(ProgressTest, KeyTotalsWithStandardLevelCounts) {
    // Running totals, one key a level: world 2 adds 110 to the 90 of world 1. The levels before a
    // world are therefore the entry of the world before it.
    const int uptoWorld[] = {90, 200, 320, 460, 590, 680, 780, 870, 990, 1080};
    for (int world = 1; world <= 10; ++world) {
        SCOPED_TRACE(world);
        EXPECT_EQ(getRequiredKeysUptoWorld(world), uptoWorld[world - 1]);
        EXPECT_EQ(getWorldLevelPref(world), world == 1 ? 0 : uptoWorld[world - 2]);
    }
    EXPECT_EQ(getRequiredKeysUptoWorld(11), 0);
    EXPECT_EQ(getWorldLevelPref(0), 0);
    EXPECT_EQ(getTotalKeys(), 1080);
    EXPECT_EQ(getRequiredKeyToUnlockTruck(1), 0);
    EXPECT_EQ(getRequiredKeyToUnlockTruck(5), 90);
}

TEST_F(ProgressTest, CollectedKeysCountEarlierUnlockedTrucksAsComplete) {
    for (int truck = 1; truck <= 3; ++truck) setTruckStatus(truck, 1);
    collectKeys(3, 7);
    // Trucks 1 and 2 have no keys of their own here, but count in full because a later truck is
    // unlocked. Truck 3 adds only its real 7.
    EXPECT_EQ(getAllCollectedKeys(), 10 + 20 + 7);
    EXPECT_EQ(getTruckCollectedKeys(3), 7);
    EXPECT_FALSE(IsTruckAvailableToUnlock(4));  // needs 60
    collectKeys(3, 30);
    // 10 + 20 + 30 reaches the 60 that truck 4 needs.
    EXPECT_TRUE(IsTruckAvailableToUnlock(4));

    for (int truck = 4; truck <= 5; ++truck) setTruckStatus(truck, 1);
    collectKeys(2, 4);
    // The truck asked about counts its real keys, 4 of 20, and the one before it counts in full.
    // The previous-world total below takes truck 2 at its full 20 instead.
    EXPECT_EQ(getCollectedKeysUptoTruck(2), 10 + 4);
    EXPECT_EQ(getCollectedKeysUptoTruck(0), 0);
    EXPECT_EQ(getAllPrevWorldKey(2), 10 + 20 + 30 + 30);
}

TEST_F(ProgressTest, AutoCollectedKeysUnlockOnlyAfterCompleteTrucks) {
    setTruckLevels(1, 0);  // a truck without levels counts as complete
    collectKeys(2, 19);
    collectKeys(3, 30);
    // Each truck is judged by the one just before it: truck 2 opens after the empty truck 1, truck
    // 3 stays shut at 19 of 20 keys, and truck 4 opens although truck 3 is locked.
    checkForAutoCollectedKeys();
    EXPECT_EQ(getTruckStatus(2), 1);
    EXPECT_EQ(getTruckStatus(3), 0);
    EXPECT_EQ(getTruckStatus(4), 1);
    // The keys of the complete truck 3 move on to state 3, while those of the incomplete truck 2
    // stay at 2.
    EXPECT_EQ(getLevelKeyAnim(3, 30), 3);
    EXPECT_EQ(getLevelKeyAnim(2, 1), 2);
}

TEST_F(ProgressTest, ReachLevelOnlyRisesAndStaysWithinTheTruck) {
    setReachLevel(1, 8);
    setReachLevel(1, 5);
    EXPECT_EQ(getReachLevelLocal(1), 8);
    setReachLevel(1, 12);
    EXPECT_EQ(getReachLevelLocal(1), 10);
    setReachLevel(2, 4);
    // The setter takes a local level and this getter returns a global one: 10 + 4.
    EXPECT_EQ(getReachLevel(2), 14);

    // A corrupt stored reach is clamped when read.
    store::setInt(keys::reachLevel(3), 99);
    // Truck 3 starts after 30 levels and has 30, so the stored 99 is read as its last level,
    // global 60.
    EXPECT_EQ(getReachLevel(3), 30 + 30);

    // With no truck unlocked both answers fall back to 1, whatever reach is stored.
    EXPECT_EQ(getReachLevelGlobal(), 1);
    EXPECT_EQ(getReachTruck(), 1);
    setTruckStatus(1, 1);
    setTruckStatus(2, 1);
    EXPECT_EQ(getReachLevelGlobal(), 14);
    EXPECT_EQ(getReachTruck(), 2);
}

TEST_F(ProgressTest, SubLevelSetterTakesAGlobalLevel) {
    setTruckSubLevel(2, 15, 3);
    // The setter was given global level 15, which is local level 5 behind the 10 levels of truck
    // 1; the getter takes the local number.
    EXPECT_EQ(getTruckSubLevel(2, 5), 3);
    setTruckSubLevel(1, 4, 2);
    EXPECT_EQ(getTruckSubLevel(1, 4), 2);
}

TEST_F(ProgressTest, WorldsAndNames) {
    // Every world's trucks as the maps show them, read from the built list.
    const std::vector<int> worlds[] = {
        {1, 2, 3, 4}, {5, 6, 7},    {8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 18, 19},
        {20, 21, 22}, {23, 24, 25}, {26, 27, 28},   {29, 30, 31, 32}, {33, 34, 35},
    };
    // An ASSERT, because the loop below would read past the array if there were more worlds than
    // rows.
    ASSERT_EQ(std::size(worlds), static_cast<std::size_t>(kWorldCount));
    for (int world = 1; world <= kWorldCount; ++world)
        EXPECT_EQ(getWorldTruckList(world), worlds[world - 1]) << "world " << world;
    EXPECT_TRUE(getWorldTruckList(11).empty());
    EXPECT_TRUE(getWorldTruckList(0).empty());
    EXPECT_EQ(getTruckName(1), "Donut");
    EXPECT_EQ(getTruckName(25), "Rose Mehalabya");
    EXPECT_EQ(getTruckName(35), "Nachos");
    EXPECT_EQ(getTruckName(36), "Truck");

    EXPECT_EQ(getLastUnlockWorld(), -1);
    setTruckStatus(9, 1);
    // Truck 9 belongs to world 3; worlds 1 and 2 need not be unlocked for it to count.
    EXPECT_EQ(getLastUnlockWorld(), 3);
}

TEST_F(ProgressTest, TruckResourcesNeedTheirSheetFiles) {
    for (int truck : {0, 36, -5}) {
        SCOPED_TRACE(truck);
        EXPECT_FALSE(loadTruckResource(truck));
    }
    EXPECT_TRUE(engine::logContains("loadTruckResource: no truck 36"));

    // Without the truck's sheets on any search path it is not loaded.
    auto* files = engine::FileUtils::getInstance();
    // Kept and put back after the call, since the search paths belong to a shared instance.
    const auto searchPaths = files->getSearchPaths();
    files->setSearchPaths({});
    EXPECT_FALSE(loadTruckResource(3));
    files->setSearchPaths(searchPaths);
    // A failed load must leave the flag unset, or the truck would count as loaded without its
    // sheets.
    EXPECT_FALSE(store::getBool(keys::resLoaded(3)));
    EXPECT_TRUE(engine::logContains("misses QorTruck3_1.plist"));

    store::setBool(keys::resLoaded(3), true);
    EXPECT_TRUE(loadTruckResource(3));
}

}  // namespace
