#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/file_utils.h"
#include "engine/settings_store.h"
#include "support/temp_dir.h"

using engine::SettingsStore;

// The host's thread writes and flushes keys (purchases, ad state) while the
// game thread reads them every frame.
TEST(SettingsStoreThreads, HostWritesWhileGameReads) {
    test_support::TempDir dir;
    const std::string path = dir.file("settings.db");
    constexpr int kWrites = 300;
    {
        SettingsStore store(path);
        std::atomic<bool> done{false};
        std::thread host([&] {
            for (int i = 1; i <= kWrites; ++i) {
                store.setIntegerForKey("InAppQuantity", i);
                store.setBoolForKey("YES" + std::to_string(i % 5), true);
                store.setStringForKey("TempItem", "item" + std::to_string(i));
                ASSERT_TRUE(store.flush());
            }
            done = true;
        });
        int last = 0;
        int frames = 0;
        while (!done || frames < 10) {
            const int q = store.getIntegerForKey("InAppQuantity");
            EXPECT_GE(q, last);  // never goes back
            last = q;
            store.getStringForKey("TempItem");
            store.hasKey("YES1");
            store.setIntegerForKey("HGameCoin", frames);  // the game writes too
            if (frames % 7 == 0) store.flush();
            ++frames;
        }
        host.join();
        EXPECT_EQ(store.getIntegerForKey("InAppQuantity"), kWrites);
    }
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.getIntegerForKey("InAppQuantity"), kWrites);
    EXPECT_EQ(reopened.getStringForKey("TempItem"), "item" + std::to_string(kWrites));
    EXPECT_TRUE(reopened.getBoolForKey("YES0"));
}

// The shared instance is created on first use from whichever thread comes first.
TEST(SettingsStoreThreads, InstanceFirstUseFromTwoThreads) {
    test_support::TempDir dir;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string oldWritable = files->getWritablePath();
    SettingsStore::destroyInstance();
    files->setWritablePath(dir.path());
    SettingsStore* seen[2] = {nullptr, nullptr};
    std::thread a([&] { seen[0] = SettingsStore::getInstance(); });
    std::thread b([&] { seen[1] = SettingsStore::getInstance(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->path(), dir.file("settings.db"));
    SettingsStore::destroyInstance();
    files->setWritablePath(oldWritable);
}
