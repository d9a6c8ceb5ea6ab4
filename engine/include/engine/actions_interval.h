#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/tween.h"

namespace engine {

// --- Property adapters for the tweens (see tween.h) --------------------------

struct PositionProperty {
    using Value = Vec2;
    static constexpr TargetChange kChanges = TargetChange::Position;
    static Value make(const Vec2& p) { return p; }
    static Value make(float x, float y) { return {x, y}; }
    static Value read(const Node& node);
    static void write(Node& node, const Value& v);
    static Value by(const Value& from, const Value& amount) { return from + amount; }
    static bool invert(const Value& amount, Value& out);
};

// (scaleX, scaleY); By multiplies.
struct ScaleProperty {
    using Value = Vec2;
    static constexpr TargetChange kChanges = TargetChange::Scale;
    static Value make(float s) { return {s, s}; }
    static Value make(float sx, float sy) { return {sx, sy}; }
    static Value read(const Node& node);
    static void write(Node& node, const Value& v);
    static Value by(const Value& from, const Value& factor);
    // No reverse for a factor of 0.
    static bool invert(const Value& factor, Value& out);
};

// Degrees; a To rotation takes the short way round (350 to 10 turns +20) and
// ends on the given angle itself.
struct RotationProperty {
    using Value = float;
    static Value make(float degrees) { return degrees; }
    static Value read(const Node& node);
    static void write(Node& node, const Value& v);
    static Value by(const Value& from, const Value& amount) { return from + amount; }
    static bool invert(const Value& amount, Value& out);
    static Value path(const Value& from, const Value& to);
};

// 0-255, blended as a float and rounded when written.
struct Rotation3DProperty {
    using Value = Vec3;
    static Value make(const Vec3& degrees) { return degrees; }
    static Value read(const Node& node);
    static void write(Node& node, const Value& v);
    static Value by(const Value& from, const Value& d) {
        return {from.x + d.x, from.y + d.y, from.z + d.z};
    }
    static bool invert(const Value& d, Value& out);
};
inline Vec3 tweenLerp(const Vec3& a, const Vec3& c, float t) {
    return {a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t, a.z + (c.z - a.z) * t};
}

struct OpacityProperty {
    using Value = float;
    static Value make(float opacity) { return opacity; }
    static Value read(const Node& node);
    static void write(Node& node, const Value& v);
    static Value by(const Value& from, const Value& amount) { return from + amount; }
    static bool invert(const Value& amount, Value& out);
};

// A colour blended per channel; written rounded and clamped to 0-255.
struct TintValue {
    float r = 0, g = 0, b = 0;
};
inline TintValue tweenLerp(const TintValue& a, const TintValue& c, float t) {
    return {a.r + (c.r - a.r) * t, a.g + (c.g - a.g) * t, a.b + (c.b - a.b) * t};
}

struct ColorProperty {
    using Value = TintValue;
    static Value make(const Color3B& c) { return {float(c.r), float(c.g), float(c.b)}; }
    static Value make(float r, float g, float b) { return {r, g, b}; }
    static Value read(const Node& node);
    static void write(Node& node, const Value& v);
    static Value by(const Value& from, const Value& d) {
        return {from.r + d.r, from.g + d.g, from.b + d.b};
    }
    static bool invert(const Value& d, Value& out);
};

// MoveTo::create(d, Vec2) or (d, x, y); MoveBy likewise with an offset.
using MoveTo = Tween<PositionProperty, TweenMode::To>;
using MoveBy = Tween<PositionProperty, TweenMode::By>;
// ScaleTo::create(d, s) or (d, sx, sy); ScaleBy multiplies the start scale.
using ScaleTo = Tween<ScaleProperty, TweenMode::To>;
using ScaleBy = Tween<ScaleProperty, TweenMode::By>;
using RotateTo = Tween<RotationProperty, TweenMode::To>;
using RotateBy = Tween<RotationProperty, TweenMode::By>;
// RotateTo3D::create(d, Vec3(x, y, z)): a turn about the three axes.
using RotateTo3D = Tween<Rotation3DProperty, TweenMode::To>;
using RotateBy3D = Tween<Rotation3DProperty, TweenMode::By>;
using FadeTo = Tween<OpacityProperty, TweenMode::To>;
// TintTo::create(d, Color3B) or (d, r, g, b); TintBy takes channel offsets.
using TintTo = Tween<ColorProperty, TweenMode::To>;
using TintBy = Tween<ColorProperty, TweenMode::By>;

// Fades to 255; its reverse is a FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// Fades to 0; its reverse is a FadeIn.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

// --- Waiting and composition -----------------------------------------------

// Does nothing for its duration. A negative duration ends in one step, like 0.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

template <class... A>
concept FiniteActionPointers = (sizeof...(A) > 0) &&
                               (std::convertible_to<A, FiniteTimeAction*> && ...);

// Runs its steps one after another. Each step starts when the one before it
// ends, inside the same frame, with the time left over; a step of duration 0
// runs exactly at the end of the step before it. Every step gets update(1)
// exactly once, then stop(). Time runs forward only: an easing that
// overshoots around a whole sequence ends its steps early.
class Sequence : public ActionInterval {
public:
    // Trailing nulls are ignored (the habit of null-terminated lists); a null
    // anywhere else, or no step at all, gives null.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... A>
    requires FiniteActionPointers<A...>
    static Sequence* create(A... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create({first, second});
    }

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    // The reversed steps in reverse order; null if a step has no reverse.
    Sequence* reverse() const override;
    // The step under way or a later one changes that of the target.
    bool changesTarget(TargetChange what) const override;
    NestedLoop nestedLoop() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> steps_;
    std::vector<float> ends_;  // end time of each step
    std::size_t index_ = 0;
    bool stepStarted_ = false;
};

// Runs its actions together; lasts as long as the longest. Each ends (update(1),
// stop()) at its own duration.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... A>
    requires FiniteActionPointers<A...>
    static Spawn* create(A... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create({first, second});
    }

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;
    bool changesTarget(TargetChange what) const override;
    NestedLoop nestedLoop() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> ended_;
};

// Runs its action `times` times in a row (0 times: nothing, in one step). Each
// run restarts the action on the target (a MoveBy moves on from where the last
// run ended) with the time left over from the run before.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    bool changesTarget(TargetChange what) const override {
        return inner_ && inner_->changesTarget(what);
    }
    NestedLoop nestedLoop() const override {
        return inner_ ? loopInStep("Repeat", *inner_) : NestedLoop{};
    }
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned count_ = 0;
    bool innerStarted_ = false;
};

// Runs its action over and over until stopped, carrying the left-over time
// into the next run. An action of duration 0 runs once per frame. Never done;
// run it on a node directly: as a step of a Sequence, Spawn or any other
// container it would last no time and run as nothing, so the action manager
// refuses such a container (a log line names the node). To start one late,
// repeatForeverAfter.
//
// It keeps the pose it found its target in when it began (getRestPose), and
// what the actions its steps start on its target change (Action::getLoop):
// a loop whose callback runs a move moves its target too.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float) override {}
    void stop() override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool changesTarget(TargetChange what) const override {
        return (inner_ && inner_->changesTarget(what)) || (starts_ & bit(what)) != 0;
    }
    RepeatForever* getLoop() const override { return const_cast<RepeatForever*>(this); }
    NestedLoop nestedLoop() const override {
        return inner_ ? loopInStep("RepeatForever", *inner_) : NestedLoop{};
    }
    ActionInterval* getInnerAction() const { return inner_.get(); }
    const Pose& getRestPose() const { return rest_; }
    // An action one of its steps started on its target (the action manager
    // tells it).
    void noteStarted(const Action& part);

private:
    static unsigned bit(TargetChange what) { return 1u << unsigned(what); }
    RefPtr<ActionInterval> inner_;
    float cycleTime_ = 0;
    bool innerStarted_ = false;
    Pose rest_{};
    unsigned starts_ = 0;
};

// Waits `delay` seconds, then runs a RepeatForever of `body` on the target
// itself: how an endless loop starts late. Stopped before then, the loop
// never starts; once started it is one more action of the target. Null for a
// null body.
Sequence* repeatForeverAfter(float delay, ActionInterval* body);

// Runs an interval action at `speed` times its pace (0 holds it; below 0 is
// refused). The speed may change while it runs.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    Speed* clone() const override;
    Speed* reverse() const override;
    bool changesTarget(TargetChange what) const override {
        return inner_ && inner_->changesTarget(what);
    }
    RepeatForever* getLoop() const override {
        RepeatForever* inner = inner_ ? inner_->getLoop() : nullptr;
        return inner ? inner : Action::getLoop();
    }
    // It steps its action as the manager would, so a loop right under it
    // runs; only one inside that loop is buried.
    NestedLoop nestedLoop() const override { return inner_ ? inner_->nestedLoop() : NestedLoop{}; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

// Plays an action backwards in time (update(1 - t)). Meant for single tweens
// and curves; a Sequence only runs forward.
class ReverseTime : public ActionInterval {
public:
    static ReverseTime* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ReverseTime* clone() const override;
    // A copy of the action it plays backwards.
    ActionInterval* reverse() const override;
    bool changesTarget(TargetChange what) const override {
        return inner_ && inner_->changesTarget(what);
    }
    NestedLoop nestedLoop() const override {
        return inner_ ? loopInStep("ReverseTime", *inner_) : NestedLoop{};
    }

private:
    RefPtr<ActionInterval> inner_;
};

// Toggles visibility `times` times over its duration and leaves the target as
// visible as it was at the start (also when stopped early).
class Blink : public ActionInterval {
public:
    // Null for a negative count.
    static Blink* create(float duration, int times);
    bool init(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;
    bool changesTarget(TargetChange what) const override { return what == TargetChange::Look; }

private:
    int times_ = 0;
    bool originalVisible_ = true;
};

// --- Moves along curves ------------------------------------------------------

// Moves the target along a curve from its start position; the last step lands
// exactly on the curve's end. By curves are given relative to the start
// position, To curves in the parent's space; the reverse of a To curve that
// depends on the start position is null.
class PathAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    bool changesTarget(TargetChange what) const override {
        return what == TargetChange::Position || what == TargetChange::Look;
    }

protected:
    // Position at progress t; start_ holds the position read at start.
    virtual Vec2 positionAt(float t) const = 0;
    virtual Vec2 endPosition() const = 0;
    Vec2 start_;
    Vec2 end_;
};

// `jumps` arcs of the given height on the way to the point (By: an offset);
// null for a negative count.
template <TweenMode Mode>
class Jump : public PathAction {
public:
    static Jump* create(float duration, const Vec2& point, float height, int jumps);
    bool init(float duration, const Vec2& point, float height, int jumps);
    Jump* clone() const override;
    Jump* reverse() const override;

protected:
    Vec2 positionAt(float t) const override;
    Vec2 endPosition() const override;

private:
    Vec2 point_;
    float height_ = 0;
    int jumps_ = 0;
};
using JumpBy = Jump<TweenMode::By>;
using JumpTo = Jump<TweenMode::To>;

// A cubic Bezier curve from the start position.
struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

template <TweenMode Mode>
class Bezier : public PathAction {
public:
    static Bezier* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    Bezier* clone() const override;
    Bezier* reverse() const override;

protected:
    Vec2 positionAt(float t) const override;
    Vec2 endPosition() const override;

private:
    BezierConfig config_;
};
using BezierBy = Bezier<TweenMode::By>;
using BezierTo = Bezier<TweenMode::To>;

// A cardinal spline through the points (the first is where the move begins:
// the target goes there at once). Tension 0 is the loosest curve, 1 runs
// straight between the points. At least one point.
template <TweenMode Mode>
class CardinalSpline : public PathAction {
public:
    static CardinalSpline* create(float duration, const std::vector<Vec2>& points, float tension);
    bool init(float duration, const std::vector<Vec2>& points, float tension);
    CardinalSpline* clone() const override;
    // The points in the opposite order (By: relative to the end).
    CardinalSpline* reverse() const override;
    const std::vector<Vec2>& getPoints() const { return points_; }

protected:
    Vec2 positionAt(float t) const override;
    Vec2 endPosition() const override;

private:
    std::vector<Vec2> points_;
    float tension_ = 0;
};
using CardinalSplineBy = CardinalSpline<TweenMode::By>;
using CardinalSplineTo = CardinalSpline<TweenMode::To>;

// The Catmull-Rom spline: a cardinal spline of tension 0.5.
struct CatmullRomTo {
    static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points) {
        return CardinalSplineTo::create(duration, points, 0.5f);
    }
};
struct CatmullRomBy {
    static CardinalSplineBy* create(float duration, const std::vector<Vec2>& points) {
        return CardinalSplineBy::create(duration, points, 0.5f);
    }
};

}  // namespace engine
