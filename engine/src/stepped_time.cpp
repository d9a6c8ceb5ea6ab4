/*
 * Keeps the host's stepping flag and the optional worker delay, which decide whether frames wait
 * for work and how late a worker job begins.
 */
#include "engine/stepped_time.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "commit_hook.h"

namespace engine::stepped_time {
namespace {

std::atomic<bool> hostSteps{false};

// 0 unless the test hook's variable holds a whole number of milliseconds.
long workerDelayMs() {
    // Read once, on the first call, so later changes to the environment have no effect. "20" gives
    // 20, while "20ms", "-5" and an empty value give 0.
    static const long ms = [] {
        const char* text = std::getenv("GAME_SLOW_WORKERS_MS");
        if (!text || !*text) return 0L;
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        return *end == '\0' && n > 0 ? n : 0L;
    }();
    return ms;
}

}  // namespace

void setHostStepsTime(bool on) { hostSteps = on; }

bool framesWaitForWork() { return hostSteps || (commit_hook::active() && !commit_hook::queued()); }

void workerJobStarts() {
    if (const long ms = workerDelayMs()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace engine::stepped_time
