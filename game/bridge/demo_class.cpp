/*
 * Turns the game's requests into calls on the host's static methods, through callHost, or askHost
 * where a yes or no is wanted. A reward or sign-in request first leaves a mark in shared state
 * (the pending flag and reward name, or IsSignInRunning), then goes out without waiting for the
 * outcome. Purchase and unlock questions never reach the host: they read bools from the settings
 * store. Pack downloads compare the world list with what is present or installing and ask only for
 * the rest.
 */
#include "bridge/demo_class.h"

#include <cstdio>
#include <vector>

#include "bridge/bridge_globals.h"
#include "bridge/host_call.h"
#include "bridge/in_app_products.h"
#include "bridge/system_ui.h"
#include "bridge/world_packs.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/store_keys.h"
#include "engine/log.h"
#include "engine/settings_store.h"

namespace {

using bridge::askHost;
using bridge::callHost;
using bridge::HostArgs;
using bridge::kAppActivity;

engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

bool onlyISAds() { return store()->getBoolForKey(keys::kOnlyISAds); }

// The ad wrappers pick one of two methods by the host's network switch.
void callAd(const char* isMethod, const char* defaultMethod) {
    // The switch is read again on each call, so a change takes effect with the next request. Both
    // methods must take no arguments, since they share one signature.
    callHost(kAppActivity, onlyISAds() ? isMethod : defaultMethod, "()V");
}

// The purchase wrappers all end here, differing only in the text that names the product. Nothing
// is returned: the result arrives later through AndroidJNI_InAppPurchased.
void openStore(const std::string& text) {
    engine::log("Subscription");
    callHost(kAppActivity, "OpenSubscriptionStore", "(Ljava/lang/String;)V", HostArgs().text(text));
}

bool internetConnected() {
    bool connected = askHost(kAppActivity, "isInternetConnected");
    engine::log("IsInternetConnected==========%u", connected ? 1u : 0u);
    return connected;
}

// Held in memory only, while the reward's name goes to the settings store. It is a flag and not a
// count: two requests before a report leave one pending, under the later name.
bool rewardPending = false;

void nameReward(const std::string& rewardName) {
    store()->setStringForKey(keys::kTempItem, rewardName);
    rewardPending = true;
}

}  // namespace

namespace bridge {
bool isRewardRequestPending() { return rewardPending; }
void clearRewardRequest() { rewardPending = false; }

namespace {
// The reset drops the pending request but leaves the stored reward name as it is.
const StateReset kReset(&clearRewardRequest);
}  // namespace
// Raises the flag without touching the name, so the caller must have stored the right name
// beforehand.
void expectRewardForTempItem() { rewardPending = true; }
}  // namespace bridge

// --- Ads -------------------------------------------------------------------

void demoClass::ShowFullScreenAd() { callAd("showISInterstitialAd", "showInterstitialAd"); }

void demoClass::loadInterstitialCPP() {
    callAd("loadISInterstitialWhenNeeded", "loadInterstitialWhenNeeded");
}

void demoClass::loadVideoAd() { callAd("setupISVideoAd", "loadRewardedAdWhenNeeded"); }

void demoClass::showVideoAd(const std::string& rewardName) {
    // Comes before the host call so that a quick report already finds the name stored and the
    // request pending.
    nameReward(rewardName);
    callAd("showISVideoAd", "showVideoAd");
}

void demoClass::showRewardInterstitial(const std::string& rewardName) { nameReward(rewardName); }

bool demoClass::isRewardVideoAvail(bool interstitial) {
    // The argument alone picks the method here; the network switch that steers the other ad
    // wrappers plays no part.
    return askHost(kAppActivity,
                   interstitial ? "isRewardInterstitialAvailable" : "isRewardVideoAvailable");
}

bool demoClass::isRewardVideoLoading() { return askHost(kAppActivity, "isRewardVideoLoading"); }

void demoClass::Hide_BannerAfterAdPurchase() { callHost(kAppActivity, "hideAd", "()V"); }

bool demoClass::isAdcolonyAdAvailable() {
    // Answers from the stored flag, without asking the host.
    return store()->getBoolForKey(keys::kAdColonyAdAvailable);
}

void demoClass::Small_Ad_Succesfully_Loaded(bool loaded) {
    store()->setBoolForKey(keys::kSmallAdLoaded, loaded);
}

// --- Purchases ---------------------------------------------------------------

void demoClass::getInApp(int n) {
    // 1 and 32 are both accepted; 0 or 33 returns before anything is logged or sent.
    if (n < 1 || n > 32) return;
    openStore(bridge::inAppRequestText(n));
}

// The same constant is the product text sent here and the settings key that checkInAppiAdd reads,
// so the two must stay equal.
void demoClass::getInAppIAd() { openStore(bridge::kRemoveAdsFlag); }

void demoClass::OpenSubscription(const std::string& id) { openStore(id); }

void demoClass::PurchaseInApp(const std::string& id) { openStore(id); }

bool demoClass::checkInApp(const std::string& key) { return store()->getBoolForKey(key); }

bool demoClass::isItemUnlock(const std::string& key) { return store()->getBoolForKey(key); }

bool demoClass::checkInAppiAdd() { return checkInApp(bridge::kRemoveAdsFlag); }

bool demoClass::checkInAppFull() { return checkInApp(bridge::kFullUnlockText); }

// --- Account and connection --------------------------------------------------

void demoClass::signIn() {
    // The connection is tested before the pending flag: offline, the player gets the message even
    // while a sign-in is pending, and online a second press is ignored.
    if (internetConnected()) {
        if (IsSignInRunning) return;
        // Set before the lookup: a host without sign-in keeps it pending.
        IsSignInRunning = true;
        callHost(kAppActivity, "signin", "()V");
        return;
    }
    engine::log("internet Login 2");
    ShowInternetMsg();
}

void demoClass::signOut() {
    // Cleared at once instead of on the host's report, so signIn can send a new request straight
    // away.
    IsSignInRunning = false;
    callHost(kAppActivity, "signout", "()V");
}

void demoClass::GoogleSignIN() { signIn(); }

void demoClass::GoogleSignOUT() { signOut(); }

bool demoClass::CheckInternetConnection() { return internetConnected(); }

void demoClass::ShowInternetMsg() {
    bridge::showNativeMessage(bridge::translate("Please check your internet connection"),
                              "Connection Check");
}

// --- Dialogs, mail, social, rating -----------------------------------------------

void demoClass::showAlertDialog(const char* text) {
    // Only null selects the default; an empty string is passed on as it is. The choice must
    // precede HostArgs::text, which takes a std::string and cannot be built from null.
    const char* shown =
        text ? text : "Start Your Internet Connection To Have Extra Benefits In Diamond & Coins!";
    callHost(kAppActivity, "showAlertDialog", "(Ljava/lang/String;)V", HostArgs().text(shown));
}

void demoClass::OpenEmailComposer() { callHost(kAppActivity, "OpenEmailComposer", "()V"); }

void demoClass::openFacebook(const std::string& page) {
    callHost(kAppActivity, "newFacebookIntent", "(Ljava/lang/String;)V", HostArgs().text(page));
}

void demoClass::rateThisApp() { callHost(bridge::kAndroidJNI, "rateThisApp", "()V"); }

void demoClass::Open_Share_Sheet() {
    callHost(bridge::kAndroidJNI, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
             HostArgs().text("Image_Save.png"));
}

// --- World packs -------------------------------------------------------------

void demoClass::DownloadFileFromURL(const std::string& file, int world) {
    // The arguments are added in the signature's order, string before int, because a host splits
    // the flat list by that signature.
    callHost(kAppActivity, "downloadFilesFromURL", "(Ljava/lang/String;I)V",
             HostArgs().text(file).integer(world));
}

bool demoClass::downloadAllTruck(bool checkOnly) {
    if (WorldSequence.empty()) return false;
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < WorldSequence.size(); ++i) {
        // A pack still installing counts as not missing, so it is not requested twice. With five
        // worlds, two present and one installing, two names are collected and the method returns
        // true.
        if (bridge::isWorldPackPresent(i) || bridge::isWorldPackInstalling(i)) continue;
        std::string name = bridge::packFileName(WorldSequence[i]);
        engine::log("StrDownloadFileName==%s", name.c_str());
        // The name is moved away here, so the log line has to come first.
        missing.push_back(std::move(name));
    }
    // Leaves before the host call, so a download queue is never started for an empty list.
    if (missing.empty()) return false;
    if (!checkOnly) {
        callHost(kAppActivity, "downloadAllFilesFromURL", "([Ljava/lang/String;)V",
                 HostArgs().texts(missing));
        bridge::startDownloadQueue();
    }
    return true;
}

bool demoClass::isDownloadRunning() { return askHost(kAppActivity, "isDownloadAllRunning"); }

// A percentage and not a fraction: a DW_Percentage of 45 comes back as 45.0.
float demoClass::getDownloadingPercentage() { return static_cast<float>(DW_Percentage); }

// Each pack reports its own success once it is unpacked; the end of the
// queue only ends the download, once the packs delivered are unpacked.
void demoClass::setDownloadAllFinish() { bridge::endDownloadQueue(); }

// --- Device ------------------------------------------------------------------

bool demoClass::isMemoryLow() { return askHost(kAppActivity, "isMemoryLowCheck"); }

bool demoClass::checkLowMemory() { return askHost(kAppActivity, "checkLowMemory"); }

void demoClass::setDeviceTouchEnable(bool enabled) {
    callHost(kAppActivity, "DeviceTouch", "(Z)V", HostArgs().boolean(enabled));
}

void demoClass::setMultiTouchOn(bool on) {
    // The state is carried by the method name, so the call needs no argument.
    callHost(bridge::kEngineGLView, on ? "multitouchon" : "multitouchoff", "()V");
}

bool demoClass::isNewVersionOfAppInstalled() {
    engine::HostValue answer;
    if (!callHost(kAppActivity, "CheckInstalledAppVersion", "()Z", {}, &answer)) return false;
    bool hostSays = answer.type == engine::HostValue::Type::Bool && answer.b;
    engine::log("CheckInstalledAppVersion==========%u", hostSays ? 1u : 0u);
    // The host's answer is turned round: its true gives false here. A missing method has already
    // given false above, so the caller sees true only when a host replied with something other
    // than true.
    return !hostSays;
}

void demoClass::My_LanguageCodeIs(int language) {
    // The language number travels as decimal text, so 3 is sent as "3".
    callHost(kAppActivity, "call_multilang", "(Ljava/lang/String;)V",
             HostArgs().text(std::to_string(language)));
}

float demoClass::GetSoundDuration(const std::string& file) {
    engine::HostValue answer;
    if (!callHost(bridge::kMediaManager, "getTotalDuration", "(Ljava/lang/String;)F",
                  HostArgs().text(file), &answer)) {
        return 0.0f;
    }
    // Only a Float reply is read; any other type counts as length 0, the same result as a missing
    // method.
    float length = answer.type == engine::HostValue::Type::Float ? answer.f : 0.0f;
    engine::log("abc=======%f", length);
    return length;
}

// --- Team write counter ----------------------------------------------------------

void demoClass::setMapUpdateCount(const std::string& step) {
    store()->setStringForKey(keys::kMapValueUpdate, step);
}

int demoClass::isMapUpdateCount(const std::string& step) { return store()->getIntegerForKey(step); }
