#pragma once

#include <cstdint>

// The Free page's seven-day calendar. Days are whole local dates (day
// numbers), so a month or year end keeps a streak and the same day of the
// month a month later is a new day.
namespace shop {

struct DailyReward {
    int id;  // kDailyDiamonds or a booster id
    int count;
};
constexpr int kDailyDiamonds = 323;
constexpr int kCalendarDays = 7;
extern const DailyReward kDailyRewards[kCalendarDays];

// Advances the calendar to the local date of `now`: a date past the last
// one recognised (an earlier one changes nothing) makes today's reward
// claimable, keeps the streak when it is the day after the last one
// recognised and restarts it otherwise or after all seven were taken.
// Returns the day card that can be claimed (0 to 6).
int advanceDailyCalendar(int64_t now);

bool isDailyRewardClaimable();
// Credits today's reward once (diamonds or boosters, times multiplier) and
// marks the day claimed, in one commit. Returns the reward credited, or a
// count of 0 when nothing was claimable.
DailyReward claimDailyReward();

}  // namespace shop
