/*
 * Drives the saved timer slots, and the hearts, energy and membership reward built on them, with a
 * clock the fixture holds, so hours or decades pass without waiting. A slot keeps an epoch stamp
 * beside local calendar fields, and the fields rebuild the stamp once the slot is switched off.
 * The usual order is zone, clock, SaveTimeCommon, advance, query; it matters, since local moments
 * are read in the zone in force and a query can itself write the slot.
 */
#include "core/timer_slots.h"

#include <cstdint>
#include <limits>

#include "core/boosters.h"
#include "core/currency.h"
#include "core/membership_reward.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "game/core/core_fixture.h"

namespace {

using coretest::CoreTest;
using coretest::localMoment;
using coretest::ScopedTimeZone;

constexpr const char* kUtc = "UTC0";
// Central Europe: summer time from the last Sunday of March, 02:00 -> 03:00.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

class TimerSlotsTest : public CoreTest {};

// Kept as calendar fields because the same fields are a different epoch second in each zone;
// epoch() must be called with the case's zone already set.
struct Moment {
    int year, month, day, hour, min, sec;
    int64_t epoch() const { return localMoment(year, month, day, hour, min, sec); }
};

struct ElapsedCase {
    const char* name;
    const char* zone;
    Moment stampedAt;
    int64_t askedAfter;  // seconds of real time
    bool switchedOff;    // zeroes the stamp, so it is rebuilt from the fields
    double expected;
};

TEST_F(TimerSlotsTest, ElapsedSecondsAcrossCalendarAndZones) {
    // clang-format off
    const ElapsedCase cases[] = {
        {"new year, UTC",              kUtc,           {2023, 12, 31, 23, 59, 50}, 20,   false, 20},
        {"new year, CET",              kCentralEurope, {2023, 12, 31, 23, 59, 50}, 20,   false, 20},
        {"month end",                  kCentralEurope, {2024, 2, 29, 23, 0, 0},    7200, false, 7200},
        {"into summer time",           kCentralEurope, {2024, 3, 31, 1, 30, 0},    7200, false, 7200},
        {"out of summer time",         kCentralEurope, {2024, 10, 27, 1, 30, 0},   7200, false, 7200},
        {"after 2038",                 kUtc,           {2040, 6, 1, 8, 0, 0},      90,   false, 90},
        {"switched off, same season",  kCentralEurope, {2024, 5, 2, 10, 0, 0},     500,  true,  500},
        {"switched off, UTC",          kUtc,           {2024, 12, 31, 23, 0, 0},   4000, true,  4000},
        // The rebuilt stamp takes the present's daylight-saving state.
        {"switched off, into summer",  kCentralEurope, {2024, 3, 31, 1, 30, 0},    7200, true,  10800},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTimeZone zone(c.zone);
        clock().setNow(c.stampedAt.epoch());
        SaveTimeCommon(4);
        if (c.switchedOff) setTimerStatus(4, false);
        clock().advance(c.askedAfter);
        // Last row worked: 01:30 winter time is 00:30 UTC, and 7200 s later it is 02:30 UTC,
        // already summer time. Reading 01:30 as summer time puts the rebuilt stamp at 23:30 UTC
        // the evening before, so the answer is 10800 instead of 7200.
        EXPECT_EQ(getSavedTimeCommon(4), c.expected);
        // Rebuilding the stamp does not switch the slot back on.
        EXPECT_EQ(getTimerStatus(4), !c.switchedOff);
    }
}

// A stamp still ahead of the clock cannot be counted from, so the query answers 0, stamps the
// present and switches the slot on. The 30 s that follow count from the new stamp; from the old
// one they would give -3570.
TEST_F(TimerSlotsTest, ClockSetBackRestartsTheSlot) {
    ScopedTimeZone zone(kCentralEurope);
    SaveTimeCommon(9);
    setTimerStatus(9, false);
    clock().advance(-3600);
    EXPECT_EQ(getSavedTimeCommon(9), 0);
    EXPECT_TRUE(getTimerStatus(9));
    clock().advance(30);
    EXPECT_EQ(getSavedTimeCommon(9), 30);
}

TEST_F(TimerSlotsTest, NeverStampedSlotStartsAtFirstQuery) {
    for (const char* tz : {kUtc, kCentralEurope}) {
        SCOPED_TRACE(tz);
        ScopedTimeZone zone(tz);
        // Each zone needs a slot of its own, as the first pass leaves slot 7 stamped. Comparing
        // the pointers is enough here, because the loop takes kUtc itself.
        const int slot = tz == kUtc ? 7 : 8;
        EXPECT_EQ(getSavedTimeCommon(slot), 0);
        EXPECT_TRUE(getTimerStatus(slot));
        EXPECT_EQ(store::getInt(keys::timerStamp(slot)), static_cast<int32_t>(clock().now()));
        clock().advance(45);
        EXPECT_EQ(getSavedTimeCommon(slot), 45);
    }
}

TEST_F(TimerSlotsTest, StampsAreStoredAsSixtyFourBitSecondsAndLocalFields) {
    ScopedTimeZone zone(kUtc);
    clock().setNow(localMoment(2039, 1, 2, 3, 4, 5));
    SaveTimeCommon(3);
    EXPECT_EQ(store::getSeconds(keys::timerStamp(3)), clock().now());
    EXPECT_GT(clock().now(), int64_t{std::numeric_limits<int32_t>::max()});
    // The fields follow the C library's tm: years count from 1900, so 2039 is 139, and January is
    // month 0.
    EXPECT_EQ(store::getInt(keys::timerYear(3)), 139);
    EXPECT_EQ(store::getInt(keys::timerMonth(3)), 0);
    EXPECT_EQ(store::getInt(keys::timerDay(3)), 2);
    EXPECT_EQ(store::getInt(keys::timerSec(3)), 5);
    clock().advance(-10);
    EXPECT_EQ(getSavedTimeCommon(3), 0);
}

// Seconds are counted in 64 bits: across 2038, over more than 68 years, and
// for the heart refill late in the century.
TEST_F(TimerSlotsTest, ElapsedTimeIsRightAcross2038AndOverAnyGap) {
    ScopedTimeZone zone(kUtc);
    struct Case {
        const char* name;
        int64_t stamped;
        int64_t elapsed;
    };
    const int64_t y2038 = int64_t{std::numeric_limits<int32_t>::max()};
    // The first row ends 150 s past the 32-bit limit. In the second the gap itself, 27028 days or
    // 2335219200 s, is larger than a 32-bit int holds, so the subtraction needs 64 bits as well as
    // the stamp.
    const Case cases[] = {
        {"across the 32-bit end", y2038 - 100, 250},
        {"2026 to 2100", localMoment(2026, 12, 27, 18, 0, 0),
         localMoment(2100, 12, 27, 18, 0, 0) - localMoment(2026, 12, 27, 18, 0, 0)},
        {"in 2100", localMoment(2100, 3, 1, 0, 0, 0), 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock().setNow(c.stamped);
        SaveTimeCommon(10);
        EXPECT_EQ(store::getSeconds(keys::timerStamp(10)), c.stamped);
        clock().advance(c.elapsed);
        EXPECT_EQ(getSavedTimeCommon(10), static_cast<double>(c.elapsed));
    }

    clock().setNow(localMoment(2100, 6, 1, 12, 0, 0));
    store::setInt(keys::kHearts, 1);
    SaveTimeCommon(kSlotHeartRefill);
    clock().advance(2 * kHeartRefillSeconds + 60);
    EXPECT_EQ(InitEnergyTimer(), kHeartRefillSeconds);
    EXPECT_EQ(getHearts(), 3);
    EXPECT_EQ(store::getSeconds(keys::timerStamp(kSlotHeartRefill)), clock().now());
}

struct RefillCase {
    const char* name;
    int hearts;
    int64_t stampedAgo;
    int heartsAfter;
    float returned;
    bool restamped;
};

// A refill is 1800 s. 4000 s hold two and leave 400, so 2 hearts become 4; 5400 s hold three, but
// 4 hearts stop at 5; 1000 s hold none and leave 800 to wait.
TEST_F(TimerSlotsTest, HeartRefillGrantsWholeHeartsAndDropsTheRest) {
    ScopedTimeZone zone(kUtc);
    // clang-format off
    const RefillCase cases[] = {
        {"two hearts, 400 s lost",  2, 4000, 4, 1800, true},
        {"capped at five",          4, 5400, 5, 1800, true},
        {"not a heart yet",         3, 1000, 3, 800,  false},
        {"full",                    5, 9000, 5, 0,    false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store::setInt(keys::kHearts, c.hearts);
        clock().setNow(coretest::kStartTime - c.stampedAgo);
        SaveTimeCommon(kSlotHeartRefill);
        const int32_t oldStamp = store::getInt(keys::timerStamp(kSlotHeartRefill));
        clock().setNow(coretest::kStartTime);
        EXPECT_EQ(InitEnergyTimer(), c.returned);
        EXPECT_EQ(getHearts(), c.heartsAfter);
        const int32_t stamp = store::getInt(keys::timerStamp(kSlotHeartRefill));
        // Without a grant the stamp must stay, or each call would start the wait over and a heart
        // might never come due.
        EXPECT_EQ(stamp, c.restamped ? static_cast<int32_t>(coretest::kStartTime) : oldStamp);
    }
    // Full after the cap: the next call has nothing to count down.
    EXPECT_EQ(InitEnergyTimer(), 0);
}

TEST_F(TimerSlotsTest, OlderEnergyKeysClearWhenTheGrantLooksLikeTheFuture) {
    ScopedTimeZone zone(kUtc);
    clock().setNow(localMoment(2024, 6, 1, 10, 0, 0));
    setEnergyTime(7200);
    store::setBool(keys::kUnlimitedEnergyAvailable, true);
    clock().advance(1000);
    EXPECT_EQ(getEnergyShowTime(7200), 6200);
    EXPECT_TRUE(IsUnlimitedEnergy());

    // No year is stored: a grant on 31 December read on 1 January is rebuilt
    // as the coming 31 December.
    clock().setNow(localMoment(2023, 12, 31, 23, 0, 0));
    setEnergyTime(7200);
    store::setBool(keys::kUnlimitedEnergyAvailable, true);
    clock().setNow(localMoment(2024, 1, 1, 0, 30, 0));
    // 23:00 on 31 December 2024 lies ahead of the clock, so this call clears the grant and still
    // returns the full 7200; the flag and the stored time are gone right after it.
    EXPECT_EQ(getEnergyShowTime(7200), 7200);
    EXPECT_FALSE(IsUnlimitedEnergy());
    EXPECT_EQ(getEnergyTime(), 0);
}

TEST_F(TimerSlotsTest, MembershipRewardGivesItsFiveParts) {
    // Starting from 5 shows that the 100 diamonds are added to the balance, not written over it.
    store::setInt(keys::kDiamond, 5);
    SubscriptionRewardAdd();
    EXPECT_EQ(getDiamond(), 105);
    EXPECT_EQ(getEnergyTime(), 7200);
    EXPECT_TRUE(getTimerStatus(kSlotMembershipHearts));
    EXPECT_TRUE(IsUnlimitedEnergy());
    EXPECT_EQ(getBoosterCount(kBoosterServeAll), 1);
    EXPECT_TRUE(store::getBool(keys::kSubscriptionRewardAdd));
}

}  // namespace
