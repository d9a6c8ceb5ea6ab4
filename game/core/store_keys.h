#pragma once

#include <cstdio>
#include <string>

// Settings-store key names. They are on players' devices and in their cloud
// documents: never rename one. Every stored key is named once: here when more
// than one subsystem reads or writes it, otherwise in its subsystem's keys
// header (hub/hub_keys.h, core/ui_keys.h), which includes this one. Code
// outside these headers names no key in quotes; the names of video rewards
// and products, which the host also sets as flags, are named once beside the
// screen that asks for them.
namespace keys {

// `pattern` with each "%d" replaced by the next of `numbers`, in order. Keys
// are built on every read of the store, so this skips printf's parsing; a
// pattern with anything else after a '%' goes through snprintf.
std::string formatNumbers(const char* pattern, const int* numbers, int count);
inline std::string format(const char* pattern, int a) { return formatNumbers(pattern, &a, 1); }
inline std::string format(const char* pattern, int a, int b) {
    const int numbers[2] = {a, b};
    return formatNumbers(pattern, numbers, 2);
}

// Currencies and candy storage.
constexpr const char* kCoin = "HGameCoin";
constexpr const char* kDiamond = "HGameDiamond";
constexpr const char* kHearts = "HGameHearts";
constexpr const char* kCoinSpentSignedOut = "HGameCoinUpdateNew1";
constexpr const char* kDiamondSpentSignedOut = "HGameDiamondUpdateNew1";
constexpr const char* kHeartsSpentSignedOut = "HGameHeartsUpdateNew1";
constexpr const char* kCandyStorage = "HCandyStorage";
// Won amounts still flying to their counter (paid at the next start when
// the process ends before they land).
constexpr const char* kOwedCoins = "OwedFlyingCoins";
constexpr const char* kOwedDiamonds = "OwedFlyingDiamonds";
constexpr const char* kOwedHearts = "OwedFlyingHearts";

// Timer slots, formatted with the slot number.
inline std::string timerShow(int slot) { return format("isTimerShow_%d", slot); }
inline std::string timerYear(int slot) { return format("SaveTimerSavedYear%d", slot); }
inline std::string timerMonth(int slot) { return format("SaveTimerSavedMonth%d", slot); }
inline std::string timerDay(int slot) { return format("SaveTimerSavedMonthOfTheDay%d", slot); }
inline std::string timerHour(int slot) { return format("SaveTimerSavedHour%d", slot); }
inline std::string timerMin(int slot) { return format("SaveTimerSavedMin%d", slot); }
inline std::string timerSec(int slot) { return format("SaveTimerSavedSec%d", slot); }
inline std::string timerStamp(int slot) { return format("SaveTimerSavedTimeStamp%d", slot); }

// The older energy keys the membership reward still writes (no year).
constexpr const char* kEnergyTime = "EnergTime";
constexpr const char* kEnergyMonth = "TimerSavedMonth";
constexpr const char* kEnergyDay = "TimerSavedMonthOfTheDay";
constexpr const char* kEnergyHour = "TimerSavedHour";
constexpr const char* kEnergyMin = "TimerSavedMin";
constexpr const char* kEnergySec = "TimerSavedSec";
constexpr const char* kUnlimitedEnergyAvailable = "IsUnlimitedEnergyAvailable";
constexpr const char* kEnergyTimerActive = "isEnergyTimerActive";
constexpr const char* kSubscriptionRewardAdd = "SubscriptionRewardAdd";

// Kitchen items and recipes (truck, item).
inline std::string itemLevel(int truck, int item) { return format("ItemLevel_%d_%d", truck, item); }
inline std::string itemUnlockAt(int truck, int item) {
    return format("Item_%d_%d_Unlock_At", truck, item);
}

// Trucks, levels and keys.
inline std::string truckStatus(int truck) { return format("HsetTruckStatus_%d", truck); }
inline std::string truckLevels(int truck) { return format("TruckLevels_%d", truck); }
inline std::string reachLevel(int truck) { return format("HsetReachLevel_%d", truck); }
inline std::string truckSubLevels(int truck, int level) {
    return format("TruckSubLevels_%d_%d", truck, level);
}
inline std::string levelKeyAnim(int truck, int level) {
    return format("TruckLevelKeyAnim_%d_%d", truck, level);
}
inline std::string resLoaded(int truck) { return format("ResLoaded_%d", truck); }
inline std::string truckInitOnce(int truck) { return format("Truck_%d_InitOnce", truck); }
inline std::string hudTruckScore(int truck, int level) {
    return format("HUDTruckScore_%d_%d", truck, level);
}
// Set by a failed level, read and cleared by the next level select.
constexpr const char* kIsLevelFail = "isLevelFail";
constexpr const char* kTotalCombo = "TotalCombo";

// The one-time migration of saves from the older level flow.
constexpr const char* kOldFlowDone1 = "IsOldFlowUserDataDone1";
constexpr const char* kOldFlowDone = "IsOldFlowUserDataDone";
constexpr const char* kOldFlowTruck10 = "IsOldFlowUserTruck10";
// Our own: the played-truck count of the migration's first run.
constexpr const char* kOldFlowPlayedTrucks = "OldFlowPlayedTruckCount";
inline std::string truckDataLoadDone(int position) {
    return format("TruckDataLoadDone_%d", position);
}

// Boosters.
inline std::string boosterCount(int id) { return format("BoosterCount_%d", id); }

// Level play's hints: 1 once the truck's welcome, the goal kind's hint or
// the booster's tutorial has shown.
inline std::string truckIntroHint(int truck) { return format("TruckIntroHint%d", truck); }
inline std::string goalHint(int kind) { return format("GoalHint%d", kind); }
inline std::string boostHint(int booster) { return format("BoostHint%d", booster); }

// The daily tasks' counters, task types counted from 1.
inline std::string dailyChallengeCount(int task) {
    return format("DailyChallange_%d_Count_", task);
}

// A downloaded world's art is usable.
inline std::string worldPackDownloaded(int world) {
    return format("IsQorFoodTruck%dDownloaded", world);
}

// Events: which runs, and the birthday (flower) and candy rounds.
inline std::string eventActivated(int event) { return format("IsEvent%d_Activated", event); }
constexpr const char* kBirthdayEventStarted = "BPEventStarted";
constexpr const char* kBirthdayFlowerScore = "BPEventFlowerScore";
constexpr const char* kCandyEventStarted = "MEventStarted";

// The host bridge: what the host reports and what waits for its answer.
constexpr const char* kOnlyISAds = "IsOnlyISAds";
constexpr const char* kAdColonyAdAvailable = "isAdColonyAdAvailable";
constexpr const char* kIronSourceRewardLoaded = "IsironsourceRewardLoaded";
constexpr const char* kSmallAdLoaded = "isSmallAdLoaded";
constexpr const char* kFileDownloadSuccess = "isFileDownloadSuccess";
constexpr const char* kAdLoadFirstTimeAtLevelFromService = "isAdLoadFirstTimeAtLevelFromService";
constexpr const char* kRewardedVideoDisplayFromService = "IsRewardedVideoDisplayFromService";
constexpr const char* kObbLoaded = "isObbLoaded";
constexpr const char* kTempItem = "TempItem";
constexpr const char* kMapValueUpdate = "MapValueUpdate";

// Shared lookups. The purchase quantity is read through
// bridge::getInAppQuantity only (0 when the host never wrote it).
constexpr const char* kInAppQuantity = "InAppQuantity";
constexpr const char* kUserCountryTier = "UserCountryTier";
constexpr const char* kLeaderBoardResLoad = "IsLeaderBoardResLoad";

}  // namespace keys
