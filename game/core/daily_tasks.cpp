#include "core/daily_tasks.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/globals.h"
#include "core/hub_keys.h"
#include "core/membership_reward.h"
#include "core/progress.h"
#include "core/reward_keys.h"
#include "core/saturate.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"

namespace {

// clang-format off
const std::array<DailyTaskRow, kDailyTaskTypes> kRows = {{
    {"Serve 50 customers",                   "Serving Challenge", "DCIcon1.png", 50},
    {"Earn 3000 coins",                      "Coin Master",       "DCIcon2.png", 3000},
    {"Use at least 3 Lollipop",              "Lollipop Lover",    "DCIcon3.png", 3},
    {"Use 3 Booster",                        "Boosts",            "DCIcon4.png", 3},
    {"Serve 100 dishes",                     "Service Star",      "DCIcon5.png", 100},
    {"Earn 250 coin in combo",               "Service Master",    "DCIcon6.png", 250},
    {"Spend 5000 coins in kitchen upgrades", "Shopaholic",        "DCIcon7.png", 5000},
    {"Earn 100 coins in tip",                "Service Master",    "DCIcon8.png", 100},
}};
// clang-format on

// The pick-the-plate event's free play of the day (its own key).
constexpr const char* kPickPlateFreePlay = "PPEventFreePlayActivate";
constexpr int kSpinAgainReachLevel = 26;

bool validType(int type) { return type >= 0 && type < kDailyTaskTypes; }
bool validSlot(int slot) { return slot >= 0 && slot < kDailyTaskSlots; }

// Shuffles the list a random number of times (possibly none), each pass with
// the shared Mersenne-Twister.
void shuffleLoop(std::vector<int>& list) {
    engine::Random& random = engine::Random::get();
    for (int k = 0; k < random.rand() % 20; ++k)
        std::shuffle(list.begin(), list.end(), random.engine());
}

std::vector<int> allTypes() {
    std::vector<int> list(kDailyTaskTypes);
    std::iota(list.begin(), list.end(), 0);
    return list;
}

// Whether today is past the date a key pair last recorded. Whole dates are
// compared, not the day of the month alone: a player back on the same day of
// a later month would otherwise keep that old day's tasks, counters and
// claimed rewards. A clock set back to an earlier date renews nothing and
// records nothing, so moving it back and forward again within days seen
// already renews nothing either: a date renewed twice would hand out its
// daily spin, hearts and membership reward twice. A save from before the day
// number was kept has only the day of the month: the same day of the month
// is then taken as the same date.
bool isNewDate(const char* dayNumberKey, const char* monthDayKey, int64_t today, int monthDay) {
    if (store::hasKey(dayNumberKey)) return today > store::getInt(dayNumberKey);
    if (store::getInt(monthDayKey) != monthDay) return true;
    // From now on the whole date counts.
    store::setInt(dayNumberKey, static_cast<int32_t>(today));
    return false;
}

void recordDate(const char* dayNumberKey, const char* monthDayKey, int64_t today, int monthDay) {
    store::setInt(monthDayKey, monthDay);
    store::setInt(dayNumberKey, static_cast<int32_t>(today));
}

void renewDay() {
    store::setBool(keys::kIsSpinAvailable, true);
    setTimerStatus(kSlotSpinWheelVideo, false);
    resetAllDailyChallange();
    store::setBool(keys::kSubscriptionRewardAdd, false);
    if (IsSubscriptionActive) SubscriptionRewardAdd();
    int offer = store::getInt(keys::kOfferPopupCounter) + 1;
    if (offer == 3) offer = 1;
    store::setInt(keys::kOfferPopupCounter, offer);
    store::setBool(kPickPlateFreePlay, true);
    // The very first reset of a new player grants no daily hearts.
    if (store::getBool(keys::kIsDailyInfiniteHeart)) {
        SaveTimeCommon(kSlotChallengeHearts);
        store::setBool(keys::kWelcomeScreenOpen, true);
    }
    store::setBool(keys::kIsDailyInfiniteHeart, true);
}

void drawDay() {
    CreateNewHappinessGoal();
    std::vector<int> list = allTypes();
    shuffleLoop(list);
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) {
        store::setBool(keys::dailyTaskClaimed(slot), false);
        store::setInt(keys::dailyTaskSlot(slot), list[slot]);
    }
}

// atStart: the start-up run, which also offers the spin wheel again on a
// second start of the same day.
void runDailyReset(bool atStart) {
    const int64_t now = engine::wallTime();
    const int64_t today = localDayNumber(now);
    const int monthDay = engine::localTime(now).tm_mday;
    if (isNewDate(keys::kResetDailyDayNumber, keys::kResetDailyChallenge, today, monthDay)) {
        engine::log("Daily reset: a new day (%lld)", static_cast<long long>(today));
        recordDate(keys::kResetDailyDayNumber, keys::kResetDailyChallenge, today, monthDay);
        renewDay();
    } else if (atStart && getReachLevelGlobal() >= kSpinAgainReachLevel) {
        store::setBool(keys::kSpinWheelSecondTime, true);
    }
    if (isNewDate(keys::kChangeDailyDayNumber, keys::kChangeDailyChallenge, today, monthDay)) {
        recordDate(keys::kChangeDailyDayNumber, keys::kChangeDailyChallenge, today, monthDay);
        drawDay();
    }
}

}  // namespace

const std::array<DailyTaskRow, kDailyTaskTypes>& dailyTaskRows() { return kRows; }

int getDailyChallangeValue(int taskType) {
    if (!validType(taskType)) return 0;
    return store::getInt(keys::dailyTaskCount(taskType));
}

void incDailyChallangeValue(int taskType, int n) {
    if (!validType(taskType)) return;
    const std::string key = keys::dailyTaskCount(taskType);
    store::setInt(key, saturate(int64_t{store::getInt(key)} + n));
}

int dailyTaskSlotType(int slot) {
    if (!validSlot(slot)) return -1;
    const int type = store::getInt(keys::dailyTaskSlot(slot));
    return validType(type) ? type : 0;
}

bool isDailyTaskClaimed(int slot) {
    return validSlot(slot) && store::getBool(keys::dailyTaskClaimed(slot));
}

bool isDailyChallangeComplete() {
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) {
        const int type = dailyTaskSlotType(slot);
        if (getDailyChallangeValue(type) >= kRows[type].target && !isDailyTaskClaimed(slot))
            return true;
    }
    return false;
}

void resetAllDailyChallange() {
    store::setBool(keys::kDailyRefreshByDiamond, false);
    for (int type = 0; type < kDailyTaskTypes; ++type) store::setInt(keys::dailyTaskCount(type), 0);
}

int64_t localDayNumber(int64_t epochSeconds) {
    const std::tm local = engine::localTime(epochSeconds);
    // Days from the civil date (proleptic Gregorian), 1970-01-01 = 0.
    int64_t y = local.tm_year + 1900;
    const int m = local.tm_mon + 1;
    const int d = local.tm_mday;
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CreateNewDailyChallange() { runDailyReset(true); }

// A game kept open past midnight renews the day too: waiting for the next
// start would leave yesterday's claimed rewards and counters standing under
// a countdown that has run out.
void checkDailyRollover() {
    // Before the first start-up reset there is no day to roll over from.
    if (!store::hasKey(keys::kResetDailyDayNumber) && !store::hasKey(keys::kResetDailyChallenge))
        return;
    runDailyReset(false);
}

void CreateNewHappinessGoal() {
    std::vector<int> list = allTypes();
    shuffleLoop(list);
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) {
        store::setBool(keys::wellnessDone(slot), false);
        store::setInt(keys::wellnessSlot(slot), list[slot]);
    }
}

bool isHappinessGoalAvailable() {
    for (int slot = 0; slot < kDailyTaskSlots; ++slot)
        if (!isWellnessDone(slot)) return true;
    return false;
}

int wellnessSlotType(int slot) {
    if (!validSlot(slot)) return -1;
    const int type = store::getInt(keys::wellnessSlot(slot));
    return validType(type) ? type : 0;
}

bool isWellnessDone(int slot) {
    return validSlot(slot) && store::getBool(keys::wellnessDone(slot));
}

int replaceDailyTask(int slot) {
    if (!validSlot(slot)) return -1;
    std::array<int, kDailyTaskSlots> current{};
    for (int s = 0; s < kDailyTaskSlots; ++s) {
        current[s] = dailyTaskSlotType(s);
        engine::log("====>%d", current[s]);
    }
    std::vector<int> candidates;
    for (int type = 0; type < kDailyTaskTypes; ++type)
        if (std::find(current.begin(), current.end(), type) == current.end())
            candidates.push_back(type);
    const int picked = candidates[engine::Random::get().rand() % candidates.size()];
    engine::log("NewChallange %d", picked);
    store::setInt(keys::dailyTaskCount(picked), 0);
    store::setInt(keys::dailyTaskSlot(slot), picked);
    return picked;
}
