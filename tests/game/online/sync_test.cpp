/*
 * Drives the sync overlay from opening to removal and watches it through its text, its child tag
 * and the requests it sends. A successful run blocks touches, reads the whole account, writes it
 * back, shows the result for a while and gives touches back. A failed account read must not be
 * followed by a write. Where a test signs in and also uses a cloud switch, the sign-in comes
 * first, so GlobalData is already merged and the switch meets just the overlay's own reads.
 */
#include <gtest/gtest.h>

#include "game/online/online_fixture.h"
#include "hub/main_screen.h"
#include "hub/sync_progress.h"

namespace onlinetest {
namespace {

class Sync : public OnlineTest {
protected:
    // Signed in as "me", whose cloud holds 500 coins; "GlobalData" merged.
    void signedInWithCloud() {
        // The cloud's 500 coins must be in place before the sign-in, which reads GlobalData, while
        // the device holds 100. Requests are cleared last, so a test's counts start at zero.
        putCloud("me", "GlobalData", {"HGameCoin"}, {500});
        store::setInt("HGameCoin", 100);
        signInAs("me");
        ASSERT_TRUE(store::getBool("isReadAllOnc"));
        isDataSyncFirstTime = false;
        sandbox->clearRequests();
    }
    engine::Node* host() { return add(engine::Layer::create()); }
    bool shows(const std::string& text) const { return find("text=" + text) != nullptr; }
    // The host's touch blocking requests in order ("false", "true").
    std::vector<std::string> touchRequests() const {
        std::vector<std::string> out;
        for (const auto& args : argsOf("DeviceTouch")) out.push_back(args[0]);
        return out;
    }
    // Sixty frames make a second, and the added half rounds to the nearest frame, so a product
    // just below a whole number loses none: 2.6 gives 156 frames.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
};

TEST_F(Sync, SuccessOverTheTitleReadsAndWritesTheWholeAccount) {
    signedInWithCloud();
    LoadDefaultPlistOnce = true;  // the start-up configuration ran before the sign-in
    runScene(MainScreen::createScene());
    engine::Node* title = find("class=MainScreen");
    ASSERT_NE(SyncProgress::openOn(title), nullptr);
    EXPECT_EQ(SyncProgress::openOn(title), nullptr) << "one overlay at a time";
    EXPECT_TRUE(shows("Sync In Progress..."));
    frames(1);
    EXPECT_EQ(asked("readDataFromAllDocument"), 1u) << "already synchronised: read at once";
    frames(6);
    EXPECT_EQ(asked("addDataToDocumentAll"), 1u);
    EXPECT_TRUE(shows("Data Sync Success!"));
    EXPECT_TRUE(sandbox->cloud().read("me", "TruckDoc_1", {}).has_value()) << "truck 1 written";
    EXPECT_EQ(cloudValue("me", "GlobalData", "HGameCoin"), 500);
    seconds(2.4f);
    EXPECT_NE(title->getChildByTag(SyncProgress::kTag), nullptr);
    seconds(0.2f);
    EXPECT_EQ(title->getChildByTag(SyncProgress::kTag), nullptr);
    EXPECT_EQ(touchRequests(), (std::vector<std::string>{"false", "true"}));
    EXPECT_NE(find("class=MainScreen"), nullptr) << "the title stays";
}

TEST_F(Sync, SuccessOverAMapGoesToTheNewestWorld) {
    signedInWithCloud();
    for (int t : {5, 8, 12, 16}) setTruckStatus(t, 1);
    engine::Node* map = host();
    SyncProgress* sync = SyncProgress::openOn(map);
    ASSERT_NE(sync, nullptr);
    frames(8);
    ASSERT_TRUE(shows("Data Sync Success!"));
    // Over a map, success leads on to the loading screen after about a second, and the world is
    // settled within four more.
    seconds(1.05f);
    EXPECT_NE(find("class=LoadingScreen"), nullptr);
    seconds(4.0f);
    EXPECT_EQ(RunningWorld, 5);
    EXPECT_EQ(find("class=SyncProgress"), nullptr);
    EXPECT_EQ(touchRequests().back(), "true");
}

TEST_F(Sync, OfflineFailsFromTheSixthSecond) {
    signedInWithCloud();
    // With the cloud silent no read answers, so the failure has to come from the overlay's own
    // wait: not yet after 5.9 seconds, but by 6.1.
    sandbox->setCloudSwitch("silent", true);
    sandbox->setOnline(false);
    engine::Node* parent = host();
    SyncProgress::openOn(parent);
    seconds(5.9f);
    EXPECT_TRUE(shows("Sync In Progress..."));
    seconds(0.2f);
    EXPECT_TRUE(shows("Data Sync Failed. Try Again!"));
    seconds(2.6f);
    EXPECT_EQ(parent->getChildByTag(SyncProgress::kTag), nullptr);
    EXPECT_EQ(touchRequests().back(), "true");
    EXPECT_EQ(asked("addDataToDocumentAll"), 0u);
}

TEST_F(Sync, ASilentHostTimesOut) {
    signedInWithCloud();
    sandbox->setCloudSwitch("silent", true);
    engine::Node* parent = host();
    SyncProgress::openOn(parent);
    seconds(29.5f);
    EXPECT_TRUE(shows("Sync In Progress...")) << "still waiting for the account read";
    seconds(1.0f);
    EXPECT_TRUE(shows("Data Sync Failed. Try Again!"));
    seconds(2.6f);
    EXPECT_EQ(parent->getChildByTag(SyncProgress::kTag), nullptr);
    EXPECT_EQ(touchRequests(), (std::vector<std::string>{"false", "true"}));
}

TEST_F(Sync, GlobalDataNeverMergedFailsAtSevenSeconds) {
    // The sign-in state is set by hand, which skips the GlobalData read, so the overlay gives up
    // without asking for the account.
    isSignIn = true;
    UserID = "me";
    sandbox->setCloudSwitch("silent", true);
    engine::Node* parent = host();
    SyncProgress::openOn(parent);
    seconds(6.9f);
    EXPECT_TRUE(shows("Sync In Progress..."));
    seconds(0.2f);
    EXPECT_TRUE(shows("Data Sync Failed. Try Again!"));
    EXPECT_EQ(asked("readDataFromAllDocument"), 0u);
}

TEST_F(Sync, AMissingDocumentDuringTheAccountReadFailsWithoutAWrite) {
    signedInWithCloud();
    sandbox->setCloudSwitch("nodoc", true);
    SyncProgress::openOn(host());
    frames(8);
    EXPECT_TRUE(shows("Data Sync Failed. Try Again!"));
    EXPECT_EQ(asked("addDataToDocumentAll"), 0u);
}

TEST_F(Sync, ANewAccountSyncsAfterItsFirstUpload) {
    // A fresh account has nothing in the cloud, so the device's 321 coins go up at sign-in, and
    // the sync can succeed after that.
    store::setInt("HGameCoin", 321);
    signInAs("fresh");
    EXPECT_EQ(cloudValue("fresh", "GlobalData", "HGameCoin"), 321) << "the first upload";
    SyncProgress::openOn(host());
    frames(8);
    EXPECT_TRUE(shows("Data Sync Success!"));
}

TEST_F(Sync, LeavingEarlyGivesTouchesBack) {
    signedInWithCloud();
    sandbox->setCloudSwitch("silent", true);
    engine::Node* parent = host();
    SyncProgress::openOn(parent);
    frames(3);
    // Taking the parent away ends the overlay before any result, and the touches it blocked still
    // have to come back.
    parent->removeFromParent();
    frames(1);
    EXPECT_EQ(touchRequests(), (std::vector<std::string>{"false", "true"}));
}

TEST_F(Sync, TheTitleOpensItOnceAfterASignIn) {
    runScene(MainScreen::createScene());
    runFor(1.1f);
    signInAs("me");
    engine::Node* title = find("class=MainScreen");
    EXPECT_NE(title->getChildByTag(SyncProgress::kTag), nullptr);
    EXPECT_EQ(findAll("class=SyncProgress").size(), 1u);
}

}  // namespace
}  // namespace onlinetest
