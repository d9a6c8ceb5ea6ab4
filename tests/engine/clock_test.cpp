/*
 * Checks the replaceable wall clock and the conversions between seconds since 1970 and local
 * calendar time. A manual clock is installed in place of the system's to move time by hand, and
 * passing null brings the system clock back. The zone tests change the TZ variable of the whole
 * process and compare results in UTC and Berlin, including days of 23 and 25 hours. Clock and zone
 * are both global state, so each test that changes one has to leave it as it was.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

using engine::Clock;
using engine::ManualClock;

namespace {

// Runs a test in a given time zone and puts the process's zone back after.
class ZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the possible skip, because googletest runs TearDown even after SetUp has
        // skipped. Otherwise TearDown would take the variable for unset and remove it.
        if (const char* tz = std::getenv("TZ")) oldTz = tz;
        if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) {
            GTEST_SKIP() << "time zone data is not installed (tzdata)";
        }
    }
    void TearDown() override {
        if (oldTz) {
            setenv("TZ", oldTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Changing the variable alone does not make the C library reread it, so tzset() applies
        // the restored zone.
        tzset();
        Clock::set(nullptr);
    }
    void useZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // Holds a copy, since the pointer from getenv may no longer be valid after setenv. Empty means
    // the variable was not set, which is different from set to nothing.
    std::optional<std::string> oldTz;
};

// Takes an ordinary year and a month from 1, while std::tm counts years from 1900 and months from
// 0. The day may run past the end of the month, which several tests rely on.
std::tm localDate(int year, int month, int day, int hour = 0, int minute = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // A negative value lets the C library work out whether daylight saving applies. With 0, a
    // summer date would come out an hour off.
    t.tm_isdst = -1;
    return t;
}

}  // namespace

TEST(ClockTest, ManualClockReplacesTheSystemClock) {
    auto manual = std::make_shared<ManualClock>(1700000000);
    Clock::set(manual);
    EXPECT_EQ(engine::wallTime(), 1700000000);
    manual->advance(90);
    EXPECT_EQ(engine::wallTime(), 1700000090);
    manual->setNow(1600000000);  // the player moved the phone's clock back
    EXPECT_EQ(engine::wallTime(), 1600000000);
    // This test has no fixture to clean up after it, so it must put the system clock back itself.
    Clock::set(nullptr);
    // Two seconds of slack, as the two clocks are read one after the other and a second may tick
    // over in between.
    EXPECT_LE(std::abs(engine::wallTime() - static_cast<int64_t>(std::time(nullptr))), 2);
}

TEST(ClockTest, TimesAfter2038AreFine) {
    // Well beyond 2147483647, the last second that a signed 32-bit count can hold.
    auto manual = std::make_shared<ManualClock>(int64_t{4102444800});  // 2100-01-01 UTC
    Clock::set(manual);
    EXPECT_EQ(engine::wallTime(), 4102444800);
    Clock::set(nullptr);
}

TEST(ClockTest, AdvanceSaturatesAtTheEndsOfTheRange) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    ManualClock clock(kMax - 10);
    // The true sum lies far above the largest value. Plain signed addition would be undefined
    // here, so the clock has to stop at the end of the range.
    clock.advance(kMax);
    EXPECT_EQ(clock.now(), kMax);
    clock.setNow(kMin + 10);
    clock.advance(kMin);
    EXPECT_EQ(clock.now(), kMin);
    clock.advance(kMax);  // back from the bottom end without wrapping
    // The smallest value is one further from zero than the largest, so their sum is exactly -1.
    EXPECT_EQ(clock.now(), -1);
}

TEST_F(ZoneTest, AChangedZoneCountsWithoutTzset) {
    setenv("TZ", "UTC", 1);
    // The number is midnight UTC on 15 March 2024. Berlin is one hour ahead then, as summer time
    // has not yet begun.
    EXPECT_EQ(engine::localTime(1710460800).tm_hour, 0);
    setenv("TZ", "Europe/Berlin", 1);  // no tzset: the clock notices the change itself
    EXPECT_EQ(engine::localTime(1710460800).tm_hour, 1);
    unsetenv("TZ");
    setenv("TZ", "UTC", 1);
    EXPECT_EQ(engine::localTime(1710460800).tm_hour, 0);
}

TEST_F(ZoneTest, LocalMidnightInUtcAndBerlin) {
    useZone("UTC");
    EXPECT_EQ(engine::makeTime(localDate(2024, 3, 15)), 1710460800);
    std::tm t = engine::localTime(1710460800 - 1);
    EXPECT_EQ(t.tm_mday, 14);
    EXPECT_EQ(t.tm_hour, 23);
    EXPECT_EQ(t.tm_min, 59);

    useZone("Europe/Berlin");
    // Midnight comes to Berlin an hour before it comes to UTC, hence 3600 seconds less.
    EXPECT_EQ(engine::makeTime(localDate(2024, 3, 15)), 1710460800 - 3600);
    t = engine::localTime(1710460800 - 3600);
    EXPECT_EQ(t.tm_mday, 15);
    EXPECT_EQ(t.tm_hour, 0);
    EXPECT_EQ(t.tm_isdst, 0);
}

TEST_F(ZoneTest, DayLengthFollowsDaylightSaving) {
    struct Case {
        const char* zone;
        int year, month, day;
        int64_t hours;
    };
    // In 2024 Berlin's clocks go forward on 31 March and back on 27 October, which makes those
    // days 23 and 25 hours long.
    const Case cases[] = {
        {"UTC", 2024, 3, 31, 24},
        {"Europe/Berlin", 2024, 3, 31, 23},
        {"Europe/Berlin", 2024, 10, 27, 25},
        {"Europe/Berlin", 2024, 6, 1, 24},
        {"Europe/Berlin", 2024, 2, 28, 24},  // and then the leap day
    };
    for (const Case& c : cases) {
        useZone(c.zone);
        const int64_t start = engine::makeTime(localDate(c.year, c.month, c.day));
        // For 31 March this asks for 32 March, which is normalised to 1 April. Adding 86400
        // seconds to the start would miss midnight on the two days when the clocks change.
        const int64_t next = engine::makeTime(localDate(c.year, c.month, c.day + 1));
        EXPECT_EQ((next - start) / 3600, c.hours) << c.zone << " " << c.month << "/" << c.day;
        EXPECT_EQ(engine::localTime(next).tm_hour, 0);
    }
}

TEST_F(ZoneTest, NewYearCrossing) {
    useZone("Europe/Berlin");
    const int64_t lateNight = engine::makeTime(localDate(2023, 12, 31, 23, 30));
    // 23:30 plus an hour is 00:30 on 1 January 2024: year 124 counted from 1900, month 0 and day 0
    // of the year.
    const std::tm after = engine::localTime(lateNight + 3600);
    EXPECT_EQ(after.tm_year, 124);
    EXPECT_EQ(after.tm_mon, 0);
    EXPECT_EQ(after.tm_mday, 1);
    EXPECT_EQ(after.tm_yday, 0);
    EXPECT_EQ(after.tm_hour, 0);
    EXPECT_EQ(after.tm_min, 30);
    // mktime normalises: 32 December is 1 January.
    EXPECT_EQ(engine::makeTime(localDate(2023, 12, 32)), engine::makeTime(localDate(2024, 1, 1)));
}

TEST_F(ZoneTest, ClockMovedBackGivesAnEarlierLocalDay) {
    useZone("Europe/Berlin");
    auto manual = std::make_shared<ManualClock>(engine::makeTime(localDate(2024, 5, 10, 8)));
    Clock::set(manual);
    EXPECT_EQ(engine::localTime(engine::wallTime()).tm_mday, 10);
    // Two days of 86400 seconds give the same hour here only because no change of clocks lies
    // between 8 and 10 May.
    manual->advance(-2 * 86400);
    const std::tm t = engine::localTime(engine::wallTime());
    EXPECT_EQ(t.tm_mday, 8);
    EXPECT_EQ(t.tm_hour, 8);
}
