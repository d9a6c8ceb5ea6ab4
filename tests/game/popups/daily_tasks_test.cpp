/*
 * Moves a test clock and starts the game again to see when a day's state is renewed: the task
 * slots, counters, claims, the spin and the offer. CreateNewDailyChallange acts as a start and
 * checkDailyRollover as the check in a running game; both judge the local date against the last
 * reset, which is kept in the settings store. Progress is counted by task type, while a claim
 * belongs to a slot. A test has to make some progress first, or a reset cannot be told from a day
 * with nothing done.
 */
#include "core/daily_tasks.h"

#include <set>
#include <vector>

#include "core/hub_keys.h"
#include "core/reward_keys.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/settings_store.h"
#include "popups_fixture.h"

namespace popupstest {
namespace {

class DailyTasksTest : public PopupsTest {
protected:
    // A start of the game at that moment.
    void startAt(int64_t when) {
        // The clock moves first because the start reads it to tell which day it is.
        clock().setNow(when);
        CreateNewDailyChallange();
    }
    // Marks today's state so a reset is visible: a counter and a claim.
    static void playSomeOfTheDay() {
        incDailyChallangeValue(0, 7);
        store::setBool(keys::dailyTaskClaimed(0), true);
    }
    // Both the counter and the claim must be gone, so half a reset counts as none. On an untouched
    // day this is true as well, so call playSomeOfTheDay() first.
    static bool wasReset() { return getDailyChallangeValue(0) == 0 && !isDailyTaskClaimed(0); }
};

TEST_F(DailyTasksTest, FirstStartDrawsThreeTasksWithoutDailyHearts) {
    startAt(noon(2026, 3, 10));
    std::set<int> types;
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) types.insert(dailyTaskSlotType(slot));
    EXPECT_EQ(types.size(), 3u);
    std::set<int> wellness;
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) wellness.insert(wellnessSlotType(slot));
    EXPECT_EQ(wellness.size(), 3u);
    EXPECT_TRUE(store::getBool(keys::kIsDailyInfiniteHeart));
    EXPECT_TRUE(store::getBool(keys::kIsSpinAvailable));
    EXPECT_FALSE(getTimerStatus(kSlotChallengeHearts));
    EXPECT_FALSE(store::getBool(keys::kWelcomeScreenOpen));
}

struct ResetCase {
    const char* name;
    int64_t first;
    int64_t second;
    bool resets;
};

class ResetTable : public DailyTasksTest, public ::testing::WithParamInterface<ResetCase> {};

// Whole local dates are compared: the same day of another month and the
// turn of a year are other days; a clock set back is no new day.
TEST_P(ResetTable, ASecondStartResetsOnAnotherDateOnly) {
    const ResetCase& c = GetParam();
    startAt(c.first);
    playSomeOfTheDay();
    startAt(c.second);
    EXPECT_EQ(wasReset(), c.resets) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ResetTable,
    ::testing::Values(
        ResetCase{"same day later", at(2026, 3, 10, 8, 0, 0), at(2026, 3, 10, 23, 59, 0), false},
        ResetCase{"next day", noon(2026, 3, 10), noon(2026, 3, 11), true},
        ResetCase{"same day of the next month", noon(2026, 3, 10), noon(2026, 4, 10), true},
        ResetCase{"month end", at(2026, 1, 31, 23, 0, 0), at(2026, 2, 1, 0, 30, 0), true},
        ResetCase{"year end", at(2026, 12, 31, 22, 0, 0), at(2027, 1, 1, 9, 0, 0), true},
        ResetCase{"same day of the next year", noon(2026, 5, 5), noon(2027, 5, 5), true},
        ResetCase{"clock set back a day", noon(2026, 3, 10), noon(2026, 3, 9), false},
        ResetCase{"clock set back within the day", at(2026, 3, 10, 18, 0, 0),
                  at(2026, 3, 10, 7, 0, 0), false}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "month
        // end" becomes month_end. The cast is needed because isalnum is undefined for a negative
        // char.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Moves of the device clock, each followed by a start (or the hub bar's
// check while the game runs): only a date past the last reset's renews the day.
TEST_F(DailyTasksTest, ClockMovesResetOnlyPastTheLastResetDay) {
    struct Move {
        int64_t to;
        bool resets;
    };
    struct Case {
        const char* name;
        std::vector<Move> moves;  // after a first start at noon on 10 March 2026
    };
    const int64_t d10 = noon(2026, 3, 10);
    // Whole days are added to noon, so an hour gained or lost by a daylight saving change would
    // not move the date.
    const int64_t day = 86400;
    // A step back must not lower the remembered day. In the second case 12 March resets, 11 and 12
    // March do not, and 13 March does, being past the 12th.
    const std::vector<Case> cases = {
        {"back a day and forward again", {{d10 - day, false}, {d10, false}, {d10 + day, true}}},
        {"forward two days, back one, forward",
         {{d10 + 2 * day, true},
          {d10 + day, false},
          {d10 + 2 * day, false},
          {d10 + 3 * day, true}}},
        {"back and forth over midnight",
         {{at(2026, 3, 11, 0, 1, 0), true},
          {at(2026, 3, 10, 23, 59, 0), false},
          {at(2026, 3, 11, 0, 1, 0), false},
          {at(2026, 3, 10, 23, 59, 0), false},
          {at(2026, 3, 12, 0, 1, 0), true}}},
        {"back a year and forward to today", {{noon(2025, 3, 10), false}, {d10, false}}},
        {"back a month's same day", {{noon(2026, 2, 10), false}, {noon(2026, 4, 10), true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store. Without this, a start on 10 March would come before the
        // previous case's last reset, such as 13 March, and leave that day in force.
        for (const char* key : {keys::kResetDailyDayNumber, keys::kResetDailyChallenge,
                                keys::kChangeDailyDayNumber, keys::kChangeDailyChallenge})
            engine::SettingsStore::getInstance()->deleteValueForKey(key);
        startAt(d10);
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            // Played again before every move, or a reset done by an earlier move would pass for
            // one done by this move.
            playSomeOfTheDay();
            clock().setNow(c.moves[i].to);
            // Odd moves are checked by a running game, even ones by a start.
            if (i % 2)
                checkDailyRollover();
            else
                CreateNewDailyChallange();
            EXPECT_EQ(wasReset(), c.moves[i].resets) << "move " << i;
        }
    }
}

TEST_F(DailyTasksTest, PlayingPastMidnightResetsWithoutARestart) {
    startAt(at(2026, 3, 10, 23, 50, 0));
    playSomeOfTheDay();
    clock().setNow(at(2026, 3, 10, 23, 59, 59));
    checkDailyRollover();
    EXPECT_FALSE(wasReset());
    clock().setNow(at(2026, 3, 11, 0, 0, 5));
    checkDailyRollover();
    EXPECT_TRUE(wasReset());
    EXPECT_TRUE(getTimerStatus(kSlotChallengeHearts)) << "the second reset starts the daily hearts";
    EXPECT_TRUE(store::getBool(keys::kWelcomeScreenOpen));
}

TEST_F(DailyTasksTest, TheHubBarNoticesANewDay) {
    startAt(at(2026, 3, 10, 23, 50, 0));
    playSomeOfTheDay();
    clock().setNow(at(2026, 3, 11, 0, 10, 0));
    // No start and no direct check here: adding the bar is enough to renew the day.
    addHubBar();
    EXPECT_TRUE(wasReset());
}

TEST_F(DailyTasksTest, ASaveWithOnlyTheDayOfTheMonthKeepsTodaysProgress) {
    clock().setNow(noon(2026, 3, 10));
    // Such a save holds 10 for the day of the month and no full date. A start on the 10th accepts
    // it and keeps type 4 in slot 0. 10 April has the same day of the month, so its reset shows
    // that the whole date was stored meanwhile.
    store::setInt(keys::kResetDailyChallenge, 10);
    store::setInt(keys::kChangeDailyChallenge, 10);
    store::setInt(keys::dailyTaskSlot(0), 4);
    playSomeOfTheDay();
    CreateNewDailyChallange();
    EXPECT_FALSE(wasReset());
    EXPECT_EQ(dailyTaskSlotType(0), 4);
    // From now on the whole date counts.
    startAt(noon(2026, 4, 10));
    EXPECT_TRUE(wasReset());
}

TEST_F(DailyTasksTest, ASecondStartOfTheDayOffersTheWheelFromReachLevel26) {
    for (int reach : {25, 26}) {
        store::setBool(keys::kSpinWheelSecondTime, false);
        setReachLevel(1, 10);
        setTruckStatus(2, 1);
        // The levels of both trucks add up: 10 on truck 1 and 15 or 16 on truck 2 give 25 or 26.
        // The second start comes a minute later on the same date.
        setReachLevel(2, reach - 10);
        startAt(noon(2026, 3, 10));
        startAt(noon(2026, 3, 10) + 60);
        EXPECT_EQ(store::getBool(keys::kSpinWheelSecondTime), reach >= 26) << reach;
    }
}

TEST_F(DailyTasksTest, TheOfferAlternatesAndTheSpinComesBackEachDay) {
    store::setInt(keys::kOfferPopupCounter, 1);
    std::vector<int> offers;
    for (int day = 1; day <= 4; ++day) {
        // The spin is marked as used and its video timer saved, so the checks show the new day
        // undoing both. The offer counter goes from 1 to 2 and back, one change a day.
        store::setBool(keys::kIsSpinAvailable, false);
        SaveTimeCommon(kSlotSpinWheelVideo);
        startAt(noon(2026, 3, day));
        offers.push_back(store::getInt(keys::kOfferPopupCounter));
        EXPECT_TRUE(store::getBool(keys::kIsSpinAvailable));
        EXPECT_FALSE(getTimerStatus(kSlotSpinWheelVideo));
    }
    EXPECT_EQ(offers, (std::vector<int>{2, 1, 2, 1}));
}

TEST_F(DailyTasksTest, CountersIgnoreUnknownTypesAndGrowPastTheTarget) {
    incDailyChallangeValue(8, 5);
    incDailyChallangeValue(-1, 5);
    EXPECT_EQ(getDailyChallangeValue(-1), 0);
    EXPECT_EQ(getDailyChallangeValue(8), 0);
    incDailyChallangeValue(0, 60);
    EXPECT_EQ(getDailyChallangeValue(0), 60);
    incDailyChallangeValue(0, INT32_MAX);  // saturates instead of wrapping negative
    EXPECT_EQ(getDailyChallangeValue(0), INT32_MAX);
}

TEST_F(DailyTasksTest, ARewardWaitsWhileAReachedSlotIsUnclaimed) {
    // Slots 0, 1 and 2 get types 0, 2 and 4. Counters go by type and claims by slot, so the
    // progress of type 4 is claimed under slot 2.
    for (int slot = 0; slot < 3; ++slot) store::setInt(keys::dailyTaskSlot(slot), slot * 2);
    EXPECT_FALSE(isDailyChallangeComplete());
    incDailyChallangeValue(0, 50);   // slot 0
    incDailyChallangeValue(4, 100);  // slot 2
    store::setBool(keys::dailyTaskClaimed(0), true);
    EXPECT_TRUE(isDailyChallangeComplete()) << "slot 2 waits";
    store::setBool(keys::dailyTaskClaimed(2), true);
    EXPECT_FALSE(isDailyChallangeComplete());
}

TEST_F(DailyTasksTest, AReplacementIsANewTypeCountedFromZero) {
    for (int slot = 0; slot < 3; ++slot) store::setInt(keys::dailyTaskSlot(slot), slot);
    for (int type = 0; type < kDailyTaskTypes; ++type) incDailyChallangeValue(type, 40);
    // The pick may differ from call to call, so it is repeated. Each time the new type must differ
    // from those in slots 0 and 2, and its counter must read 0 though every type was raised by 40
    // before the first round.
    for (int round = 0; round < 20; ++round) {
        const int picked = replaceDailyTask(1);
        std::set<int> types;
        for (int slot = 0; slot < 3; ++slot) types.insert(dailyTaskSlotType(slot));
        EXPECT_EQ(types.size(), 3u);
        EXPECT_EQ(dailyTaskSlotType(1), picked);
        EXPECT_EQ(getDailyChallangeValue(picked), 0);
    }
    EXPECT_EQ(getDailyChallangeValue(0), 40);
    EXPECT_EQ(replaceDailyTask(3), -1);
}

TEST_F(DailyTasksTest, LocalDayNumbersCountWholeDays) {
    EXPECT_EQ(localDayNumber(noon(1970, 1, 1)), 0);
    EXPECT_EQ(localDayNumber(noon(2026, 3, 1)) - localDayNumber(noon(2026, 2, 28)), 1);
    // 2028 is a leap year, so 29 February lies between the two dates and they are 2 days apart,
    // against 1 in 2026.
    EXPECT_EQ(localDayNumber(noon(2028, 3, 1)) - localDayNumber(noon(2028, 2, 28)), 2);
    EXPECT_EQ(localDayNumber(noon(2027, 1, 1)) - localDayNumber(noon(2026, 12, 31)), 1);
    EXPECT_EQ(localDayNumber(at(2026, 6, 1, 0, 0, 0)), localDayNumber(at(2026, 6, 1, 23, 59, 59)));
}

}  // namespace
}  // namespace popupstest
