/*
 * Checks that migrating an older save ends in the same state whether it runs in one go, one truck
 * a step, or is cut off at any step and started again. The fixture registers a few small fake
 * trucks, writeOldSave() lays down the save, and snapshot() flattens the results into one list for
 * comparison. Where a test migrates more than once, freshStore() has to come before each
 * writeOldSave(), or the next run would start from migrated data.
 */
#include "core/old_flow_migration.h"

#include <memory>

#include "core/item.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "game/core/core_fixture.h"
#include "game/core/fake_truck_config.h"

namespace {

using coretest::CoreTest;
using coretest::FakeTrucks;
using coretest::makeItem;

// Fewer than kTruckCount, so the save also covers trucks that have no configuration.
constexpr int kConfiguredTrucks = 5;

class OldFlowMigrationTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        for (int truck = 1; truck <= kConfiguredTrucks; ++truck) {
            auto& cfg = trucks.add(truck);
            cfg.items[0] = makeItem(0, {0, 10, 20});
            cfg.items[1] = makeItem(1, {0, 5});
            cfg.lastItem = 1;
            cfg.lastRecipe = 502;
            // Key indexes for local levels 1 to 5; level 6 lies beyond the list and reads 0. The
            // migrated sub-level is one more than the index, so level 3 ends at 3 and level 6 at
            // 1.
            cfg.keyIndex = {0, 1, 2, 2, 1};
        }
    }
    void TearDown() override {
        // An empty function removes the checkpoint, which would otherwise carry over into the next
        // test.
        setOldFlowMigrationCheckpoint({});
        CoreTest::TearDown();
    }

    // An older-flow save: trucks 1 and 11 open, truck 2 locked.
    void writeOldSave() {
        // Short trucks keep the many restarts quick.
        for (int truck = 1; truck <= kTruckCount; ++truck)
            store::setInt(keys::truckLevels(truck), 6);
        for (int truck : {1, 11}) store::setInt(keys::truckStatus(truck), 1);
        store::setInt(keys::reachLevel(1), 4);
        store::setBool(keys::kOldFlowDone, true);
        // Forced to disk because the interrupted run drops the store in memory and has to find
        // this save again.
        store::flush();
    }

    // Everything the migration may write.
    static std::vector<int> snapshot() {
        std::vector<int> s;
        for (int truck = 1; truck <= kTruckCount; ++truck) {
            s.push_back(getTruckStatus(truck));
            s.push_back(getReachLevelLocal(truck));
        }
        // Goes one truck past the configured ones, so that a difference in a truck without tables
        // shows up too.
        for (int truck = 1; truck <= kConfiguredTrucks + 1; ++truck) {
            for (int level = 1; level <= 6; ++level) {
                s.push_back(getTruckSubLevel(truck, level));
                s.push_back(getLevelKeyAnim(truck, level));
            }
            for (int item : {0, 1, 501, 502})
                s.push_back(store::getInt(keys::itemLevel(truck, item)));
            s.push_back(store::getBool(keys::truckInitOnce(truck)));
        }
        s.push_back(store::getBool(keys::kOldFlowDone1));
        s.push_back(store::getBool(keys::kOldFlowTruck10));
        return s;
    }

    // A fresh, empty store in a new directory, as on another device.
    void freshStore() {
        // Earlier directories stay in the list, and so exist until the fixture is destroyed.
        dirs.push_back(std::make_unique<test_support::TempDir>());
        engine::FileUtils::getInstance()->setWritablePath(dirs.back()->path());
        // Drops the store in memory, so that the next access opens one under the new path.
        engine::SettingsStore::destroyInstance();
    }

    FakeTrucks trucks;
    std::vector<std::unique_ptr<test_support::TempDir>> dirs;
};

// The save has two open trucks, 1 and 11. Afterwards trucks 1 and 2 are complete, with each item
// at the top of its cost list (three entries give level 3) and recipes at 1, and truck 3 is open
// at its first level.
TEST_F(OldFlowMigrationTest, OpensPlayedTrucksAndTheNextOne) {
    writeOldSave();
    checkOldFlowUserData();
    for (int truck = 1; truck <= 2; ++truck) {
        SCOPED_TRACE(truck);
        EXPECT_EQ(getTruckStatus(truck), 1);
        EXPECT_EQ(getReachLevelLocal(truck), getTruckLevels(truck));
        EXPECT_EQ(store::getInt(keys::itemLevel(truck, 0)), 3);
        EXPECT_EQ(store::getInt(keys::itemLevel(truck, 1)), 2);
        EXPECT_EQ(store::getInt(keys::itemLevel(truck, 502)), 1);
        EXPECT_EQ(getTruckSubLevel(truck, 3), 3);
        EXPECT_EQ(getTruckSubLevel(truck, 6), 1);
        EXPECT_EQ(getLevelKeyAnim(truck, getTruckLevels(truck)), 3);
    }
    EXPECT_EQ(getTruckStatus(3), 1);
    EXPECT_EQ(getReachLevelLocal(3), 1);
    EXPECT_EQ(getTruckStatus(4), 0);
    EXPECT_EQ(getTruckStatus(11), 0);  // the eleventh truck is locked again, once
    EXPECT_TRUE(store::getBool(keys::kOldFlowTruck10));
    EXPECT_TRUE(store::getBool(keys::kOldFlowDone1));

    // A second run changes nothing.
    setTruckStatus(11, 1);
    checkOldFlowUserData();
    EXPECT_EQ(getTruckStatus(11), 1);
}

// Without the old-flow flag in the store no truck is opened, but the done mark is still set.
TEST_F(OldFlowMigrationTest, NewPlayerOnlyMarksItDone) {
    storeStandardLevelCounts();
    checkOldFlowUserData();
    EXPECT_TRUE(store::getBool(keys::kOldFlowDone1));
    EXPECT_EQ(getTruckStatus(1), 0);
    EXPECT_EQ(getTruckStatus(2), 0);
}

TEST_F(OldFlowMigrationTest, OneTruckAStepEndsAsIfRunInOneGo) {
    freshStore();
    writeOldSave();
    checkOldFlowUserData();
    const std::vector<int> expected = snapshot();

    freshStore();
    writeOldSave();
    int trucksOpened = 0;
    MigrationStep step;
    // More is returned after each truck opened and Done after the finishing step, which is why the
    // count stops at 2.
    while ((step = stepOldFlowMigration()) == MigrationStep::More) {
        ++trucksOpened;
        engine::SettingsStore::frameEnded();  // each step in a frame of its own
    }
    EXPECT_EQ(step, MigrationStep::Done);
    EXPECT_EQ(trucksOpened, 2);  // the two played trucks, then the finish
    EXPECT_EQ(snapshot(), expected);
    // A step after the end reports Done again.
    EXPECT_EQ(stepOldFlowMigration(), MigrationStep::Done);
}

TEST_F(OldFlowMigrationTest, InterruptedAtAnyStepEndsAsIfRunInOneGo) {
    freshStore();
    writeOldSave();
    checkOldFlowUserData();
    const std::vector<int> expected = snapshot();

    // Has no upper limit of its own: stopAt grows until a run finishes with fewer checkpoint calls
    // than that, so the test needs no fixed number of steps.
    for (int stopAt = 1;; ++stopAt) {
        SCOPED_TRACE(stopAt);
        freshStore();
        writeOldSave();
        int steps = 0;
        // Returns true on one call only. With stopAt at 3 the first two calls let the migration go
        // on and the third stops it.
        setOldFlowMigrationCheckpoint([&] { return ++steps == stopAt; });
        checkOldFlowUserData();
        // Removed before the restart, which has to run to the end, and before the locals it refers
        // to go out of scope.
        setOldFlowMigrationCheckpoint({});
        // The process dies and starts again from what reached the disk.
        engine::SettingsStore::destroyInstance();
        checkOldFlowUserData();
        EXPECT_EQ(snapshot(), expected);
        if (steps < stopAt) break;  // this run was never stopped: all steps covered
    }
}

}  // namespace
