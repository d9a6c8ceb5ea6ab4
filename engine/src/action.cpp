/*
 * Turns frame time into progress: step() hands update() a fraction that is 1 on the last step.
 * Starting and stopping both change runId_, which step() compares around update(). Starting also
 * resets the done state, so an action can run again.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/actions_interval.h"

namespace engine {

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
    ++runId_;
    originalTarget_ = target_ = target;
}

void Action::stop() {
    ++runId_;
    // originalTarget_ stays set, so ActionManager::removeAction can still look up the entry.
    target_ = nullptr;
}

void Action::update(float) {}

RepeatForever* Action::getLoop() const { return static_cast<RepeatForever*>(loop_.get()); }

NestedLoop Action::loopInStep(const char* holder, const Action& child) {
    if (const auto* loop = dynamic_cast<const RepeatForever*>(&child)) return {holder, loop};
    // A deeper loop keeps the holder reported by the child.
    return child.nestedLoop();
}

bool ActionInterval::initWithDuration(float duration) {
    if (!std::isfinite(duration)) return false;
    duration_ = duration;
    elapsed_ = 0;
    firstTick_ = true;
    done_ = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
    done_ = false;
}

bool ActionInterval::isDone() const { return done_; }

void ActionInterval::step(float dt) {
    // The first step ignores dt, so a long frame before it skips nothing.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    // With duration 0 the first step already gives update(1), and the division is never reached.
    const bool ends = duration_ <= 0 || elapsed_ + kActionTimeTolerance >= duration_;
    const unsigned run = runId_;
    update(ends ? 1.0f : std::max(0.0f, elapsed_ / duration_));
    // A callback inside update may have stopped or restarted this action.
    if (ends && run == runId_) done_ = true;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    const unsigned run = runId_;
    update(1);
    if (run == runId_) done_ = true;
}

void ActionInstant::update(float) {}

}  // namespace engine
