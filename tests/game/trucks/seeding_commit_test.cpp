// Seeding a truck is one commit with its done mark: a start that ends before
// the frame's commit leaves neither, so the next start seeds again.
#include <gtest/gtest.h>

#include "core/store.h"
#include "core/store_keys.h"
#include "engine/settings_store.h"
#include "game/core/core_fixture.h"
#include "trucks/built_trucks.h"
#include "trucks/t01_donut/t1_cfg.h"

namespace {

class SeedingCommitTest : public coretest::CoreTest {};

TEST_F(SeedingCommitTest, MarkAndSeedLandInTheFramesOneCommit) {
    registerDonutTruck();
    engine::SettingsStore* live = engine::SettingsStore::getInstance();
    ASSERT_FALSE(store::getBool(keys::truckInitOnce(1)));
    ASSERT_TRUE(live->flush());
    T1_Cfg::getInstance()->setCommonConfig();
    EXPECT_TRUE(store::getBool(keys::truckInitOnce(1)));
    {
        engine::SettingsStore onDisk(live->path());
        EXPECT_FALSE(onDisk.hasKey(keys::truckInitOnce(1)));
        EXPECT_FALSE(onDisk.hasKey("HUDTruckScore_1_10"));
    }
    // The frame end, waited for.
    ASSERT_TRUE(engine::SettingsStore::getInstance()->commitFrame());
    engine::SettingsStore onDisk(live->path());
    EXPECT_TRUE(onDisk.getBoolForKey(keys::truckInitOnce(1)));
    EXPECT_TRUE(onDisk.hasKey("HUDTruckScore_1_10"));
    EXPECT_EQ(onDisk.getIntegerForKey(keys::itemLevel(1, 8), 5), -1);
}

}  // namespace
