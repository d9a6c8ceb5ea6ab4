#pragma once

#include <span>

#include "engine/action.h"
#include "engine/ref.h"

namespace engine {

namespace ease {

// Every easing curve, in table order.
enum class Curve {
    Linear,
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    CircleIn,
    CircleOut,
    CircleInOut,
};

// The plain curves: progress t in [0, 1] to eased progress. Back and elastic
// curves leave [0, 1] on the way. easeIn is t^rate and easeOut t^(1/rate);
// every other Out curve is its In curve mirrored.
float linear(float t);
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float circleIn(float t);
float circleOut(float t);
float circleInOut(float t);

// One row per curve. `param` is the rate (In/Out/InOut) or the period
// (elastic); other curves ignore it.
struct CurveInfo {
    Curve curve;
    const char* name;
    float (*fn)(float t, float param);
    float defaultParam;
    Curve reverse;  // the curve of the reversed action (In <-> Out)
};

std::span<const CurveInfo> curves();
const CurveInfo& info(Curve curve);
// The curve at t, with f(0) = 0 and f(1) = 1 exactly.
float apply(Curve curve, float t, float param);
float apply(Curve curve, float t);

}  // namespace ease

// Plays an interval action with eased progress. The wrapped action still gets
// update(1) as its last update, so it ends exactly on its end value.
class EaseAction : public ActionInterval {
public:
    static EaseAction* create(ease::Curve curve, ActionInterval* action);
    static EaseAction* create(ease::Curve curve, ActionInterval* action, float param);
    bool init(ease::Curve curve, ActionInterval* action, float param);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    EaseAction* clone() const override;
    // The reversed action with the reverse curve (ease-in becomes ease-out).
    EaseAction* reverse() const override;
    bool changesTarget(TargetChange what) const override {
        return inner_ && inner_->changesTarget(what);
    }

    NestedLoop nestedLoop() const override {
        return inner_ ? loopInStep("EaseAction", *inner_) : NestedLoop{};
    }

    ease::Curve getCurve() const { return curve_; }
    float getParam() const { return param_; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    ease::Curve curve_ = ease::Curve::Linear;
    float param_ = 0;
    RefPtr<ActionInterval> inner_;
};

// EaseBackOut::create(action), EaseIn::create(action, rate),
// EaseElasticOut::create(action, period) ...: one class per curve by name only.
template <ease::Curve C>
class EaseWith : public EaseAction {
public:
    static EaseWith* create(ActionInterval* action) {
        return create(action, ease::info(C).defaultParam);
    }
    static EaseWith* create(ActionInterval* action, float param) {
        return makeAutoreleased<EaseWith>(C, action, param);
    }
    EaseWith* clone() const override {
        ActionInterval* copy = inner_->clone();
        return copy ? create(copy, param_) : nullptr;
    }
};

using EaseIn = EaseWith<ease::Curve::In>;
using EaseOut = EaseWith<ease::Curve::Out>;
using EaseInOut = EaseWith<ease::Curve::InOut>;
using EaseSineIn = EaseWith<ease::Curve::SineIn>;
using EaseSineOut = EaseWith<ease::Curve::SineOut>;
using EaseSineInOut = EaseWith<ease::Curve::SineInOut>;
using EaseExponentialIn = EaseWith<ease::Curve::ExponentialIn>;
using EaseExponentialOut = EaseWith<ease::Curve::ExponentialOut>;
using EaseExponentialInOut = EaseWith<ease::Curve::ExponentialInOut>;
using EaseBackIn = EaseWith<ease::Curve::BackIn>;
using EaseBackOut = EaseWith<ease::Curve::BackOut>;
using EaseBackInOut = EaseWith<ease::Curve::BackInOut>;
using EaseElasticIn = EaseWith<ease::Curve::ElasticIn>;
using EaseElasticOut = EaseWith<ease::Curve::ElasticOut>;
using EaseElasticInOut = EaseWith<ease::Curve::ElasticInOut>;
using EaseBounceIn = EaseWith<ease::Curve::BounceIn>;
using EaseBounceOut = EaseWith<ease::Curve::BounceOut>;
using EaseBounceInOut = EaseWith<ease::Curve::BounceInOut>;
using EaseCircleActionIn = EaseWith<ease::Curve::CircleIn>;
using EaseCircleActionOut = EaseWith<ease::Curve::CircleOut>;
using EaseCircleActionInOut = EaseWith<ease::Curve::CircleInOut>;

}  // namespace engine
