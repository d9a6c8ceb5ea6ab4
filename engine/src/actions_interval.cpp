/*
 * Interval actions that wait, change the pace of another action, play it backwards or blink a
 * node. Speed and ReverseTime wrap an inner action and pass start and stop on to it; Speed scales
 * the time step, while ReverseTime mirrors the progress. Blink works on the node itself and puts
 * back the visibility it found at the start.
 */
#include "engine/actions_interval.h"

#include <cmath>

#include "engine/log.h"
#include "engine/node.h"

namespace engine {

// --- DelayTime -----------------------------------------------------------------

DelayTime* DelayTime::create(float duration) { return makeAutoreleased<DelayTime>(duration); }
DelayTime* DelayTime::clone() const { return create(duration_); }
DelayTime* DelayTime::reverse() const { return create(duration_); }

// --- Speed ---------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
    return makeAutoreleased<Speed>(action, speed);
}

bool Speed::init(ActionInterval* action, float speed) {
    // Written as !(speed >= 0) so that NaN is refused as well as negatives. Zero is allowed and
    // holds the inner action still.
    if (!action || !(speed >= 0) || !std::isfinite(speed)) {
        log("Speed: %s", action ? "bad speed" : "null action");
        return false;
    }
    inner_ = action;
    speed_ = speed;
    return true;
}

// Speed has no duration of its own, so the inner action decides when it is over.
bool Speed::isDone() const { return inner_->isDone(); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

// At speed 2 a frame of 0.1 moves the inner action by 0.2, so it ends in half the time.
void Speed::step(float dt) { inner_->step(dt * speed_); }

Speed* Speed::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy, speed_) : nullptr;
}

Speed* Speed::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back, speed_) : nullptr;
}

// --- ReverseTime -----------------------------------------------------------------

ReverseTime* ReverseTime::create(ActionInterval* action) {
    return makeAutoreleased<ReverseTime>(action);
}

bool ReverseTime::init(ActionInterval* action) {
    if (!action) {
        log("ReverseTime: null action");
        return false;
    }
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ReverseTime::update(float t) { inner_->update(1 - t); }

void ReverseTime::stop() {
    inner_->stop();
    ActionInterval::stop();
}

ReverseTime* ReverseTime::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

// Reversing twice gives the original, so a plain copy of the inner action is enough.
ActionInterval* ReverseTime::reverse() const { return inner_->clone(); }

// --- Blink -------------------------------------------------------------------------

Blink* Blink::create(float duration, int times) { return makeAutoreleased<Blink>(duration, times); }

bool Blink::init(float duration, int times) {
    if (times < 0) {
        log("Blink: negative count %d", times);
        return false;
    }
    times_ = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    // A count of 0 must leave here, before the division by times_.
    if (t == 1.0f || times_ == 0) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each slice is one blink, hidden in its first half and visible in its second. With times_ 2 a
    // slice is 0.5: t 0.2 hides the node and t 0.3 shows it.
    const float slice = 1.0f / static_cast<float>(times_);
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Without this, a blink cut short in a hidden half would leave the node hidden.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return create(duration_, times_); }
Blink* Blink::reverse() const { return create(duration_, times_); }

}  // namespace engine
