/*
 * Keeps the times of the frames that `counts` lets through, tallies the rest, and works out their
 * spreads afresh whenever a summary is asked for.
 */
#include "support/frame_times.h"

#include <cstdio>

namespace engine::testing {

void FrameTimes::add(Frame frame) {
    if (counts && !counts()) {
        ++others_;
        return;
    }
    frames_.push_back(frame);
}

// The `counts` filter stays in place; only what was gathered goes.
void FrameTimes::clear() {
    frames_.clear();
    others_ = 0;
}

FrameTimes::Summary FrameTimes::summary() const {
    Summary s;
    s.frames = frames_.size();
    s.others = others_;
    std::vector<int64_t> update, list, sum;
    for (const Frame& f : frames_) {
        update.push_back(f.updateNs);
        list.push_back(f.listNs);
        // Added frame by frame, since peaks need not coincide: frames of 1+9 and 9+1 have a
        // largest sum of 10, not 18.
        sum.push_back(f.updateNs + f.listNs);
    }
    s.update = spreadOf(std::move(update));
    s.list = spreadOf(std::move(list));
    s.sum = spreadOf(std::move(sum));
    return s;
}

std::string FrameTimes::summaryLine() const {
    const Summary s = summary();
    char buf[320];
    // The spreads are in milliseconds; times 1e3 gives microseconds.
    std::snprintf(buf, sizeof buf,
                  "%zu frames counted, %zu not; us: update p50 %.0f p99 %.0f max %.0f; "
                  "draw list p50 %.0f p99 %.0f max %.0f; update+draw list p99 %.0f",
                  s.frames, s.others, s.update.medianMs * 1e3, s.update.p99Ms * 1e3,
                  s.update.maxMs * 1e3, s.list.medianMs * 1e3, s.list.p99Ms * 1e3,
                  s.list.maxMs * 1e3, s.sum.p99Ms * 1e3);
    return buf;
}

}  // namespace engine::testing
