/*
 * Wraps an interval action and bends its progress: update() passes t through the chosen curve and
 * hands the result to the inner action, which otherwise starts, stops and lasts as the wrapper
 * does.
 */
#include "engine/actions_ease.h"

#include "engine/log.h"

namespace engine {

EaseAction* EaseAction::create(ease::Curve curve, ActionInterval* action) {
    return create(curve, action, ease::info(curve).defaultParam);
}

EaseAction* EaseAction::create(ease::Curve curve, ActionInterval* action, float param) {
    return makeAutoreleased<EaseAction>(curve, action, param);
}

// The duration is copied from the inner action once, here.
bool EaseAction::init(ease::Curve curve, ActionInterval* action, float param) {
    if (!action) {
        log("Ease %s: null action", ease::info(curve).name);
        return false;
    }
    curve_ = curve;
    param_ = param;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::update(float t) { inner_->update(ease::apply(curve_, t, param_)); }

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

EaseAction* EaseAction::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(curve_, copy, param_) : nullptr;
}

// Reversing the action also needs the curve's counterpart from the info table; the parameter is
// kept. Null if the inner action has no reverse.
EaseAction* EaseAction::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(ease::info(curve_).reverse, back, param_) : nullptr;
}

}  // namespace engine
