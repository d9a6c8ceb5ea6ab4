#pragma once

#include <array>
#include <cstdint>

// The day's three daily tasks and three wellness tasks, their progress
// counters and the once-a-day reset that renews every daily thing of the
// game. All state is in the settings store; game thread only.

// The daily task types: the counters gameplay adds to.
enum DailyTaskType : int {
    kDailyCustomers = 0,
    kDailyCoinsEarned = 1,
    kDailyLollipops = 2,
    kDailyBoostersUsed = 3,
    kDailyDishes = 4,
    kDailyComboCoins = 5,
    kDailyUpgradeCoins = 6,
    kDailyTips = 7,
};

constexpr int kDailyTaskTypes = 8;
constexpr int kDailyTaskSlots = 3;
constexpr int kDailyTaskReward = 100;      // coins per claimed task
constexpr int kDailyTaskRefreshPrice = 5;  // diamonds, once a day
constexpr int kWellnessReward = 100;

struct DailyTaskRow {
    const char* text;
    const char* title;
    const char* icon;
    int target;
};
// Task types 0 to 7.
const std::array<DailyTaskRow, kDailyTaskTypes>& dailyTaskRows();

int getDailyChallangeValue(int taskType);  // 0 for a type outside 0..7
// Adds n to the counter of type 0 to 7 (other types are ignored).
void incDailyChallangeValue(int taskType, int n);
int dailyTaskSlotType(int slot);
bool isDailyTaskClaimed(int slot);
// A reached target whose reward is not claimed yet.
bool isDailyChallangeComplete();
void resetAllDailyChallange();

// The local calendar date of an epoch time as a day number (days since
// 1970-01-01), so dates compare across month and year ends.
int64_t localDayNumber(int64_t epochSeconds);

// The reset run once at start-up: a local date past the last reset's renews
// everything (a clock set back to an earlier date renews nothing); the same
// date at reach level 26 or more asks the hub to open the spin wheel.
void CreateNewDailyChallange();
// The same renewal while the game keeps running (past midnight): does
// nothing until the date passes the last reset's.
void checkDailyRollover();

void CreateNewHappinessGoal();
bool isHappinessGoalAvailable();
int wellnessSlotType(int slot);
bool isWellnessDone(int slot);

// Replaces the task of slot 0..2 with a random type none of the three slots
// has, its counter started at 0. Returns the new type (-1 for a bad slot).
int replaceDailyTask(int slot);
