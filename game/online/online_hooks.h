#pragma once

#include <functional>

// What the online services ask of start-up, which sits on a higher floor; the
// hub installs the bodies at start-up.
struct OnlineHooks {
    // The whole-account restart's last step: the splash replaces the running
    // scene. Default: logs, the scene stays.
    std::function<void()> restartAtSplash;
};
OnlineHooks& onlineHooks();
void resetOnlineHooks();
