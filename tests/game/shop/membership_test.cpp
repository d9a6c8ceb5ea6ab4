#include "bridge/android_jni.h"
#include "core/daily_tasks.h"
#include "core/store_keys.h"
#include "game/shop/shop_fixture.h"

namespace shoptest {
namespace {

using popupstest::noon;

// The membership's daily reward (100 diamonds) follows whole local dates.
TEST_F(ShopTest, MembershipRewardIsDailyAcrossMonthAndYearEnds) {
    IsSubscriptionActive = true;
    struct Day {
        int y, m, d;
        int paid;  // diamonds the day's reset pays
    };
    const std::vector<Day> days = {
        {2026, 1, 31, 100},                      // the first reset
        {2026, 1, 31, 0},                        // the same date again
        {2026, 2, 1, 100},                       // a month end
        {2026, 3, 1, 100},                       // the same day of the month a month later
        {2026, 12, 31, 100}, {2027, 1, 1, 100},  // a year end
    };
    for (const Day& day : days) {
        SCOPED_TRACE(std::to_string(day.y) + "-" + std::to_string(day.m) + "-" +
                     std::to_string(day.d));
        clock().setNow(noon(day.y, day.m, day.d));
        const int before = getDiamond();
        CreateNewDailyChallange();  // a start of the game on that date
        EXPECT_EQ(getDiamond() - before, day.paid);
    }
    // Lapsed and renewed on one date: the day's reward is not paid twice.
    const int before = getDiamond();
    AndroidJNI_IsSubscription(false);
    step(1);
    AndroidJNI_IsSubscription(true);
    step(1);
    EXPECT_EQ(getDiamond(), before);
}

}  // namespace
}  // namespace shoptest
