#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/file_utils.h"
#include "engine/settings_files.h"
#include "engine/settings_store.h"
#include "support/temp_dir.h"
#include "support/thread_steps.h"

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

namespace {

// The count a key holds in the file, read with a connection of its own.
int onDisk(const std::string& path, const std::string& key) {
    const auto rows =
        settings_test::querySql(path, "SELECT value FROM settings WHERE key = '" + key + "'");
    return rows.empty() ? 0 : std::stoi(rows.front());
}

}  // namespace

// The host reports a purchase of a product while the game credits an
// earlier report of the same product (takes one from its count, adds the
// goods, commits): the host's report lands anywhere between the frame's
// snapshot and its write. After every round the file holds every report
// the host was told is saved, as a count still to credit or as goods
// credited; the next launch holds them all. The game's commit either waits
// (a flush) or is queued to the writer (a frame end).
TEST(SettingsStoreThreads, PurchaseReportRacingACreditOfTheSameProductIsNeverWrittenOver) {
    const std::string report = "YESd250";
    const std::string credited = "Credited";
    for (const auto& [queued, rounds] : {std::pair{false, 3000}, std::pair{true, 1000}}) {
        SCOPED_TRACE(queued ? "frame end queued" : "flush");
        test_support::TempDir dir;
        const std::string path = dir.file("settings.db");
        int told = 0;
        int shortRounds = 0;
        {
            SettingsStore store(path);
            ASSERT_TRUE(store.addIntegerDurably(report, 1));
            told = 1;
            std::atomic<int> go{0}, reported{0}, refused{0};
            std::thread host([&] {
                for (int round = 1; round <= rounds; ++round) {
                    test_support::waitUntil(go, round);
                    // Land at a different moment of the game's commit each round.
                    test_support::spinFor((round * 37) % 200);
                    if (!store.addIntegerDurably(report, 1)) refused.fetch_add(1);
                    test_support::reach(reported, round);
                }
            });
            for (int round = 1; round <= rounds; ++round) {
                test_support::reach(go, round);
                if (store.takeOne(report))
                    store.setIntegerForKey(credited, store.getIntegerForKey(credited) + 1);
                if (queued)
                    store.queueFrame();
                else
                    ASSERT_TRUE(store.flush());
                test_support::waitUntil(reported, round);
                told = 1 + round - refused.load();
                store.waitUntilWritten();
                if (onDisk(path, report) + onDisk(path, credited) < told) ++shortRounds;
            }
            host.join();
            EXPECT_EQ(refused.load(), 0);
            EXPECT_EQ(store.getIntegerForKey(report) + store.getIntegerForKey(credited), told);
        }
        EXPECT_EQ(shortRounds, 0);
        SettingsStore relaunched(path);
        EXPECT_EQ(relaunched.getIntegerForKey(report) + relaunched.getIntegerForKey(credited),
                  told);
    }
}
