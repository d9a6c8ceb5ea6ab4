#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "bridge/android_jni.h"
#include "bridge/in_app_products.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/store_keys.h"
#include "engine/file_utils.h"
#include "engine/settings_files.h"
#include "engine/settings_store.h"
#include "events/event_keys.h"
#include "game/bridge/bridge_fixture.h"
#include "shop/purchase_credit.h"
#include "support/png_writer.h"
#include "support/thread_steps.h"
#include "support/zip_writer.h"

namespace bridgetest {
namespace {

TEST_F(RecordCallbacks, PlayerListFromAnotherThreadIsAppliedOnTheNextFrame) {
    std::thread host([] {
        AndroidJNI_LBUserDetails({"p1", "p2", std::nullopt, "p4"},
                                 {{"ID", "Name", "Name"}, {"Name"}, {"ID"}, {"ID"}},
                                 {{"p1", "Ann", "Later"}, {"NoId"}, {"p3"}, {"p4"}});
    });
    host.join();
    EXPECT_TRUE(LBUserDetailsNew.empty());  // nothing before the frame
    step(1);
    ASSERT_EQ(LBUserDetailsNew.size(), 1u);            // p2 has no ID; the missing id ends the list
    EXPECT_EQ(LBUserDetailsNew["p1"]["Name"], "Ann");  // the first value of a name stays
    EXPECT_TRUE(busyDuringTournamentSetUp);
    EXPECT_FALSE(isUserMAPUpdating);
}

// A host with no thread of its own for the game's work: the engine's worker
// unpacks the pack the host reported from its thread while the game runs its
// frames, and the game thread marks it once the outcome is back.
TEST_F(BridgeTest, APackReportedFromTheHostsThreadIsUnpackedOffTheGameThread) {
    engine::HostCalls::install(std::make_shared<RecordingHost>());
    WorldSequence = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    TruckNumberDownloadable = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    test_support::ZipWriter()
        .file("W3_Map.png", test_support::pngBytes(4, 4))
        .file("maps/W3_Road.png", test_support::pngBytes(2, 3))
        .save(writable + "QorWorld3.zip");
    std::thread host([] { AndroidJNI_downloadFIleSuccess(std::string("QorWorld3.zip")); });
    host.join();
    for (int i = 0; i < 5000 && !store()->getBoolForKey("QorWorld3.zip"); ++i) {
        step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(store()->getBoolForKey("QorWorld3.zip"));
    EXPECT_TRUE(store()->getBoolForKey("isFileDownloadSuccess"));
    EXPECT_TRUE(std::filesystem::exists(writable + "maps/W3_Road.png"));
    EXPECT_FALSE(std::filesystem::exists(writable + ".pack-staging"));
}

// The game is paused behind the store screen: no frame runs between the
// host's report and the app being killed. The file must hold the purchase.
TEST_F(BridgeTest, PurchaseReportedWhileNoFrameRunsIsOnDiskAtOnce) {
    const std::string path = store()->path();
    for (std::string report :
         {bridge::purchaseFlag("heartpopup1"), std::string("NOcom.abc.game.ads")}) {
        SCOPED_TRACE(report);
        std::thread host([report] { AndroidJNI_InAppPurchased(report); });
        host.join();
        engine::SettingsStore onDisk(path);  // what a relaunch would read
        EXPECT_TRUE(onDisk.getBoolForKey(report));
    }
    // The game thread later sees the same flags and nothing else changes.
    step(1);
    EXPECT_TRUE(demoClass::checkInApp(bridge::purchaseFlag("heartpopup1")));
    EXPECT_TRUE(demoClass::checkInApp("NOcom.abc.game.ads"));
}

// The host reports purchases while the game runs its frames and its shop
// credits them: every report is credited exactly once, also one that lands
// between the shop's look at the count and its taking of one.
TEST_F(BridgeTest, PurchasesReportedDuringFramesAreEachCreditedOnce) {
    constexpr int kReports = 200;
    const std::string flag = bridge::purchaseFlag("d250");
    store()->setIntegerForKey(keys::kInAppQuantity, 1);  // as a host writes before it reports
    std::atomic<bool> done{false};
    int refused = 0;
    std::thread host([&] {
        for (int i = 0; i < kReports; ++i) {
            if (!AndroidJNI_InAppPurchased(flag)) ++refused;
            if (i % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        done = true;
    });
    int credited = 0;
    // Frames run until the host has reported everything and the last report
    // is credited; the bound only stops a hung host thread, not a slow start.
    for (int frame = 0; frame < 1000000 && (!done || shop::hasPurchase({shop::ProductGroup::Pack}));
         ++frame) {
        step(1);
        while (shop::creditNextPurchase({shop::ProductGroup::Pack})) ++credited;
    }
    host.join();
    step(1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(credited, kReports);
    EXPECT_EQ(getDiamond(), 250 * kReports);
    EXPECT_EQ(store()->getIntegerForKey("d250"), kReports);
    engine::SettingsStore onDisk(store()->path());
    EXPECT_EQ(onDisk.getIntegerForKey(keys::kDiamond), 250 * kReports);
    EXPECT_EQ(onDisk.getIntegerForKey(flag), 0);
}

// The shop credits a report of a product (takes it, adds the goods, commits)
// while the host reports the same product again: after every round the file
// holds each report the host was told is saved, as a report still to credit
// or as a product credited, and a relaunch holds every purchase.
TEST_F(BridgeTest, PurchaseReportedDuringTheCreditOfTheSameProductIsNeverWrittenOver) {
    constexpr int kRounds = 300;
    const std::string flag = bridge::purchaseFlag("d250");
    const std::string path = store()->path();
    ASSERT_TRUE(AndroidJNI_InAppPurchased(flag));
    std::atomic<int> go{0}, reported{0}, refused{0};
    std::thread host([&] {
        for (int round = 1; round <= kRounds; ++round) {
            test_support::waitUntil(go, round);
            test_support::spinFor((round * 53) % 300);
            if (!AndroidJNI_InAppPurchased(flag)) refused.fetch_add(1);
            test_support::reach(reported, round);
        }
    });
    int shortRounds = 0;
    for (int round = 1; round <= kRounds; ++round) {
        test_support::reach(go, round);
        shop::creditNextPurchase({shop::ProductGroup::Pack});
        test_support::waitUntil(reported, round);
        step(1);
        engine::SettingsStore::frameWritten();
        const auto count = [&](const std::string& key) {
            const auto rows = settings_test::querySql(
                path, "SELECT value FROM settings WHERE key = '" + key + "'");
            return rows.empty() ? 0 : std::stoi(rows.front());
        };
        if (count(flag) + count("d250") < 1 + round - refused.load()) ++shortRounds;
    }
    host.join();
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(shortRounds, 0);
    engine::SettingsStore relaunched(path);
    EXPECT_EQ(relaunched.getIntegerForKey(flag) + relaunched.getIntegerForKey("d250"), kRounds + 1);
}

// A purchase reported while a game frame is half done (a delivery bag's
// diamonds credited, the bag not yet emptied) commits the report alone: the
// half frame never reaches the file, the whole frame does at its end.
TEST_F(BridgeTest, PurchaseOnTheHostThreadNeverCommitsHalfAFrame) {
    const std::string bag = keys::deliveryBoxScore(1);
    store()->setIntegerForKey(keys::kDiamond, 100);
    store()->setIntegerForKey(bag, 40);
    ASSERT_TRUE(store()->flush());
    const std::string path = store()->path();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // The frame: the bag's diamonds first...
        INCDiamond(25, false);
        std::thread host([] { AndroidJNI_InAppPurchased(bridge::purchaseFlag("d800")); });
        host.join();
        {
            engine::SettingsStore onDisk(path);  // a kill now
            EXPECT_EQ(onDisk.getIntegerForKey(keys::kDiamond), 100 + 25 * round);
            EXPECT_EQ(onDisk.getIntegerForKey(bag), 40);
            EXPECT_EQ(onDisk.getIntegerForKey(bridge::purchaseFlag("d800")), round + 1);
        }
        // ...then the bag emptied, and the frame's one commit.
        store()->setIntegerForKey(bag, 0);
        step(1);
        engine::SettingsStore onDisk(path);
        EXPECT_EQ(onDisk.getIntegerForKey(keys::kDiamond), 125 + 25 * round);
        EXPECT_EQ(onDisk.getIntegerForKey(bag), 0);
        store()->setIntegerForKey(bag, 40);  // filled again
        step(1);
    }
}

TEST_F(BridgeTest, UnknownPurchaseReportFromTheHostThreadWritesNothing) {
    const std::size_t keys = store()->size();
    std::thread host([] { AndroidJNI_InAppPurchased(std::string("YEScom.other.app.d250")); });
    host.join();
    step(1);
    EXPECT_EQ(store()->size(), keys);
    EXPECT_TRUE(engine::logContains("Purchase report for an unknown product ignored"));
}

}  // namespace
}  // namespace bridgetest
