/*
 * Moves a node along a jump arc, a Bezier curve or a cardinal spline. PathAction notes the start
 * position and asks the subclass for the end point once per start, then each update sets the node
 * to positionAt(t). The subclasses rely on start_ and end_ being set by then. In By mode the given
 * points are offsets from the start position, in To mode they are absolute.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/node.h"

namespace engine {

void PathAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = target->getPosition();
    // Must follow the line above, because in By mode the end is worked out from start_.
    end_ = endPosition();
}

void PathAction::update(float t) {
    // At t 1 the stored end is used, so rounding in the curve cannot leave the node slightly off.
    if (target_) target_->setPosition(t == 1.0f ? end_ : positionAt(t));
}

// --- Jump --------------------------------------------------------------------------

template <TweenMode Mode>
Jump<Mode>* Jump<Mode>::create(float duration, const Vec2& point, float height, int jumps) {
    return makeAutoreleased<Jump>(duration, point, height, jumps);
}

template <TweenMode Mode>
bool Jump<Mode>::init(float duration, const Vec2& point, float height, int jumps) {
    if (jumps < 0) {
        log("Jump: negative jump count %d", jumps);
        return false;
    }
    point_ = point;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

template <TweenMode Mode>
Vec2 Jump<Mode>::endPosition() const {
    return Mode == TweenMode::By ? start_ + point_ : point_;
}

template <TweenMode Mode>
Vec2 Jump<Mode>::positionAt(float t) const {
    // Progress inside the current jump. With 2 jumps and t 0.75 the product is 1.5 and phase is
    // 0.5, the top of the second jump, where the lift is height_ * 4 * 0.5 * 0.5 = height_. With 0
    // jumps phase stays 0 and the path is a straight line.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = height_ * 4 * phase * (1 - phase);
    return start_ + (end_ - start_) * t + Vec2(0, lift);
}

template <TweenMode Mode>
Jump<Mode>* Jump<Mode>::clone() const {
    return create(duration_, point_, height_, jumps_);
}

template <TweenMode Mode>
Jump<Mode>* Jump<Mode>::reverse() const {
    if constexpr (Mode == TweenMode::By) {
        return create(duration_, -point_, height_, jumps_);
    } else {
        // A To action does not know where it will start from, so there is no way back to build.
        // Sequence and Spawn turn this null into a null of their own.
        return nullptr;
    }
}

// The template bodies are in a source file, so both modes are instantiated here for other files to
// link against.
template class Jump<TweenMode::By>;
template class Jump<TweenMode::To>;

// --- Bezier ------------------------------------------------------------------------

template <TweenMode Mode>
Bezier<Mode>* Bezier<Mode>::create(float duration, const BezierConfig& config) {
    return makeAutoreleased<Bezier>(duration, config);
}

template <TweenMode Mode>
bool Bezier<Mode>::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

template <TweenMode Mode>
Vec2 Bezier<Mode>::endPosition() const {
    return Mode == TweenMode::By ? start_ + config_.endPosition : config_.endPosition;
}

template <TweenMode Mode>
Vec2 Bezier<Mode>::positionAt(float t) const {
    // Only the control points need the base; start_ and end_ are already absolute.
    const Vec2 base = Mode == TweenMode::By ? start_ : Vec2{};
    const Vec2 c1 = base + config_.controlPoint_1;
    const Vec2 c2 = base + config_.controlPoint_2;
    const float u = 1 - t;
    return start_ * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end_ * (t * t * t);
}

template <TweenMode Mode>
Bezier<Mode>* Bezier<Mode>::clone() const {
    return create(duration_, config_);
}

template <TweenMode Mode>
Bezier<Mode>* Bezier<Mode>::reverse() const {
    if constexpr (Mode == TweenMode::By) {
        const Vec2 e = config_.endPosition;
        // Seen from the old end e, the controls swap places and shift by -e. Controls (1, 2) and
        // (3, 2) with end (4, 0) become (-1, 2) and (-3, 2) with end (-4, 0).
        return create(duration_, {config_.controlPoint_2 - e, config_.controlPoint_1 - e, -e});
    } else {
        return nullptr;
    }
}

template class Bezier<TweenMode::By>;
template class Bezier<TweenMode::To>;

// --- CardinalSpline ------------------------------------------------------------------

template <TweenMode Mode>
CardinalSpline<Mode>* CardinalSpline<Mode>::create(float duration, const std::vector<Vec2>& points,
                                                   float tension) {
    return makeAutoreleased<CardinalSpline>(duration, points, tension);
}

template <TweenMode Mode>
bool CardinalSpline<Mode>::init(float duration, const std::vector<Vec2>& points, float tension) {
    // Later code calls points_.back() and indexes from 0, so the list must hold at least one
    // point.
    if (points.empty()) {
        log("CardinalSpline: no points");
        return false;
    }
    points_ = points;
    tension_ = tension;
    return initWithDuration(duration);
}

template <TweenMode Mode>
Vec2 CardinalSpline<Mode>::endPosition() const {
    return Mode == TweenMode::By ? start_ + points_.back() : points_.back();
}

// The curve passes through the points and begins at the first of them, not at start_.
template <TweenMode Mode>
Vec2 CardinalSpline<Mode>::positionAt(float t) const {
    const Vec2 base = Mode == TweenMode::By ? start_ : Vec2{};
    const int last = static_cast<int>(points_.size()) - 1;
    // One point has no segment to interpolate, and the segment index below would become -1.
    if (last == 0) return base + points_[0];
    // Past either end the outermost point is repeated, which gives the first and last segments the
    // neighbour they need.
    auto at = [&](int i) {
        return base + points_[static_cast<std::size_t>(std::clamp(i, 0, last))];
    };
    const float along = std::max(0.0f, t) * static_cast<float>(last);
    // With 5 points and t 0.6, along is 2.4, so seg is 2 and u is 0.4. The min keeps the last
    // segment in use when t reaches or passes 1.
    const int seg = std::min(static_cast<int>(along), last - 1);
    const float u = along - static_cast<float>(seg);
    // Hermite form of the cardinal spline through p1 and p2.
    const float s = (1 - tension_) / 2;
    const float u2 = u * u, u3 = u2 * u;
    // At u 0 only b1 is 1 and at u 1 only b2 is, so neighbouring segments meet exactly in their
    // shared point.
    const float b0 = -s * u3 + 2 * s * u2 - s * u;
    const float b1 = (2 - s) * u3 + (s - 3) * u2 + 1;
    const float b2 = (s - 2) * u3 + (3 - 2 * s) * u2 + s * u;
    const float b3 = s * u3 - s * u2;
    return at(seg - 1) * b0 + at(seg) * b1 + at(seg + 1) * b2 + at(seg + 2) * b3;
}

template <TweenMode Mode>
CardinalSpline<Mode>* CardinalSpline<Mode>::clone() const {
    return create(duration_, points_, tension_);
}

template <TweenMode Mode>
CardinalSpline<Mode>* CardinalSpline<Mode>::reverse() const {
    std::vector<Vec2> back(points_.rbegin(), points_.rend());
    if constexpr (Mode == TweenMode::By) {
        const Vec2 end = points_.back();
        // The way back starts at the old last point, so offsets are counted from there. (0, 0),
        // (2, 1), (5, 0) becomes (0, 0), (-3, 1), (-5, 0).
        for (Vec2& p : back) p -= end;
    }
    return create(duration_, back, tension_);
}

template class CardinalSpline<TweenMode::By>;
template class CardinalSpline<TweenMode::To>;

}  // namespace engine
