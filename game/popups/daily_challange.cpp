#include "popups/daily_challange.h"

#include "core/store.h"
#include "core/store_keys.h"

void incDailyChallangeValue(int taskType, int n) {
    if (taskType < 0 || taskType > 7) return;
    // The stored keys count tasks from 1.
    const std::string key = keys::dailyChallengeCount(taskType + 1);
    store::setInt(key, store::getInt(key) + n);
}
