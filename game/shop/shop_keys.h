#pragma once

#include "core/store_keys.h"

// Stored keys of the shop and its offers.
namespace keys {

// Reward flags of the rewarded videos the shop's pages ask for.
constexpr const char* kWatchAdFreeCoin = "WatchAdFreeCoin";
constexpr const char* kWatchAdFreeDiamond = "WatchAdFreeDiamond";
constexpr const char* kWatchAdFreeBooster = "WatchAdFreeBooster";
constexpr const char* kWatchAdFree2xReward = "WatchAdFree2xReward";
constexpr const char* kVideoForHeart = "VideoForHeart";
// The Free page's daily calendar: days of the streak claimed, whether today's
// reward can still be claimed, and the local day number it was last advanced on.
constexpr const char* kCurrentAccessDay = "CurrentAccessDay";
constexpr const char* kActiveDailyChallenge = "ActiveDailyChallenge";
constexpr const char* kDailyRewardDayNumber = "ShopDailyRewardDayNumber";
// A daily reward claimed and not yet credited (the day card's index + 1; 0 none).
constexpr const char* kPendingDailyClaim = "ShopPendingDailyClaim";

}  // namespace keys
