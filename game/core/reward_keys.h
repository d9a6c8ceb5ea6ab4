#pragma once

#include <string>

#include "core/store_keys.h"

// Settings-store keys of the daily tasks, the wellness tasks and the reward
// and small popups. They live on players' devices: never rename one.
namespace keys {

// Daily tasks: the type of each of the day's three slots and whether its
// reward was claimed, and the progress counter of each task type 0 to 7.
inline std::string dailyTaskSlot(int slot) { return format("DailyChallenge_%d", slot); }
inline std::string dailyTaskClaimed(int slot) { return format("FirstTimeComplet_%d", slot); }
// The stored counters count task types from 1.
inline std::string dailyTaskCount(int type) { return format("DailyChallange_%d_Count_", type + 1); }
constexpr const char* kDailyRefreshByDiamond = "isDailyChallangeCollectFromDiamond";
// Day of the month (1 to 31) of the last reset and of the last draw.
constexpr const char* kResetDailyChallenge = "ResetDailyChallenge";
constexpr const char* kChangeDailyChallenge = "ChangeDailyChallenge";
// Our own: the local date of the last reset and draw as a day number (days
// since 1970-01-01), so a new month's same day is a new day too.
constexpr const char* kResetDailyDayNumber = "ResetDailyChallengeDayNumber";
constexpr const char* kChangeDailyDayNumber = "ChangeDailyChallengeDayNumber";
constexpr const char* kIsDailyInfiniteHeart = "IsDailyInfiniteHeart";

// Wellness tasks.
inline std::string wellnessSlot(int slot) { return format("HappinessGoal_%d", slot); }
inline std::string wellnessDone(int slot) {
    return format("HappinessGoalFirstTimeComplet_%d", slot);
}

// The spin wheel's free spin of the day.
constexpr const char* kIsSpinAvailable = "IsSpinAvailable";

// Reward flags the host sets when a rewarded video asked for under that name
// was watched.
constexpr const char* kDailyRefreshVideo = "DailyChallangeRefresh";
constexpr const char* kSpinVideo = "SpinVideo";
constexpr const char* kMysteryBoxVideo = "MysteryBoxVideo";
constexpr const char* kDiamondRewardVideo = "DiamondRewardPopup1";

// The rating popup.
constexpr const char* kRateUsDontAsk = "isRateUSDntAsk";
constexpr const char* kValidForAutoShare = "ValidForAutoShare";

}  // namespace keys
