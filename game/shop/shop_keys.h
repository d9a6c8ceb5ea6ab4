#pragma once

#include <string>

#include "core/hub_keys.h"

// Stored keys of the shop and its offers.
namespace keys {

// Reward flags of the rewarded videos the shop's pages ask for.
constexpr const char* kWatchAdFreeCoin = "WatchAdFreeCoin";
constexpr const char* kWatchAdFreeDiamond = "WatchAdFreeDiamond";
constexpr const char* kWatchAdFreeBooster = "WatchAdFreeBooster";
constexpr const char* kWatchAdFree2xReward = "WatchAdFree2xReward";
constexpr const char* kVideoForHeart = "VideoForHeart";
constexpr const char* kShortOnDiamondVideo = "ShortOnDiamondVideo";
constexpr const char* kAutoWatchVideo = "ShortOnAutoWatchAd1";
// The local day number the Free page's calendar last advanced on (its streak
// and today's claim are "CurrentAccessDay" and "ActiveDailyChallenge").
constexpr const char* kDailyRewardDayNumber = "ShopDailyRewardDayNumber";

}  // namespace keys

namespace keys {
// The lollipop factory's speed-up video.
constexpr const char* kLollipopSpeedUpVideo = "LollipopSpeedUpMakingVideo";
}  // namespace keys

namespace keys {
// True once the free first pack of a booster card (index 3 to 7) was taken.
inline std::string boosterFreeCollect(int card) {
    return "BoosterFreeCollect" + std::to_string(card);
}
}  // namespace keys
