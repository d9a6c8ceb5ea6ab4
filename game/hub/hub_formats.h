#pragma once

#include <string>

// The countdown texts of the hub bar.

// "%.2d:%.2d:%.2d" of r seconds (hours may pass 99).
std::string formatHoursMinutesSeconds(int seconds);
// "%.2d:%.2d" of r seconds as minutes and seconds.
std::string formatMinutesSeconds(int seconds);
// Seconds from a local time of day to the next local midnight.
int secondsToMidnight(int hour, int minute, int second);
// The mini-game window's label for R seconds left; empty when the window is over.
std::string miniGameCountdown(int remaining);
