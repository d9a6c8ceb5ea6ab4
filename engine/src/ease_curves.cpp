/*
 * Maps progress t in 0..1 to an eased value, with curves that run from 0 to 1. The kCurves table
 * ties an enum value to a name, a function taking t and a parameter, a default parameter and a
 * partner curve; info looks up a row, and both apply overloads call through it. Curves without a
 * parameter are wrapped by ignoringParam so that one function type fits the whole table.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions_ease.h"

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// The clamp keeps sqrt from returning NaN when rounding, or a t outside 0..1, pushes x * x above
// 1. An x of 0.6 gives 0.8.
float rootOfRest(float x) { return std::sqrt(std::max(0.0f, 1 - x * x)); }

// Adapts a curve without a parameter to the table's signature.
template <float (*F)(float)>
float ignoringParam(float t, float) {
    return F(t);
}

// Enum order; one row per curve.
constexpr CurveInfo kCurves[] = {
    {Curve::Linear, "Linear", ignoringParam<linear>, 0, Curve::Linear},
    {Curve::In, "In", easeIn, 2, Curve::Out},
    {Curve::Out, "Out", easeOut, 2, Curve::In},
    {Curve::InOut, "InOut", easeInOut, 2, Curve::InOut},
    {Curve::SineIn, "SineIn", ignoringParam<sineIn>, 0, Curve::SineOut},
    {Curve::SineOut, "SineOut", ignoringParam<sineOut>, 0, Curve::SineIn},
    {Curve::SineInOut, "SineInOut", ignoringParam<sineInOut>, 0, Curve::SineInOut},
    {Curve::ExponentialIn, "ExponentialIn", ignoringParam<exponentialIn>, 0, Curve::ExponentialOut},
    {Curve::ExponentialOut, "ExponentialOut", ignoringParam<exponentialOut>, 0,
     Curve::ExponentialIn},
    {Curve::ExponentialInOut, "ExponentialInOut", ignoringParam<exponentialInOut>, 0,
     Curve::ExponentialInOut},
    {Curve::BackIn, "BackIn", ignoringParam<backIn>, 0, Curve::BackOut},
    {Curve::BackOut, "BackOut", ignoringParam<backOut>, 0, Curve::BackIn},
    {Curve::BackInOut, "BackInOut", ignoringParam<backInOut>, 0, Curve::BackInOut},
    {Curve::ElasticIn, "ElasticIn", elasticIn, 0.3f, Curve::ElasticOut},
    {Curve::ElasticOut, "ElasticOut", elasticOut, 0.3f, Curve::ElasticIn},
    {Curve::ElasticInOut, "ElasticInOut", elasticInOut, 0.3f, Curve::ElasticInOut},
    {Curve::BounceIn, "BounceIn", ignoringParam<bounceIn>, 0, Curve::BounceOut},
    {Curve::BounceOut, "BounceOut", ignoringParam<bounceOut>, 0, Curve::BounceIn},
    {Curve::BounceInOut, "BounceInOut", ignoringParam<bounceInOut>, 0, Curve::BounceInOut},
    {Curve::CircleIn, "CircleIn", ignoringParam<circleIn>, 0, Curve::CircleOut},
    {Curve::CircleOut, "CircleOut", ignoringParam<circleOut>, 0, Curve::CircleIn},
    {Curve::CircleInOut, "CircleInOut", ignoringParam<circleInOut>, 0, Curve::CircleInOut},
};

}  // namespace

float linear(float t) { return t; }

float easeIn(float t, float rate) { return std::pow(t, rate); }
float easeOut(float t, float rate) { return std::pow(t, 1 / rate); }
float easeInOut(float t, float rate) {
    // Doubling t splits the curve into two mirrored halves that meet at 0.5: with rate 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1 - 0.5f * std::pow(2 - t, rate);
}

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

// The formula alone would give 2^-10, about 0.001, at t = 0, so the endpoint is a case of its own.
// exponentialOut has the same gap at t = 1.
float exponentialIn(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
float exponentialOut(float t) { return t == 1 ? 1 : 1 - std::exp2(-10 * t); }
float exponentialInOut(float t) {
    if (t == 0 || t == 1) return t;
    t = 2 * t - 1;
    return t < 0 ? 0.5f * std::exp2(10 * t) : 0.5f * (2 - std::exp2(-10 * t));
}

// Dips below zero before it rises: t = 0.5 gives about -0.088. Users of the back curves must
// accept values outside 0..1.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float backOut(float t) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
float backInOut(float t) {
    constexpr float s = kBackInOutOvershoot;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float elasticIn(float t, float period) {
    if (t == 0 || t == 1) return t;
    t -= 1;
    // The quarter-period shift makes the sine -1 when the shifted t is 0, so the swing closes in
    // on 1 at the end. The period is a divisor and must not be 0.
    return -std::exp2(10 * t) * std::sin((t - period / 4) * 2 * kPi / period);
}
float elasticOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}
float elasticInOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    t = 2 * t - 1;
    const float wave = std::sin((t - period / 4) * 2 * kPi / period);
    return t < 0 ? -0.5f * std::exp2(10 * t) * wave : 0.5f * std::exp2(-10 * t) * wave + 1;
}

float bounceOut(float t) {
    // k is d squared, so the first parabola reaches 1 at t = 1 / d, and the added constants make
    // the later ones meet at 1 too. For example, t = 0.5 falls in the second piece and gives
    // 0.015625 + 0.75 = 0.765625.
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float bounceIn(float t) { return 1 - bounceOut(1 - t); }
float bounceInOut(float t) {
    return t < 0.5f ? 0.5f * bounceIn(2 * t) : 0.5f * bounceOut(2 * t - 1) + 0.5f;
}

float circleIn(float t) { return 1 - rootOfRest(t); }
float circleOut(float t) { return rootOfRest(t - 1); }
float circleInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * (1 - rootOfRest(t));
    return 0.5f * (rootOfRest(t - 2) + 1);
}

std::span<const CurveInfo> curves() { return kCurves; }

const CurveInfo& info(Curve curve) {
    // Rows are found by position, so kCurves must stay in enum order. A value beyond the table
    // gets the Linear row, and so does a negative one, which wraps to a huge index.
    const auto i = static_cast<std::size_t>(curve);
    return i < std::size(kCurves) ? kCurves[i] : kCurves[0];
}

float apply(Curve curve, float t, float param) {
    // Returning the ends untouched makes an animation start and finish exactly, whatever the
    // parameter or rounding would do.
    if (t == 0 || t == 1) return t;
    return info(curve).fn(t, param);
}

float apply(Curve curve, float t) { return apply(curve, t, info(curve).defaultParam); }

}  // namespace engine::ease
