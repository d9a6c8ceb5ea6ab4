#include "bridge/android_jni.h"
#include "engine/director.h"
#include "engine/settings_store.h"
#include "game/bridge/bridge_fixture.h"

namespace bridgetest {
namespace {

TEST_F(BridgeTest, WatchedVideoPaysItsRewardNameOnce) {
    sandbox->setVideoOutcome("watched");
    demoClass::showVideoAd("SpinVideo");
    EXPECT_EQ(store()->getStringForKey("TempItem"), "SpinVideo");
    frames(1);
    EXPECT_TRUE(demoClass::isItemUnlock("SpinVideo"));

    // The screen pays and clears; a repeated report pays nothing more.
    store()->setBoolForKey("SpinVideo", false);
    AndroidJNI_getReward();
    step(1);
    EXPECT_FALSE(demoClass::isItemUnlock("SpinVideo"));
}

TEST_F(BridgeTest, VideoOutcomesOfTheSandbox) {
    struct Case {
        const char* outcome;
        bool available;
        bool paid;
    };
    for (const Case& c : {Case{"watched", true, true}, Case{"skipped", true, false},
                          Case{"unavailable", false, false}}) {
        SCOPED_TRACE(c.outcome);
        store()->setBoolForKey("VideoForHeart", false);
        ASSERT_TRUE(sandbox->setVideoOutcome(c.outcome));
        EXPECT_EQ(demoClass::isRewardVideoAvail(false), c.available);
        demoClass::showVideoAd("VideoForHeart");
        frames(2);
        EXPECT_EQ(demoClass::isItemUnlock("VideoForHeart"), c.paid);
        EXPECT_EQ(store()->getBoolForKey("IsironsourceRewardLoaded"), c.available);
    }
}

TEST_F(BridgeTest, ARewardGoesToTheRequestThatAskedForIt) {
    sandbox->setVideoOutcome("skipped");
    demoClass::showVideoAd("DoubleCoins");
    frames(1);  // the video failed: that request is over
    AndroidJNI_getReward();
    step(1);
    EXPECT_FALSE(demoClass::isItemUnlock("DoubleCoins"));

    // A newer request takes the report.
    demoClass::showRewardInterstitial("MysteryBoxVideo");
    demoClass::showRewardInterstitial("SpinVideo");
    AndroidJNI_getReward();
    step(1);
    EXPECT_TRUE(demoClass::isItemUnlock("SpinVideo"));
    EXPECT_FALSE(demoClass::isItemUnlock("MysteryBoxVideo"));
}

TEST_F(BridgeTest, VideoStartedAfterTheWaitingPopupIsPaidOnce) {
    sandbox->setVideoOutcome("watched");
    demoClass::showVideoAd("SpinVideo");  // an earlier video, paid and cleared
    frames(1);
    store()->setBoolForKey("SpinVideo", false);

    sandbox->setVideoOutcome("unavailable");  // none loaded yet: the popup waits
    demoClass::showLoadingBeforeISReward();
    store()->setBoolForKey("IsironsourceRewardLoaded", true);
    runFor(0.55f);
    ASSERT_EQ(sandbox->countRequests("showISVideoAd"), 1u);
    AndroidJNI_getReward();  // the player watched it
    step(1);
    EXPECT_TRUE(demoClass::isItemUnlock("SpinVideo"));
    store()->setBoolForKey("SpinVideo", false);
    AndroidJNI_getReward();  // a repeated report pays nothing more
    step(1);
    EXPECT_FALSE(demoClass::isItemUnlock("SpinVideo"));
}

TEST_F(BridgeTest, InterstitialReportIsStored) {
    for (bool ready : {true, false}) {
        sandbox->setInterstitialAvailable(ready);
        IsFullAdDisplayed = !ready;
        demoClass::ShowFullScreenAd();
        frames(1);
        EXPECT_EQ(IsFullAdDisplayed, ready);
    }
}

TEST_F(BridgeTest, RemoteAdIntervalKeepsOnlyNumbersOfTwoOrMore) {
    const std::vector<std::pair<std::string, int>> cases = {{"7", 7},
                                                            {"1", 5},
                                                            {"abc", 5},
                                                            {"12x", 12},
                                                            {"", 5},
                                                            {"-4", 5},
                                                            {"99999999999", 2147483647}};
    for (const auto& [text, expected] : cases) {
        FullAdShowCount = 5;
        AndroidJNI_RemoteFullAdInterval(text);
        step(1);
        EXPECT_EQ(FullAdShowCount, expected) << text;
    }
}

TEST_F(BridgeTest, AccountCallbacks) {
    AndroidJNI_GetSignedInAccountName(std::string("chef@example.invalid"));
    AndroidJNI_SignInSuccessfully();
    AndroidJNI_GetCurrentVersion(std::string("2.3.1"));
    step(1);
    EXPECT_TRUE(isSignIn && isSignIn_OutCalled && isDataSyncFirstTime);
    EXPECT_EQ(UserID, "chef@example.invalid");
    EXPECT_EQ(CurrentVersion, "2.3.1");
    AndroidJNI_SignOutSuccessfully();
    step(1);
    EXPECT_FALSE(isSignIn);
    EXPECT_TRUE(UserID.empty());
    EXPECT_EQ(SignedInAccountName, "chef@example.invalid");
}

TEST_F(BridgeTest, SandboxAccountSwitchSignsOutAndInAsTheNewAccount) {
    sandbox->signIn();
    frames(1);
    EXPECT_EQ(UserID, "sandbox.player.1");
    EXPECT_EQ(LBUserID, "sandbox");
    std::string error;
    ASSERT_TRUE(sandbox->command("host account rival.7 FR", error)) << error;
    frames(1);
    EXPECT_TRUE(isSignIn);
    EXPECT_EQ(UserID, "rival.7");
    EXPECT_EQ(UserCountry, "FR");
    ASSERT_TRUE(sandbox->command("host online off", error));
    EXPECT_FALSE(demoClass::CheckInternetConnection());
}

TEST_F(BridgeTest, EnginePauseAndResumeFromTheHost) {
    AndroidJNI_PauseView();
    step(1);
    EXPECT_TRUE(director()->isPaused());
    AndroidJNI_ResumeView();
    step(1);
    EXPECT_FALSE(director()->isPaused());
}

}  // namespace
}  // namespace bridgetest
