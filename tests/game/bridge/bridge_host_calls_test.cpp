/*
 * Checks what the demoClass wrappers send to the host and what they make of its answers. The
 * HostCallTable tests swap the sandbox for a RecordingHost, which claims to have every method and
 * keeps each call, so class, method, signature and arguments can be compared exactly. The
 * BridgeTest cases keep the sandbox, or install no host at all, to cover defaults, the pending
 * sign-in state, confirmed writes and the sandbox's own text commands. Callbacks that are posted
 * to the game thread show their effect only after a frame, so those tests step before they look.
 */
#include <functional>

#include "bridge/android_jni.h"
#include "core/globals.h"
#include "engine/settings_store.h"
#include "game/bridge/bridge_fixture.h"

namespace bridgetest {
namespace {

// JNI descriptor of a Java string, spliced into the expected signatures: "(" + S + "I)V" is a
// method that takes a string and an int and returns nothing, and "([" + S + ")V" takes a string
// array.
const std::string S = "Ljava/lang/String;";
// Prefix of the product ids the getInApp rows expect: product 1 must arrive as "YES", then this
// package, then ".d250".
const std::string kPackage = "com.tindalworks.lanternvalesupperhousedeluxe";

// Drops the package path, so "a/b/AppActivity" gives "AppActivity". Without a slash, rfind returns
// npos, npos + 1 wraps to 0 and the whole name comes back.
std::string shortName(const std::string& cls) { return cls.substr(cls.rfind('/') + 1); }

// One flat argument as text, so a row can state what the host received.
std::string show(const engine::HostValue& v) {
    // Strings are quoted so that a number sent as text differs from a real integer: '12' against
    // 12. A value of a type without a case here, such as a float, shows as "?" and so cannot match
    // a row that expects a real value.
    switch (v.type) {
        case engine::HostValue::Type::Bool:
            return v.b ? "true" : "false";
        case engine::HostValue::Type::Int:
            return std::to_string(v.i);
        case engine::HostValue::Type::String:
            return "'" + v.s + "'";
        default:
            return "?";
    }
}

// One wrapper call and the single host call it must cause. The row holds the call as a function,
// so that it runs inside the loop, after the recorder has been cleared. cls is the class name
// without its package path, to be compared through shortName.
struct WrapperRow {
    const char* name;
    std::function<void()> run;
    std::string cls, method, signature;
    std::vector<std::string> args;  // flat: an array is its length, then its elements
};

// Puts a recording host in place of the sandbox for tests that inspect raw calls. The sandbox
// object stays alive in the base fixture, whose TearDown still calls finishWork on it and then
// uninstalls whichever host is current.
class HostCallTable : public BridgeTest {
protected:
    // The base SetUp has to run first, because it installs the sandbox and would otherwise replace
    // the recording host.
    void SetUp() override {
        BridgeTest::SetUp();
        host = std::make_shared<RecordingHost>();
        engine::HostCalls::install(host);
        // Start values for the downloadAllTruck row. The two zeros in TruckNumberDownloadable line
        // up with worlds 1 and 2, which that row leaves out; worlds 3 to 10 remain, so the flat
        // arguments are the length 8 followed by eight zip names.
        WorldSequence = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        TruckNumberDownloadable = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    }
    // Tests change its answer before a call and read its calls afterwards. The engine is handed
    // the same object, so both sides see one list.
    std::shared_ptr<RecordingHost> host;
};

// Pins the contract with the Java side: a method is looked up by class, name and signature
// together, so a change in any of the three has to be made on both sides.
TEST_F(HostCallTable, EveryWrapperReachesItsHostMethodWithItsSignature) {
    // Some rows show a mapping rather than a plain hand-over. The flag of isRewardVideoAvail
    // selects between two host methods, setMultiTouchOn turns its flag into two methods without
    // arguments, showVideoAd does not pass its text on, and My_LanguageCodeIs sends the number 12
    // as the text '12'.
    const std::vector<WrapperRow> rows = {
        {"ShowFullScreenAd",
         [] { demoClass::ShowFullScreenAd(); },
         "AppActivity",
         "showInterstitialAd",
         "()V",
         {}},
        {"loadInterstitialCPP",
         [] { demoClass::loadInterstitialCPP(); },
         "AppActivity",
         "loadInterstitialWhenNeeded",
         "()V",
         {}},
        {"loadVideoAd",
         [] { demoClass::loadVideoAd(); },
         "AppActivity",
         "loadRewardedAdWhenNeeded",
         "()V",
         {}},
        {"showVideoAd",
         [] { demoClass::showVideoAd("SpinVideo"); },
         "AppActivity",
         "showVideoAd",
         "()V",
         {}},
        {"isRewardVideoAvail(false)",
         [] { demoClass::isRewardVideoAvail(false); },
         "AppActivity",
         "isRewardVideoAvailable",
         "()Z",
         {}},
        {"isRewardVideoAvail(true)",
         [] { demoClass::isRewardVideoAvail(true); },
         "AppActivity",
         "isRewardInterstitialAvailable",
         "()Z",
         {}},
        {"isRewardVideoLoading",
         [] { demoClass::isRewardVideoLoading(); },
         "AppActivity",
         "isRewardVideoLoading",
         "()Z",
         {}},
        {"Hide_BannerAfterAdPurchase",
         [] { demoClass::Hide_BannerAfterAdPurchase(); },
         "AppActivity",
         "hideAd",
         "()V",
         {}},
        {"getInApp(1)",
         [] { demoClass::getInApp(1); },
         "AppActivity",
         "OpenSubscriptionStore",
         "(" + S + ")V",
         {"'YES" + kPackage + ".d250'"}},
        {"getInApp(30)",
         [] { demoClass::getInApp(30); },
         "AppActivity",
         "OpenSubscriptionStore",
         "(" + S + ")V",
         {"'YES" + kPackage + ".heartpopup1'"}},
        {"getInApp(8)",
         [] { demoClass::getInApp(8); },
         "AppActivity",
         "OpenSubscriptionStore",
         "(" + S + ")V",
         {"''"}},
        {"getInAppIAd",
         [] { demoClass::getInAppIAd(); },
         "AppActivity",
         "OpenSubscriptionStore",
         "(" + S + ")V",
         {"'NOcom.abc.game.ads'"}},
        {"OpenSubscription",
         [] { demoClass::OpenSubscription("m1"); },
         "AppActivity",
         "OpenSubscriptionStore",
         "(" + S + ")V",
         {"'m1'"}},
        {"PurchaseInApp",
         [] { demoClass::PurchaseInApp("p1"); },
         "AppActivity",
         "OpenSubscriptionStore",
         "(" + S + ")V",
         {"'p1'"}},
        {"signOut", [] { demoClass::signOut(); }, "AppActivity", "signout", "()V", {}},
        {"CheckInternetConnection",
         [] { demoClass::CheckInternetConnection(); },
         "AppActivity",
         "isInternetConnected",
         "()Z",
         {}},
        {"showAlertDialog",
         [] { demoClass::showAlertDialog("Hi"); },
         "AppActivity",
         "showAlertDialog",
         "(" + S + ")V",
         {"'Hi'"}},
        {"OpenEmailComposer",
         [] { demoClass::OpenEmailComposer(); },
         "AppActivity",
         "OpenEmailComposer",
         "()V",
         {}},
        {"openFacebook",
         [] { demoClass::openFacebook("page"); },
         "AppActivity",
         "newFacebookIntent",
         "(" + S + ")V",
         {"'page'"}},
        {"rateThisApp", [] { demoClass::rateThisApp(); }, "AndroidJNI", "rateThisApp", "()V", {}},
        {"Open_Share_Sheet",
         [] { demoClass::Open_Share_Sheet(); },
         "AndroidJNI",
         "SaveImageAndroidJNI",
         "(" + S + ")V",
         {"'Image_Save.png'"}},
        {"DownloadFileFromURL",
         [] { demoClass::DownloadFileFromURL("QorWorld4.zip", 4); },
         "AppActivity",
         "downloadFilesFromURL",
         "(" + S + "I)V",
         {"'QorWorld4.zip'", "4"}},
        {"downloadAllTruck",
         [] { demoClass::downloadAllTruck(false); },
         "AppActivity",
         "downloadAllFilesFromURL",
         "([" + S + ")V",
         {"8", "'QorWorld3.zip'", "'QorWorld4.zip'", "'QorWorld5.zip'", "'QorWorld6.zip'",
          "'QorWorld7.zip'", "'QorWorld8.zip'", "'QorWorld9.zip'", "'QorWorld10.zip'"}},
        {"isDownloadRunning",
         [] { demoClass::isDownloadRunning(); },
         "AppActivity",
         "isDownloadAllRunning",
         "()Z",
         {}},
        {"isMemoryLow",
         [] { demoClass::isMemoryLow(); },
         "AppActivity",
         "isMemoryLowCheck",
         "()Z",
         {}},
        {"checkLowMemory",
         [] { demoClass::checkLowMemory(); },
         "AppActivity",
         "checkLowMemory",
         "()Z",
         {}},
        {"setDeviceTouchEnable",
         [] { demoClass::setDeviceTouchEnable(false); },
         "AppActivity",
         "DeviceTouch",
         "(Z)V",
         {"false"}},
        {"setMultiTouchOn(true)",
         [] { demoClass::setMultiTouchOn(true); },
         "EngineGLSurfaceView",
         "multitouchon",
         "()V",
         {}},
        {"setMultiTouchOn(false)",
         [] { demoClass::setMultiTouchOn(false); },
         "EngineGLSurfaceView",
         "multitouchoff",
         "()V",
         {}},
        {"isNewVersionOfAppInstalled",
         [] { demoClass::isNewVersionOfAppInstalled(); },
         "AppActivity",
         "CheckInstalledAppVersion",
         "()Z",
         {}},
        {"My_LanguageCodeIs",
         [] { demoClass::My_LanguageCodeIs(12); },
         "AppActivity",
         "call_multilang",
         "(" + S + ")V",
         {"'12'"}},
        {"GetSoundDuration",
         [] { demoClass::GetSoundDuration("a.mp3"); },
         "MediaManager",
         "getTotalDuration",
         "(" + S + ")F",
         {"'a.mp3'"}},
    };
    for (const auto& row : rows) {
        // Adds the wrapper's name to a failure, since all rows share the same assertions.
        SCOPED_TRACE(row.name);
        // Without this the calls of earlier rows would pile up, and both the count of one and
        // calls[0] would refer to the wrong row.
        host->calls.clear();
        row.run();
        // Fatal on purpose: calls[0] is read next and must exist. A failure here ends the test, so
        // the rows after it do not run.
        ASSERT_EQ(host->calls.size(), 1u);
        const auto& call = host->calls[0];
        EXPECT_EQ(shortName(call.cls), row.cls);
        EXPECT_EQ(call.method, row.method);
        EXPECT_EQ(call.signature, row.signature);
        std::vector<std::string> args;
        for (const auto& a : call.args) args.push_back(show(a));
        EXPECT_EQ(args, row.args);
        // The flat values must also decode against the signature they were sent with. For
        // "downloadFilesFromURL" that means one string and then one int, so a wrapper whose
        // signature and arguments disagree is caught even if both match its row.
        EXPECT_TRUE(bridge::decodeHostArgs(call.signature, call.args).has_value());
    }
}

// Runs four wrappers that also appear in the big table. With the setting on, each must still make
// exactly one call, but to the other method: ShowFullScreenAd goes to showISInterstitialAd instead
// of showInterstitialAd.
TEST_F(HostCallTable, SecondAdNetworkSwitchSendsEveryAdRequestToItsMethods) {
    engine::SettingsStore::getInstance()->setBoolForKey("IsOnlyISAds", true);
    const std::vector<std::pair<std::function<void()>, std::string>> rows = {
        {[] { demoClass::ShowFullScreenAd(); }, "showISInterstitialAd"},
        {[] { demoClass::loadInterstitialCPP(); }, "loadISInterstitialWhenNeeded"},
        {[] { demoClass::loadVideoAd(); }, "setupISVideoAd"},
        {[] { demoClass::showVideoAd("SpinVideo"); }, "showISVideoAd"},
    };
    for (const auto& [run, method] : rows) {
        host->calls.clear();
        run();
        ASSERT_EQ(host->calls.size(), 1u);
        EXPECT_EQ(host->calls[0].method, method);
    }
}

// The recording host answers true, so the connectivity check passes. The first request goes on to
// signin and stays pending; the second asks for connectivity again but stops there, which gives
// three calls instead of four.
TEST_F(HostCallTable, SignInAsksForConnectivityThenSignsInOncePerRequest) {
    demoClass::signIn();
    demoClass::signIn();
    std::vector<std::string> methods;
    for (const auto& c : host->calls) methods.push_back(c.method);
    EXPECT_EQ(methods,
              (std::vector<std::string>{"isInternetConnected", "signin", "isInternetConnected"}));
    // Ends the pending request as the host would. The frame that follows lets posted work take
    // effect before the next signIn, which must then reach the host again with both calls.
    AndroidJNI_SignInCancelOrDone();
    step(1);
    host->calls.clear();
    demoClass::signIn();
    // Guards the read of calls[1]; the connectivity question comes first at index 0.
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[1].method, "signin");
}

// The host's true becomes false for the caller and its false becomes true. Callers of the wrapper
// must not negate the result a second time.
TEST_F(HostCallTable, InstalledVersionIsTheNegationOfTheHostsAnswer) {
    host->answer = engine::HostValue::ofBool(true);
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
    host->answer = engine::HostValue::ofBool(false);
    EXPECT_TRUE(demoClass::isNewVersionOfAppInstalled());
}

TEST_F(HostCallTable, ProductNumbersOutsideTheTableSendNothing) {
    for (int n : {0, 33, -1}) {
        // Cleared for each number, so that a log line left by an earlier one cannot decide the
        // check below. A number outside the table must leave neither a host call nor a log line
        // about a subscription.
        engine::clearLogRing();
        demoClass::getInApp(n);
        EXPECT_TRUE(host->calls.empty()) << n;
        EXPECT_FALSE(engine::logContains("Subscription")) << n;
    }
}

// A null pointer is valid input here: the wrapper replaces it with a fixed text and still makes
// its one call.
TEST_F(HostCallTable, NullAlertTextShowsTheDefaultMessage) {
    demoClass::showAlertDialog(nullptr);
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].args[0].s,
              "Start Your Internet Connection To Have Extra Benefits In Diamond & Coins!");
}

TEST_F(BridgeTest, AHostWithoutTheMethodsGivesEveryDefault) {
    // Takes away the sandbox that SetUp installed. TearDown uninstalls the host again, which does
    // no harm.
    engine::HostCalls::install(nullptr);
    EXPECT_FALSE(demoClass::isRewardVideoAvail(false));
    EXPECT_FALSE(demoClass::isRewardVideoLoading());
    EXPECT_FALSE(demoClass::CheckInternetConnection());
    EXPECT_FALSE(demoClass::isDownloadRunning());
    EXPECT_FALSE(demoClass::isMemoryLow());
    // The default is not negated: a host that answers false makes this wrapper return true, while
    // having no host gives false.
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0.0f);
    // Offline sign-in: no request stays pending, the player is told.
    demoClass::signIn();
    EXPECT_FALSE(IsSignInRunning);
    EXPECT_TRUE(engine::logContains("internet Login 2"));
}

// Connectivity is still answered, so the request counts as started although signin itself cannot
// be delivered. No callback will come to end it; signOut is what clears the flag here.
TEST_F(BridgeTest, SignInStaysPendingWhenOnlyTheSignInMethodIsMissing) {
    sandbox->removeMethod("AppActivity.signin");
    demoClass::signIn();
    EXPECT_TRUE(IsSignInRunning);
    EXPECT_EQ(sandbox->countRequests("signin"), 0u);
    demoClass::signOut();
    EXPECT_FALSE(IsSignInRunning);
}

TEST_F(BridgeTest, SmallAdFlagIsStoredButNeverReported) {
    demoClass::Small_Ad_Succesfully_Loaded(true);
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("isSmallAdLoaded"));
    EXPECT_FALSE(demoClass::Is_Small_Ad_Loaded());
}

TEST_F(BridgeTest, WriteCounterCountsConfirmedWritesOfTheNamedStep) {
    // The online services' success handler: the counter of the current step.
    bridge::RecordHooks hooks;
    // Stands in for the success handler: it looks up the name of the current step under
    // "MapValueUpdate" and raises the counter stored under that name. It captures nothing, so it
    // can outlive this test body.
    hooks.LBDataUpdateSuccessCB = [] {
        auto* store = engine::SettingsStore::getInstance();
        std::string step = store->getStringForKey("MapValueUpdate");
        store->setIntegerForKey(step, store->getIntegerForKey(step) + 1);
    };
    bridge::recordHooks() = hooks;
    // Has to come before the write, because the hook learns from the store which counter to raise.
    demoClass::setMapUpdateCount("JoinTeam");
    // The builder calls follow the order of the signature: one string, then two string arrays,
    // here the field names and their values.
    bridge::callHost(bridge::kAppActivity, "LBUpdateTeam",
                     ("(" + S + "[" + S + "[" + S + ")V").c_str(),
                     bridge::HostArgs().text("t1").texts({"TeamName"}).texts({"Chefs"}));
    // Sending the write must not count by itself. The counter moves from 0 to 1 only in the next
    // frame, when the sandbox answers and the director applies the posted callback.
    EXPECT_EQ(demoClass::isMapUpdateCount("JoinTeam"), 0);
    frames(1);
    EXPECT_EQ(demoClass::isMapUpdateCount("JoinTeam"), 1);
}

// The sandbox's config and record files are held to the cap of every file
// read whole: a device is refused with a reason, never read without end.
TEST_F(BridgeTest, SandboxFilesThatAreNoFilesAreRefused) {
    // Three commands that read a file, one of them with the optional "host" prefix. Reading the
    // device would never reach an end, so a missing cap would show as a hang or growing memory
    // rather than a failed check.
    for (const char* line : {"config /dev/zero", "records /dev/zero", "host config /dev/zero"}) {
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(sandbox->command(line, error));
        EXPECT_NE(error.find("cannot read /dev/zero"), std::string::npos) << error;
    }
}

// Each command answers only its own form: a word too many or too few, a
// value that is no number or no switch, is an unknown command with the line.
TEST_F(BridgeTest, SandboxCommandsTakeOnlyTheirOwnForms) {
    struct Case {
        const char* line;
        bool taken;
        const char* error;  // part of the error when refused
    };
    // All rows run in order on one sandbox, so state set by an accepted command carries on to
    // later rows. That is why "download stall" is followed by "download resume" and "records fail
    // on" by "records fail off".
    const Case cases[] = {
        {"host online off", true, ""},
        {"online on", true, ""},
        {"online maybe", false, "unknown host command: online maybe"},
        {"signin now", false, "unknown host command"},
        {"quantity 3", true, ""},
        {"quantity three", false, "unknown host command"},
        {"purchase confirm", true, ""},
        {"purchase settle", false, "unknown host command"},
        {"purchase sometimes", false, "unknown host command"},
        {"download stall", true, ""},
        {"download resume", true, ""},
        {"download stall now", false, "unknown host command"},
        {"cloud delay 2", true, ""},
        {"cloud delay two", false, "unknown host command"},
        {"records fail on", true, ""},
        {"records fail off", true, ""},
        {"records delay 0", true, ""},
        {"league seed 1 1 500 300", true, ""},
        {"league seed 1 x 500", false, "league seed <league> <group> <score>..."},
        {"record user rival.1 DisplayName=Ann", true, ""},
        {"record user rival.1 =Ann", false, "a record field is name=value"},
        {"event won-level x", false, "event won-level [points]"},
        {"", false, "unknown host command"},
        {"teleport", false, "unknown host command: teleport"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_EQ(sandbox->command(c.line, error), c.taken) << error;
        // A substring match, so a row may give just the part of the message it cares about:
        // "signin now" names only the fixed start, while "online maybe" also pins the repeated
        // line.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (c.taken) {
            EXPECT_EQ(error, "");
        }
    }
}

}  // namespace
}  // namespace bridgetest
