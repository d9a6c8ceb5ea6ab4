#pragma once

#include <atomic>
#include <chrono>

// Steps two threads of a race test take in turn.
namespace test_support {

// Blocks until `value` reaches `at` (the other thread stores and notifies):
// a wait that sleeps, so a busy machine does not turn it into thousands of
// yields that each give away a time slice.
inline void waitUntil(const std::atomic<int>& value, int at) {
    for (int seen = value.load(); seen < at; seen = value.load()) value.wait(seen);
}

// Stores `at` and wakes the thread waiting for it.
inline void reach(std::atomic<int>& value, int at) {
    value.store(at);
    value.notify_one();
}

// Busy for `micros` of wall time: one thread lands at another moment of the
// other's work each round, however loaded the machine is.
inline void spinFor(int micros) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
    while (std::chrono::steady_clock::now() < until) {
    }
}

}  // namespace test_support
