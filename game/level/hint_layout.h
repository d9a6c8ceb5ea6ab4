#pragma once

#include "engine/geometry.h"

// Where the tutorial overlay puts its message box, hand and "tap" label
// around a hole. Kept apart from the overlay so the rules can be checked
// without building one. All points are in the overlay's space.
namespace hint_layout {

// The message box beside a hole at `hole` with bounding box `holeBox`, for a
// box `boxWidth` wide. `aboveDrop` is how far below the hole's bottom the box
// sits when the hole is in the upper half (135 for the first hole, 90 for the
// second). The box stays 60 clear of the screen's sides and above y 200.
engine::Vec2 messageBoxPosition(const engine::Vec2& hole, const engine::Rect& holeBox,
                                float boxWidth, float aboveDrop);

// True when the chef and the text face a hole to the right of the box.
inline bool holeOnRight(const engine::Vec2& hole) { return hole.x > 568; }

// The tapping hand's pose at a target, and the two ends of its press.
struct HandPose {
    float rotation = 0;
    float scale = 0.6f;
    engine::Vec2 position;
    engine::Vec2 press;  // where it moves while pressing
    engine::Vec2 rest;   // where it comes back to
};
HandPose handPose(const engine::Vec2& target, float ipadAdjust);

// The "Tap anywhere to continue" line goes to the top when the target is low.
inline float tapLabelY(const engine::Vec2& target) { return target.y < 320 ? 590.0f : 120.0f; }

}  // namespace hint_layout
