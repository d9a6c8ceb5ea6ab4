#pragma once

#include <string>

#include "core/popup_ids.h"

namespace engine {
class Node;
}

// The game's single road to the host application: static wrappers of the
// host's static methods. No wrapper waits for an answer; the host reports
// back through the AndroidJNI callbacks (android_jni.h). A method the host
// lacks makes a wrapper do nothing and answer false (0 for the sound length).
class demoClass {
public:
    static void getInstance() {}

    // --- Ads ---------------------------------------------------------------
    // Every ad request goes to the second network ("IS" methods) while the
    // host's settings-store bool "IsOnlyISAds" is set.
    static void ShowFullScreenAd();
    static void loadInterstitialCPP();
    static void loadVideoAd();
    // Names the reward ("TempItem") before the video is asked for.
    static void showVideoAd(const std::string& rewardName);
    static void showRewardInterstitial(const std::string& rewardName);
    static bool isRewardVideoAvail(bool interstitial);
    static bool isRewardVideoLoading();
    // A waiting popup until the second network has a video (at most 10 s).
    static void showLoadingBeforeISReward();
    static void Hide_BannerAfterAdPurchase();
    static bool isAdcolonyAdAvailable();
    static void Small_Ad_Succesfully_Loaded(bool loaded);

    // --- Purchases ---------------------------------------------------------
    static void getInApp(int n);  // n = 1 to 32; others do nothing
    static void getInAppIAd();
    static void OpenSubscription(const std::string& id);
    static void PurchaseInApp(const std::string& id);
    static bool checkInApp(const std::string& key);
    static bool isItemUnlock(const std::string& key);
    static bool checkInAppiAdd();
    static bool checkInAppFull();

    // --- Account and connection --------------------------------------------
    static void signIn();
    static void signOut();
    static bool CheckInternetConnection();
    static void ShowInternetMsg();
    // Adds a no-connection popup to `parent` (z 10000, tag kInternetErrorTag).
    static void ShowInternetMsg(engine::Node* parent);

    // --- Dialogs, mail, social, rating --------------------------------------
    // A null text asks for the default message.
    static void showAlertDialog(const char* text);
    static void OpenEmailComposer();
    static void openFacebook(const std::string& page);
    static void rateThisApp();
    static void Open_Share_Sheet();

    // --- World packs -------------------------------------------------------
    static void DownloadFileFromURL(const std::string& file, int world);
    // True when a pack is missing; unless checkOnly, asks the host for all.
    static bool downloadAllTruck(bool checkOnly);
    static bool isDownloadRunning();
    static float getDownloadingPercentage();
    static void setDownloadAllFinish();
    static std::string addPath() { return ""; }

    // --- Device ------------------------------------------------------------
    static bool isMemoryLow();
    static bool checkLowMemory();
    static void setDeviceTouchEnable(bool enabled);
    static void setMultiTouchOn(bool on);
    static bool isNewVersionOfAppInstalled();
    static void My_LanguageCodeIs(int language);
    static float GetSoundDuration(const std::string& file);

    // --- Team write counter ------------------------------------------------
    static void setMapUpdateCount(const std::string& step);
    static int isMapUpdateCount(const std::string& step);

    // --- Nothing on this platform ------------------------------------------
    static void ScaleMyView_Global() {}
    static void Initialize_AdmobBanner() {}
    static void Show_Banner() {}
    static void Hide_Banner() {}
    static void Show_Small_Ad() {}
    static void Hide_Small_Ad() {}
    static void ConfigureAdColony() {}
    static void ShowAdColonyAd() {}
    static void LoadVeyPromotion() {}
    static void VeyPromotion_ShowMoreButton() {}
    static void VeyPromotion_HideMoreButton() {}
    static void VeyPromotion_ShowHomeScreenPopup(bool) {}
    static void MoreAppBTNOnClickListener(bool) {}
    static void SilentSignIn() {}
    // The sign-in popups' Google buttons: the host's sign-in and sign-out.
    static void GoogleSignIN();
    static void GoogleSignOUT();
    static void submitScore(int, const std::string&) {}
    static void showLeaderboard(const std::string&) {}
    static void getInAppFull() {}
    static void restorePurchase() {}
    static void giveReward() {}
    static void InAppReviewOpen() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void OpenCamera() {}
    static void CloseCamera() {}
    static void saveToGallry(const std::string&) {}
    static void CopyFile(const std::string&) {}
    static void ExitGame() {}
    static void ShowExitGameMsg() {}
    static void sendTruckDataStart(const std::string&, int) {}
    static void sendTruckDataEnd(const std::string&, int) {}
    static void sendTruckDataStar(const std::string&, int) {}
    static bool isAdVisible() { return false; }
    static bool isValidForAdColonyAd() { return false; }
    static bool isGameAvailable(const std::string&) { return false; }
    static bool Is_Small_Ad_Loaded() { return false; }
};

namespace bridge {
// Tags of the rewarded-video waiting popup on the running scene.
constexpr int kAdWaitPopupTag = 524685;
constexpr int kAdWaitPollTag = 353035;
constexpr int kAdWaitTimeoutTag = 353036;
constexpr int kInternetErrorTag = popupTag(PopupId::InternetError);

// Whether a reward request is waiting for the host's report (reset by the
// report it receives): a reward is paid once, to the request that asked.
bool isRewardRequestPending();
void clearRewardRequest();
// A video the game starts under the reward name "TempItem" already holds.
void expectRewardForTempItem();
}  // namespace bridge
