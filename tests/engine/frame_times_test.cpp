/*
 * Checks how frame times are condensed into medians, 99th percentiles, maxima and totals. The
 * first test hands lists of nanoseconds straight to spreadOf and expects milliseconds back. The
 * others fill a FrameTimes, by hand or by stepping frames through the harness, and read back its
 * summary or its frames.
 */
#include "support/frame_times.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/frame_timing.h"
#include "support/harness.h"

namespace {

using engine::testing::FrameTimes;

// Both ends are included and the direction follows the arguments: millis(100, 1) runs from 100 ms
// down to 1 ms, which gives spreadOf an unsorted input.
std::vector<int64_t> millis(int from, int to) {
    std::vector<int64_t> ns;
    for (int ms = from; from <= to ? ms <= to : ms >= to; ms += from <= to ? 1 : -1)
        ns.push_back(int64_t(ms) * 1000000);
    return ns;
}

TEST(FrameTiming, SpreadIsNearestRankInAnyOrder) {
    struct Case {
        std::vector<int64_t> ns;
        double median, p99, max, total;
    };
    // Nearest rank picks an element instead of interpolating: for 1 to 200 ms the p99 is the 198th
    // value and the median the 100th, not 100.5.
    const Case cases[] = {
        {{}, 0, 0, 0, 0},
        {{7000000}, 7, 7, 7, 7},
        {millis(100, 1), 50, 99, 100, 5050},
        {millis(1, 200), 100, 198, 200, 20100},
        {millis(1, 50), 25, 50, 50, 1275},  // under 100 frames the p99 is the largest
    };
    for (const Case& c : cases) {
        const engine::TimeSpread s = engine::spreadOf(c.ns);
        EXPECT_DOUBLE_EQ(s.medianMs, c.median) << c.ns.size();
        EXPECT_DOUBLE_EQ(s.p99Ms, c.p99) << c.ns.size();
        EXPECT_DOUBLE_EQ(s.maxMs, c.max) << c.ns.size();
        EXPECT_DOUBLE_EQ(s.totalMs, c.total) << c.ns.size();
    }
}

TEST(FrameTimes, SumsEachFrameAndKeepsOnlyTheFramesThatCount) {
    FrameTimes times;
    bool counting = false;
    // The flag is captured by reference, so flipping it later changes what the next add does.
    times.counts = [&] { return counting; };
    times.add({50000000, 0});  // not kept: counting is off
    counting = true;
    // The update grows as the draw list shrinks: every frame's sum is 101 ms,
    // less than the two p99s added.
    for (int ms = 1; ms <= 100; ++ms) times.add({int64_t(ms) * 1000000, (101 - ms) * 1000000});
    const FrameTimes::Summary s = times.summary();
    EXPECT_EQ(s.frames, 100u);
    EXPECT_EQ(s.others, 1u);
    EXPECT_DOUBLE_EQ(s.update.p99Ms, 99);
    EXPECT_DOUBLE_EQ(s.update.maxMs, 100);
    EXPECT_DOUBLE_EQ(s.list.p99Ms, 99);
    EXPECT_DOUBLE_EQ(s.sum.p99Ms, 101);
    EXPECT_DOUBLE_EQ(s.sum.maxMs, 101);
    // The line prints microseconds where the summary holds milliseconds, so 99 becomes 99000.
    EXPECT_EQ(times.summaryLine(),
              "100 frames counted, 1 not; us: update p50 50000 p99 99000 max 100000; "
              "draw list p50 50000 p99 99000 max 100000; update+draw list p99 101000");
}

using FrameTimesHarness = engine::testing::HarnessTest;

TEST_F(FrameTimesHarness, TimesEveryFrameSteppedWhileSet) {
    step(2);  // not timed
    FrameTimes times;
    timeFrames(&times);
    tapAt({100, 100});  // two frames
    step(3);
    EXPECT_EQ(times.frames().size(), 5u);
    for (const FrameTimes::Frame& f : times.frames()) {
        EXPECT_GE(f.updateNs, 0);
        EXPECT_GE(f.listNs, 0);
    }
    // Detaches times; the two steps that follow must leave the count at 5.
    timeFrames(nullptr);
    step(2);
    EXPECT_EQ(times.frames().size(), 5u);
}

}  // namespace
