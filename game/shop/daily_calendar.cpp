/*
 * Keeps a seven-day reward streak in three stored values: the last day seen, whether a reward is
 * open, and the next card. advanceDailyCalendar opens a reward when the date moves on;
 * claimDailyReward pays it, closes it and moves to the next card.
 */
#include "shop/daily_calendar.h"

#include <algorithm>

#include "core/boosters.h"
#include "core/currency.h"
#include "core/daily_tasks.h"
#include "core/store.h"
#include "engine/log.h"
#include "shop/shop_keys.h"

namespace shop {

// clang-format off
const DailyReward kDailyRewards[kCalendarDays] = {
    {kDailyDiamonds,          3},
    {kBoosterNoBurning,       2},
    {kDailyDiamonds,          5},
    {kBoosterInstantCooking,  3},
    {kDailyDiamonds,         10},
    {kBoosterServeAll,        5},
    {kDailyDiamonds,         25},
};
// clang-format on

int advanceDailyCalendar(int64_t now) {
    const int today = static_cast<int>(localDayNumber(now));
    if (!store::hasKey(keys::kDailyRewardDayNumber)) {
        // The first look at the calendar: today is where it stands.
        store::setInt(keys::kDailyRewardDayNumber, today);
    } else if (const int last = store::getInt(keys::kDailyRewardDayNumber); today > last) {
        // Only a date past the last one seen: a clock set back and forward
        // again opens no new reward.
        engine::log("Previous :: %d current : %d", last, today);
        store::setInt(keys::kDailyRewardDayNumber, today);
        store::setBool(keys::kActiveDailyChallenge, true);
        // With day 100 seen last and card 3 next, day 101 keeps card 3 and day 102 goes back to
        // card 0.
        if (today - last != 1 || store::getInt(keys::kCurrentAccessDay) >= kCalendarDays)
            store::setInt(keys::kCurrentAccessDay, 0);
    }
    // After the seventh claim the stored card is 7, so the clamp shows card 6 for the rest of that
    // day.
    return std::clamp(store::getInt(keys::kCurrentAccessDay), 0, kCalendarDays - 1);
}

bool isDailyRewardClaimable() {
    return store::getBool(keys::kActiveDailyChallenge) &&
           store::getInt(keys::kCurrentAccessDay) < kCalendarDays;
}

DailyReward claimDailyReward() {
    if (!isDailyRewardClaimable()) return {0, 0};
    const int day = std::clamp(store::getInt(keys::kCurrentAccessDay), 0, kCalendarDays - 1);
    const DailyReward reward = kDailyRewards[day];
    if (reward.id == kDailyDiamonds)
        INCDiamond(reward.count, false);
    else
        addBooster(reward.id, reward.count);
    // Closing the reward makes a second call return {0, 0}. Claiming card 6 stores 7, which the
    // next new day turns back to 0.
    store::setBool(keys::kActiveDailyChallenge, false);
    store::setInt(keys::kCurrentAccessDay, day + 1);
    return reward;
}

}  // namespace shop
