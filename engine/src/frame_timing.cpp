/*
 * Reads the thread and monotonic clocks in nanoseconds, times the building of a draw list, and
 * sums up a set of samples as median, 99th percentile, maximum and total in milliseconds.
 */
#include "engine/frame_timing.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/director.h"
#include "engine/render.h"

namespace engine {
namespace {

int64_t nanoseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Nearest-rank percentile of sorted values, in ms.
double rank(const std::vector<int64_t>& sorted, double p) {
    // For 10 samples and p 0.99 the rank is 10, the largest. The list must not be empty, which
    // spreadOf makes sure of.
    const auto r = std::size_t(std::ceil(p * double(sorted.size())));
    return double(sorted[std::clamp<std::size_t>(r, 1, sorted.size()) - 1]) / 1e6;
}

}  // namespace

int64_t threadCpuNs() { return nanoseconds(CLOCK_THREAD_CPUTIME_ID); }

int64_t steadyNs() { return nanoseconds(CLOCK_MONOTONIC); }

int64_t timedDrawList(Renderer& list) {
    // CPU time of this thread only: waiting and work on other threads do not count.
    const int64_t start = threadCpuNs();
    Director::getInstance()->render(list);
    return threadCpuNs() - start;
}

TimeSpread spreadOf(std::vector<int64_t> ns) {
    TimeSpread s;
    if (ns.empty()) return s;
    std::sort(ns.begin(), ns.end());
    s.medianMs = rank(ns, 0.5);
    s.p99Ms = rank(ns, 0.99);
    s.maxMs = double(ns.back()) / 1e6;
    for (int64_t v : ns) s.totalMs += double(v) / 1e6;
    return s;
}

}  // namespace engine
