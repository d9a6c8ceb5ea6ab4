/*
 * Computes where a tutorial's message box and tapping hand go, from the target's position alone
 * and with no state kept between calls.
 */
#include "level/hint_layout.h"

#include <cmath>

namespace hint_layout {

namespace {
constexpr float kScreenWidth = 1136;
constexpr float kSideMargin = 60;
constexpr float kBoxGap = 400;
constexpr float kBelowRise = 90;
constexpr float kLowestBoxY = 200;
constexpr float kLowBoxLift = 100;
}  // namespace

engine::Vec2 messageBoxPosition(const engine::Vec2& hole, const engine::Rect& holeBox,
                                float boxWidth, float aboveDrop) {
    const bool upper = hole.y > 300;
    const bool right = hole.x > 568;
    const float half = boxWidth / 2;
    engine::Vec2 box;
    box.y = upper ? holeBox.getMinY() - aboveDrop : holeBox.getMaxY() + kBelowRise;
    if (right) {
        // The box goes to the left of the hole and must not leave the screen.
        box.x = holeBox.getMinX() - kBoxGap;
        // For a box 500 wide and a hole whose left edge is at 600, x starts at 200; 200 - 250 - 60
        // is negative, so x becomes 310 and the box's left edge sits at 60.
        if (box.x - half - kSideMargin < 0) box.x = half + kSideMargin;
    } else {
        box.x = holeBox.getMaxX() + kBoxGap;
        if (box.x + half + kSideMargin > kScreenWidth) box.x = kScreenWidth - (half + kSideMargin);
    }
    if (box.y < kLowestBoxY) box.y += kLowBoxLift;
    return box;
}

HandPose handPose(const engine::Vec2& target, float ipadAdjust) {
    HandPose pose;
    pose.position = target;
    if (target.x > 1036) pose.rotation = 180;
    if (target.y < 100 - ipadAdjust) {
        // Near the bottom edge a smaller hand, lifted so it stays on screen.
        pose.scale = 0.5f;
        pose.position = {target.x, target.y + 20};
    }
    // Must come after the 180 test, since the top right corner passes both and the later value
    // wins.
    if (target.x > 1036 && target.y > 520) pose.rotation = 90;

    const engine::Vec2 p = pose.position;
    const float r = pose.rotation;
    // Target (1100, 50) with ipadAdjust 0 is lifted to (1100, 70) at scale 0.5 and turned 180, so
    // it presses at (1110, 80) and rests at (1100, 70).
    if (std::fabs(r) >= 180) {
        pose.press = {p.x + 10, p.y + 10};
        pose.rest = p;
    } else if (r == 90) {
        pose.press = {p.x, p.y + 10};
        pose.rest = {p.x + 10, p.y};
    } else if (r == -90) {
        pose.press = {p.x + 10, p.y - 10};
        pose.rest = p;
    } else {
        pose.press = {p.x - 10, p.y - 10};
        pose.rest = p;
    }
    return pose;
}

}  // namespace hint_layout
