#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;

// What a frame costs, as the measuring modes record it: this thread's CPU
// time (a frame's work, whatever else the machine runs) and the steady clock,
// in nanoseconds.
int64_t threadCpuNs();
int64_t steadyNs();

// Builds the frame's draw list (the running scene visited into `list`, as a
// phone does every frame) and returns the CPU time it took, in nanoseconds.
int64_t timedDrawList(Renderer& list);

// The spread of a set of frame times, in ms: nearest-rank median and 99th
// percentile, the largest and the sum. All zero for no times.
struct TimeSpread {
    double medianMs = 0, p99Ms = 0, maxMs = 0, totalMs = 0;
};
TimeSpread spreadOf(std::vector<int64_t> ns);

}  // namespace engine
