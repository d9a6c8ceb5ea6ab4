#pragma once

#include <cstdint>
#include <functional>

// What the currencies ask of the cloud save, which sits on a higher floor:
// the online services install the bodies at start-up. A change is kept in
// the settings store as always; an uninstalled cloud part does nothing.
struct CloudSaveHooks {
    // Counts a change of a counted balance (coins, diamonds) for the cloud's
    // merge: positive amounts spent, negative earned.
    std::function<void(const char* balance, int64_t spent)> countSpending;
    // Writes the account's "GlobalData" document (called only signed in).
    std::function<void()> saveGlobalData;
};
CloudSaveHooks& cloudSaveHooks();
void resetCloudSaveHooks();
