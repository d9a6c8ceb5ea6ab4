#pragma once

#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

// A station's look that follows its cook time: each step's length is a
// fraction of that time, so a faster upgrade, a lesson or instant cooking
// shrink the whole look with it and it always ends with the cooking.
struct TimelineStep {
    enum class Kind { Wait, Show, Hide, MoveTo, RotateTo, ScaleTo, MoveAndTurn };
    Kind kind = Kind::Wait;
    float fraction = 0;  // of the cook time (Show, Hide: instant)
    engine::Vec2 to{};   // MoveTo, MoveAndTurn: the position
    float value = 0;     // RotateTo: degrees; ScaleTo: the scale; MoveAndTurn: degrees
};

// The steps as one sequence for a cook of `cookSeconds`; the steps in a
// group run together (a move and a turn at once).
engine::FiniteTimeAction* timelineAction(const std::vector<TimelineStep>& steps, float cookSeconds);
engine::FiniteTimeAction* timelineTogether(const std::vector<std::vector<TimelineStep>>& groups,
                                           float cookSeconds);
