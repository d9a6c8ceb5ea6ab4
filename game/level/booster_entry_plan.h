#pragma once

#include <array>
#include <vector>

#include "engine/actions_interval.h"
#include "engine/geometry.h"

// The numbers of the start-booster entry animation at the start of a level:
// where each switched-on booster's icon enters, which mark it flies to, and
// when the goal popup follows. Pure, so the rules can be checked alone.
namespace booster_entry {

constexpr float kIconStagger = 0.08f;    // each icon starts this much after the one before
constexpr float kFirstIconWait = 2.0f;   // before the first icon pops in
constexpr float kMarkShowAfter = 1.9f;   // after its icon's wait, the mark appears
constexpr float kGoalPopupTail = 2.5f;   // after the last icon's wait
constexpr float kNoBoosterDelay = 0.2f;  // goal popup delay when nothing is switched on
constexpr float kSparkleDelay = 0.9f;

// The three places a mark can take, top to bottom.
std::array<engine::Vec2, 3> markPositions(float widthAdjust);

// Icon i of n enters at ((n / 2) x (-150 for three, else -75) + 568 + 150 i, 220).
engine::Vec2 entryPoint(int count, int index);

struct IconPlan {
    int booster = 0;
    engine::Vec2 entry;
    float wait = 0;     // before the icon pops in
    int mark = -1;      // index into the mark boosters, -1 for a booster without a mark
    int markSlot = -1;  // which of the three mark positions that mark takes
};

// One plan per enabled booster, in the enabled order. Marks take the mark
// positions in the order their first icon comes; a booster listed again flies
// to the mark it already has, so no mark ever asks for a fourth position.
std::vector<IconPlan> planEntry(const std::vector<int>& enabled,
                                const std::array<int, 3>& markBoosters);

// From the start of the animation to the goal popup.
inline float goalPopupDelay(int count) {
    return kFirstIconWait + kIconStagger * float(count) + kGoalPopupTail;
}

// The icon's flight to its mark. The second control point bends the curve
// sideways by a random 100-120 (just 100 when the previous icon started close
// to the mark) and up or down by a random -50..50.
engine::BezierConfig flightPath(const engine::Vec2& from, const engine::Vec2& mark,
                                const engine::Vec2& previousStart);

}  // namespace booster_entry
