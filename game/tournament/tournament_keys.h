#pragma once

#include <string>

#include "core/store_keys.h"

// Settings-store keys of the tournament. They live on players' devices:
// never rename one.
namespace keys {

// League-1 milestone gifts taken in the running tournament (0 to 3).
constexpr const char* kTRMGiftGetCount = "TRM1GiftGetCount";
// The month (year x 12 + month) of the window the player joined, so a season
// left running into a later window still ends.
constexpr const char* kTRMSeasonMonth = "TRMSeasonMonth";
// Its value once the season's end is recorded (the host's record catches up).
constexpr int kTRMSeasonEnded = -1;
// Prizes decided at a season end and not yet collected: how many, and each
// one's gift code and amount.
constexpr const char* kTRMPrizeCount = "TRMPendingPrizeCount";
inline std::string trmPrizeCode(int i) { return format("TRMPendingPrizeCode%d", i); }
inline std::string trmPrizeAmount(int i) { return format("TRMPendingPrizeAmount%d", i); }

}  // namespace keys
