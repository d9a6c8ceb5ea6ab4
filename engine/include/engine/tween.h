#pragma once

#include <utility>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

// How a tween finds its end value: To a given value, By an amount from the
// value read at start, or FromTo between two given values.
enum class TweenMode { To, By, FromTo };

// Values a tween can blend. Overload for a new value type next to its adapter.
inline float tweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 tweenLerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }

// One timed action for every animatable property. A property adapter says
//   using Value = ...;                        the animated value
//   static Value make(args...);               the create() arguments as a Value
//   static Value read(const Node&);           the start value, read at start
//   static void write(Node&, const Value&);   sets an in-between value
//   static Value by(const Value& from, const Value& amount);    By end value
//   static bool invert(const Value& amount, Value& out);        By reverse
// and optionally
//   static Value path(const Value& from, const Value& to);      where a To
//       tween heads (the rotation goes the short way round)
// The last step writes the end value itself, never a blend, so sequences end
// exactly where they should. Blends beyond [0, 1] (overshooting easings)
// extrapolate.
//
// reverse(): By goes back by the same amount; FromTo swaps its ends; a To
// tween has no reverse (its start is only known once it runs) and gives null.
template <class Property, TweenMode Mode>
class Tween : public ActionInterval {
public:
    using Value = typename Property::Value;

    template <class... Args>
    requires(Mode != TweenMode::FromTo) static Tween* create(float duration, Args&&... args) {
        return makeAutoreleased<Tween>(duration, Property::make(std::forward<Args>(args)...));
    }
    static Tween* create(float duration, const Value& from,
                         const Value& to) requires(Mode == TweenMode::FromTo) {
        return makeAutoreleased<Tween>(duration, to, from);
    }

    bool init(float duration, const Value& param) {
        if (!initWithDuration(duration)) return false;
        param_ = param;
        return true;
    }
    bool init(float duration, const Value& param, const Value& from) {
        fixedFrom_ = from;
        return init(duration, param);
    }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        if (!target) return;
        if constexpr (Mode == TweenMode::FromTo) {
            from_ = fixedFrom_;
        } else {
            from_ = Property::read(*target);
        }
        if constexpr (Mode == TweenMode::By) {
            end_ = path_ = Property::by(from_, param_);
        } else {
            end_ = param_;
            if constexpr (requires { Property::path(from_, param_); }) {
                path_ = Property::path(from_, param_);
            } else {
                path_ = param_;
            }
        }
    }

    void update(float t) override {
        if (target_) Property::write(*target_, t == 1.0f ? end_ : tweenLerp(from_, path_, t));
    }

    Tween* clone() const override {
        if constexpr (Mode == TweenMode::FromTo) {
            return makeAutoreleased<Tween>(duration_, param_, fixedFrom_);
        } else {
            return makeAutoreleased<Tween>(duration_, param_);
        }
    }

    Tween* reverse() const override {
        if constexpr (Mode == TweenMode::By) {
            Value back{};
            if (Property::invert(param_, back)) return makeAutoreleased<Tween>(duration_, back);
            return nullptr;
        } else if constexpr (Mode == TweenMode::FromTo) {
            return makeAutoreleased<Tween>(duration_, fixedFrom_, param_);
        } else {
            return nullptr;
        }
    }

    // The create() argument: the end value (To, FromTo) or the amount (By).
    const Value& getParam() const { return param_; }
    // A position tween moves its target, a scale tween scales it
    // (Property::kChanges); every tween changes how its target is seen.
    bool changesTarget(TargetChange what) const override {
        if (what == TargetChange::Look) return true;
        if constexpr (requires { Property::kChanges; }) {
            return what == Property::kChanges;
        } else {
            return false;
        }
    }

protected:
    Value param_{};
    Value fixedFrom_{};
    Value from_{};
    Value path_{};
    Value end_{};
};

}  // namespace engine
