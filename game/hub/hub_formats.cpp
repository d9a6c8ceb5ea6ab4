/*
 * Turns counts of seconds into countdown texts by integer division, through a small wrapper that
 * lets a pattern use fewer than three numbers.
 */
#include "hub/hub_formats.h"

#include <cstdio>

namespace {

constexpr int kDay = 86400;

std::string print(const char* pattern, int a, int b = 0, int c = 0) {
    char buf[48];
    std::snprintf(buf, sizeof buf, pattern, a, b, c);
    return buf;
}

}  // namespace

std::string formatHoursMinutesSeconds(int seconds) {
    return print("%.2d:%.2d:%.2d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

std::string formatMinutesSeconds(int seconds) {
    return print("%.2d:%.2d", seconds / 60, seconds % 60);
}

int secondsToMidnight(int hour, int minute, int second) {
    // Midnight itself gives the full 86400, not 0, and 23:59:59 gives 1.
    return kDay - (hour * 3600 + minute * 60 + second);
}

std::string miniGameCountdown(int remaining) {
    if (remaining < 1) return {};
    const int days = remaining / kDay;
    // The hours left after whole days: 90000 seconds are 1 day and 1 hour, shown as "01d:01h".
    const int hours = remaining / 3600 - 24 * days;
    // Whole days are still inside rest, so the minutes hold only below one day; longer times
    // return before using them.
    const int rest = remaining - hours * 3600;
    const int minutes = rest / 60;
    const int seconds = rest % 60;
    if (remaining >= kDay) return print("%.2dd:%.2dh", days, hours);
    if (hours > 0) return print("%.2d:%.2d:%.2d", hours, minutes, seconds);
    if (rest > 59) return print("%.2d:%.2d", minutes, seconds);
    if (seconds > 0) return print("%.2d", seconds);
    return {};
}
