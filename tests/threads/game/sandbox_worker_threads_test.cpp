// The sandbox host's own thread: cloud, record and purchase-report work runs
// there in the order it was posted, and its answers reach the game on the
// frame they are due, after the work has landed.
#include <atomic>
#include <thread>
#include <vector>

#include "bridge/bridge_globals.h"
#include "bridge/host_call.h"
#include "bridge/in_app_products.h"
#include "engine/worker_thread.h"
#include "game/bridge/bridge_fixture.h"

namespace bridgetest {
namespace {

TEST(WorkerThread, RunsJobsInOrderOffThePostingThreadAndFinishesThemWhenStopped) {
    std::vector<int> ran;  // written by the worker only, read after it stopped
    std::atomic<bool> offThread{true};
    const auto poster = std::this_thread::get_id();
    {
        engine::WorkerThread worker;
        uint64_t ticket = 0;
        for (int i = 0; i < 200; ++i) {
            ticket = worker.post([&, i] {
                if (std::this_thread::get_id() == poster) offThread = false;
                ran.push_back(i);
            });
        }
        worker.waitFor(ticket);
        EXPECT_EQ(ran.size(), 200u);
        for (int i = 200; i < 400; ++i) worker.post([&, i] { ran.push_back(i); });
    }  // stopping runs what is still queued
    ASSERT_EQ(ran.size(), 400u);
    for (int i = 0; i < 400; ++i) EXPECT_EQ(ran[i], i);
    EXPECT_TRUE(offThread);
}

// A record written by another player and a read asked in the same frame:
// the read, run after the write on the host's thread, carries it.
TEST_F(BridgeTest, AReadPostedAfterAWriteSeesItOnTheFrameItIsAnswered) {
    std::string error;
    for (int i = 0; i < 20; ++i) {
        const std::string id = "p.other." + std::to_string(i);
        ASSERT_TRUE(sandbox->command("record user " + id + " Name=Chef" + std::to_string(i), error))
            << error;
        bridge::callHost(bridge::kAppActivity, "readLeaderboard", "()V");
        frames(1);
        ASSERT_TRUE(LBUserDetailsNew.count(id)) << id;
        EXPECT_EQ(LBUserDetailsNew[id]["Name"], "Chef" + std::to_string(i));
    }
}

// Purchases reported from the host's thread, each committing its product
// there while that thread also writes records and the game's frames commit
// beside it: every report counts once, in memory and on disk.
TEST_F(BridgeTest, PurchasesReportedBesideTheHostsRecordWorkCountOnceEach) {
    sandbox->setPurchaseOutcome("confirm");
    std::string error;
    for (int i = 0; i < 12; ++i) {
        demoClass::getInApp(1);  // d250
        const std::string id = "p.buyer." + std::to_string(i);
        ASSERT_TRUE(sandbox->command("record user " + id + " Name=Buyer", error)) << error;
        bridge::callHost(bridge::kAppActivity, "readLeaderboard", "()V");
        store()->setIntegerForKey("FrameWrite", i);  // the frame's own commit
        frames(1);
    }
    frames(3);
    const std::string flag = bridge::purchaseFlag("d250");
    EXPECT_EQ(bridge::purchaseReports(flag), 12);
    engine::SettingsStore onDisk(store()->path());
    EXPECT_EQ(onDisk.getIntegerForKey(flag), 12);
    EXPECT_EQ(onDisk.getIntegerForKey("FrameWrite"), 11);
}

}  // namespace
}  // namespace bridgetest
