#include <atomic>
#include <thread>

#include "bridge/android_jni.h"
#include "bridge/in_app_products.h"
#include "engine/settings_store.h"
#include "game/bridge/bridge_fixture.h"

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

// The host reports purchases while the game runs its frames and its screens
// poll and clear the flags: the store is shared, nothing else is.
TEST_F(BridgeTest, PurchasesReportedDuringFramesReachTheGame) {
    const std::string flag = bridge::purchaseFlag("d250");
    std::atomic<bool> done{false};
    std::thread host([&] {
        for (int i = 0; i < 50; ++i) AndroidJNI_InAppPurchased(flag);
        done = true;
    });
    int credited = 0;
    // Frames run until the host has reported everything and the last flag is
    // credited; the bound only stops a hung host thread, not a slow start.
    for (int frame = 0; frame < 100000 && (!done || demoClass::checkInApp(flag)); ++frame) {
        step(1);
        if (!demoClass::checkInApp(flag)) continue;
        store()->setBoolForKey(flag, false);  // the screen credits and clears
        store()->flush();
        ++credited;
    }
    host.join();
    step(1);
    EXPECT_GE(credited, 1);
    EXPECT_TRUE(engine::logContains("==> Purchased"));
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
