#pragma once

#include <string>

#include "core/store_keys.h"

// Settings-store keys of the event games. They live on players' devices:
// never rename one.
namespace keys {

// Food carnival.
constexpr const char* kMiniGameReset = "MiniGame_Reset";
constexpr const char* kMiniGameRunningLevels = "MiniGame_RunningLevels";
constexpr const char* kMiniGameCompleteRewardLevels = "MiniGame_CompleteRewardLevels";
constexpr const char* kMiniGamePlayedOnceFree = "MiniGamePlayedOnceFree";
constexpr const char* kMiniGamePlayWithVideo = "MiniGamePlayWithVideo";
// The moment (seconds since 1970) the last video play was granted.
constexpr const char* kMiniGameVideoStart = "MiniGame_Video_StartTimeSeconds";
constexpr const char* kMiniGameVideoTotal = "MiniGame_Video_TotalSeconds";
constexpr const char* kMiniGameStartTimeSeconds = "MiniGame_StartTimeSeconds";

// Pick the plate.
constexpr const char* kPPEventLevel = "PPEventLevel";
inline std::string ppEventGifts(int code) { return format("PPEventGifts%d", code); }
constexpr const char* kPPEventFreePlayActivate = "PPEventFreePlayActivate";
constexpr const char* kIsLevelFailFreeAdPlay = "IsLevelFailFreeAdPlay";
constexpr const char* kPPEventAdPlay = "PPEventAdPlay";

// Roll the dice.
constexpr const char* kRDTotalTokens = "RDTotalTokens";
constexpr const char* kRDPlayerPos = "RDPlayerPos";
inline std::string rdRewardsInBox(int square) { return format("RDRewardsInBox%d", square); }

}  // namespace keys
