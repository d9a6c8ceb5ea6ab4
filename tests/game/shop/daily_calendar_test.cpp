/*
 * Moves the test clock from date to date and checks which reward card opens and what a claim pays.
 * Each visit sets the clock, then advances the calendar, then claims if asked, because the card
 * has to be opened for the date before it can be paid. Progress lives in the settings store and
 * carries over from one visit to the next, which is how streaks build up. The tests that loop over
 * cases therefore reset the same three stored values before each case.
 */
#include "shop/daily_calendar.h"

#include "core/boosters.h"
#include "core/currency.h"
#include "game/shop/shop_fixture.h"
#include "shop/shop_keys.h"

namespace shoptest {
namespace {

using popupstest::noon;

class CalendarTest : public ShopTest {
protected:
    // Opens the calendar on a date and claims when asked; returns the card.
    int visit(int y, int m, int d, bool claim) {
        clock().setNow(noon(y, m, d));
        // Read before the claim, so the result is the card opened for this date, counted from 0,
        // and not the one that follows it.
        const int card = shop::advanceDailyCalendar(clock().now());
        if (claim) {
            EXPECT_GT(shop::claimDailyReward().count, 0) << y << "-" << m << "-" << d;
        }
        return card;
    }
};

TEST_F(CalendarTest, FirstDayPaysThreeDiamondsOnce) {
    store::setBool(keys::kActiveDailyChallenge, true);  // the first start's value
    EXPECT_EQ(visit(2026, 3, 5, false), 0);
    EXPECT_EQ(shop::claimDailyReward().count, 3);
    EXPECT_EQ(getDiamond(), 3);
    EXPECT_EQ(shop::claimDailyReward().count, 0);  // the same day again
    EXPECT_FALSE(shop::isDailyRewardClaimable());
    EXPECT_EQ(getDiamond(), 3);
}

TEST_F(CalendarTest, StreaksFollowWholeDatesAcrossMonthAndYearEnds) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> claims;  // dates claimed, in order
        std::array<int, 3> next;                 // the date opened next
        int card;                                // the card claimable then (-1: none)
    };
    // In "a day skipped", 5 and 6 March claim cards 0 and 1; 7 March is missed, so 8 March opens
    // card 0 instead of 2. "same date a month later" has an equal day of the month, which must
    // count neither as the same day nor as the next.
    const std::vector<Case> cases = {
        {"next day", {{2026, 3, 5}}, {2026, 3, 6}, 1},
        {"month end", {{2026, 1, 30}, {2026, 1, 31}}, {2026, 2, 1}, 2},
        {"february end", {{2026, 2, 28}}, {2026, 3, 1}, 1},
        {"year end", {{2026, 12, 31}}, {2027, 1, 1}, 1},
        {"a day skipped", {{2026, 3, 5}, {2026, 3, 6}}, {2026, 3, 8}, 0},
        {"same date a month later", {{2026, 3, 5}}, {2026, 4, 5}, 0},
        {"same day", {{2026, 3, 5}}, {2026, 3, 5}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one store, so the streak of the case before would otherwise decide the
        // first card here.
        store::setInt(keys::kCurrentAccessDay, 0);
        store::setBool(keys::kActiveDailyChallenge, true);
        engine::SettingsStore::getInstance()->deleteValueForKey(keys::kDailyRewardDayNumber);
        for (const auto& d : c.claims) visit(d[0], d[1], d[2], true);
        const int card = visit(c.next[0], c.next[1], c.next[2], false);
        // With no card to claim, the returned index is left unchecked and only the claimable state
        // counts.
        if (c.card < 0) {
            EXPECT_FALSE(shop::isDailyRewardClaimable());
        } else {
            EXPECT_TRUE(shop::isDailyRewardClaimable());
            EXPECT_EQ(card, c.card);
        }
    }
}

// The device clock moved between visits: only a date past the last one seen
// opens a card, so going back and forward again pays nothing twice.
TEST_F(CalendarTest, ClockMovesOpenACardOnlyPastTheLastDateSeen) {
    struct Visit {
        std::array<int, 3> date;
        int card;  // the card claimable then (-1: none), claimed at once
    };
    struct Case {
        const char* name;
        std::vector<Visit> visits;  // after a claim on 5 March 2026
    };
    // In the third case 7 March skips a day after the claim on the 5th, so it opens card 0. Going
    // back to the 6th and again to the 7th opens nothing, as the 7th was already seen. The 8th
    // directly follows it and opens card 1.
    const std::vector<Case> cases = {
        {"back a day, then the same day",
         {{{2026, 3, 4}, -1}, {{2026, 3, 5}, -1}, {{2026, 3, 6}, 1}}},
        {"back a year", {{{2025, 3, 5}, -1}, {{2026, 3, 5}, -1}}},
        {"forward two days, back one",
         {{{2026, 3, 7}, 0}, {{2026, 3, 6}, -1}, {{2026, 3, 7}, -1}, {{2026, 3, 8}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store::setInt(keys::kCurrentAccessDay, 0);
        store::setBool(keys::kActiveDailyChallenge, true);
        engine::SettingsStore::getInstance()->deleteValueForKey(keys::kDailyRewardDayNumber);
        visit(2026, 3, 5, true);
        for (const Visit& v : c.visits) {
            SCOPED_TRACE(v.date[2]);
            const int diamonds = getDiamond();
            const int card = visit(v.date[0], v.date[1], v.date[2], false);
            if (v.card < 0) {
                EXPECT_FALSE(shop::isDailyRewardClaimable());
                // The claim is tried even though nothing is claimable, to show that the call
                // itself refuses and leaves the balance alone.
                EXPECT_EQ(shop::claimDailyReward().count, 0);
                EXPECT_EQ(getDiamond(), diamonds);
            } else {
                EXPECT_EQ(card, v.card);
                // Checks the reward's count, not the diamonds, because card 1 pays none.
                EXPECT_GT(shop::claimDailyReward().count, 0);
            }
        }
    }
}

TEST_F(CalendarTest, SevenDaysPayTheTableThenStartAgain) {
    store::setBool(keys::kActiveDailyChallenge, true);
    // Diamonds paid by each card; the cards with 0 leave the balance unchanged, and the boosters
    // are counted after the loop.
    const int diamonds[] = {3, 0, 5, 0, 10, 0, 25};
    // A week over a year end: Dec 28 .. Jan 3.
    int64_t day = noon(2026, 12, 28);
    // Steps of 86400 s from noon stay well inside each date, even if a clock change moves the
    // hour.
    for (int d = 0; d < 7; ++d, day += 86400) {
        clock().setNow(day);
        EXPECT_EQ(shop::advanceDailyCalendar(clock().now()), d);
        const int before = getDiamond();
        const shop::DailyReward r = shop::claimDailyReward();
        EXPECT_EQ(r.id, shop::kDailyRewards[d].id);
        EXPECT_EQ(getDiamond() - before, diamonds[d]);
    }
    EXPECT_EQ(getBoosterCount(kBoosterNoBurning), 2);
    EXPECT_EQ(getBoosterCount(kBoosterInstantCooking), 3);
    EXPECT_EQ(getBoosterCount(kBoosterServeAll), 5);
    // The loop has already moved day on to 4 January, the eighth date in a row, so card 0 here
    // means the table wrapped and not that the streak broke.
    clock().setNow(day);
    EXPECT_EQ(shop::advanceDailyCalendar(clock().now()), 0);
    EXPECT_TRUE(shop::isDailyRewardClaimable());
}

TEST_F(CalendarTest, OpeningWithoutClaimKeepsTheStreakAndPostponesTheCard) {
    store::setBool(keys::kActiveDailyChallenge, true);
    visit(2026, 3, 5, true);
    EXPECT_EQ(visit(2026, 3, 6, false), 1);  // opened, not claimed
    EXPECT_EQ(visit(2026, 3, 7, true), 1);   // the same card, the streak kept
    // Two claims leave 2 stored; had the unclaimed visit on 6 March counted as well, it would be
    // 3.
    EXPECT_EQ(store::getInt(keys::kCurrentAccessDay), 2);
}

}  // namespace
}  // namespace shoptest
