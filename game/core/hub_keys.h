#pragma once

#include <string>

#include "core/store_keys.h"

// Settings-store keys of start-up, the title, the loading overlay and the hub
// bar. They live on players' devices and in their cloud documents: never
// rename one.
namespace keys {

// Start-up: first start, once ever, and the per-start resets.
constexpr const char* kIsFirstStart = "isFirstStart";
constexpr const char* kIsFirstNewYear = "isFirstNewYear";
constexpr const char* kAutoOpenMiniGame = "AutoOpenMiniGame";
constexpr const char* kIsSavedUserData = "isSavedUserData";
constexpr const char* kGiveLoginReward = "GiveLoginReward";
constexpr const char* kAutoVideoCoinOnce = "AutoVideoCoinOnce";
constexpr const char* kAutoVideoDiamondOnce = "AutoVideoDiamondOnce";
constexpr const char* kSpineIndex = "SpineIndex";
constexpr const char* kAppOpenFirstTimeSpine = "IsAppOpenFirsTime_Spine";
constexpr const char* kSpineResetData = "SpineResetData";
constexpr const char* kAdGravityBottom = "Ad_Gravity_Bottom";
constexpr const char* kAdScaleRatio = "AdScaleRatio";
inline std::string spineDataFlag(const std::string& atlas) { return "SpineDataFlag_" + atlas; }
constexpr const char* kChangeDailyReward = "ChangeDailyReward";
constexpr const char* kPrevDaySaveDailyReward = "PrevDaySaveDailyReward";
constexpr const char* kCurrentAccessDay = "CurrentAccessDay";
constexpr const char* kActiveDailyChallenge = "ActiveDailyChallenge";
constexpr const char* kLollipopDecrease = "VarDecrease2Hours_Lollipop";
constexpr const char* kOfferPopupCounter = "OfferPopupCounter";
constexpr const char* kAdLoadReqFirstTime = "IsAdLoadReqFirstTime";
constexpr const char* kCheckNewVersion = "CheckIsNewVersionOfAppInstalled";
constexpr const char* kOfferOnce = "OfferOnce";
constexpr const char* kPlayedLevelForOffer = "PlayedLevelForOffer";
constexpr const char* kPlayedLevelForMystery = "PlayedLevelForMystery";
constexpr const char* kPlayedLevel = "PlayedLevel";
constexpr const char* kReadAllOnce = "isReadAllOnc";
constexpr const char* kAllEventResLoad = "IsAllEventResLoad";
constexpr const char* kInterstitialDisplayTime = "InterstialDisplayTime";
constexpr const char* kSecondChanceVideoCounter = "SecondChanceVideoCompleteCounter";
inline std::string truckDoc(int truck) { return format("TruckDoc_%d", truck); }

// Loading overlay: completed levels so far (never reset).
constexpr const char* kFullAdCounter = "FullAdCTR";

// Automatic popups on the map.
constexpr const char* kWelcomeScreenOpen = "WelComeScreenOpen";
constexpr const char* kSpinWheelSecondTime = "SpinWheelOpenSecondTime";
constexpr const char* kDontAskAgainRateus = "DontAskAgainRateus";
inline std::string worldFirstVisit(int world) { return format("EffectTruckSelectionW%d", world); }

// Hub bar.
constexpr const char* kWatchAdDiamond = "WatchAdDiamond1";
constexpr const char* kMiniGameStart = "MiniGame_Button_StartTimeSeconds";
constexpr const char* kMiniGameTotal = "MiniGame_Button_TotalSeconds";
constexpr const char* kMiniGameEnableFirstTime = "IsMiniGameEnableFirstTime";
constexpr const char* kMiniGameRewardLevels = "MiniGame_CompleteRewardLevels";
constexpr const char* kUserLeave = "isUserLeave";

// Hub tours: 1 once the tour of that id has been shown.
inline std::string uiScreenHint(int tour) { return format("UIScreenHint%d", tour); }

}  // namespace keys
