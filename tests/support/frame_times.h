#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame_timing.h"

namespace engine::testing {

// The frames a harness steps, timed (Harness::timeFrames): each frame's
// update (the director's tick) on this thread's CPU clock and, apart, the
// draw list built after it, as a phone builds one every frame. `counts`
// (when set) says after each frame whether it is one to keep; the others are
// only counted.
class FrameTimes {
public:
    struct Frame {
        int64_t updateNs = 0;
        int64_t listNs = 0;
    };
    struct Summary {
        std::size_t frames = 0;  // kept
        std::size_t others = 0;  // stepped but not kept
        TimeSpread update, list;
        TimeSpread sum;  // of each frame's update plus its draw list
    };

    std::function<bool()> counts;

    void add(Frame frame);
    void clear();
    const std::vector<Frame>& frames() const { return frames_; }
    Summary summary() const;
    // One line, in microseconds: the frames kept (and the others), update
    // p50 / p99 / max, draw list p50 / p99 / max, update plus draw list p99.
    std::string summaryLine() const;

private:
    std::vector<Frame> frames_;
    std::size_t others_ = 0;
};

}  // namespace engine::testing
