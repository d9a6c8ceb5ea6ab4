// Sequence, Spawn, Repeat and RepeatForever drive their children through
// startWithTarget / update / stop. After every call into a child they check
// runId_: a callback may have stopped (or restarted) the container itself,
// and then the old step must not touch anything.
#include <algorithm>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/node.h"

namespace engine {
namespace {

// A negative duration counts as zero, so the sums and end times built from it never run backwards.
float lengthOf(const FiniteTimeAction& a) { return std::max(0.0f, a.getDuration()); }

// The steps with trailing nulls dropped; false if a null remains or none is left.
bool collectSteps(const char* who, std::vector<FiniteTimeAction*> list,
                  std::vector<RefPtr<FiniteTimeAction>>& out) {
    while (!list.empty() && !list.back()) list.pop_back();
    if (list.empty()) {
        log("%s: no actions", who);
        return false;
    }
    // A null still here stands before a real step: {a, null, b} fails, while {a, b, null} has
    // already shrunk to {a, b}.
    for (FiniteTimeAction* a : list) {
        if (!a) {
            log("%s: null action in the list", who);
            return false;
        }
    }
    // Filled only once the whole list has passed, so a failed call leaves out as it was.
    out.assign(list.begin(), list.end());
    return true;
}

// All or nothing: one null from fn throws away the results made so far and returns an empty list.
// Callers can read empty as failure because init() never accepts an empty list of steps.
template <class Fn>
std::vector<FiniteTimeAction*> mapSteps(const std::vector<RefPtr<FiniteTimeAction>>& steps, Fn fn) {
    std::vector<FiniteTimeAction*> out;
    for (const auto& s : steps) {
        FiniteTimeAction* made = fn(*s);
        if (!made) return {};
        out.push_back(made);
    }
    return out;
}

}  // namespace

// --- Sequence ----------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Sequence>(actions);
}

// ends_[i] is the time, counted from the start of the sequence, at which step i is over. Durations
// 1, 0 and 2 give ends 1, 1 and 3 and a total of 3.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!collectSteps("Sequence", actions, steps_)) return false;
    float total = 0;
    ends_.clear();
    for (const auto& s : steps_) {
        total += lengthOf(*s);
        ends_.push_back(total);
    }
    return initWithDuration(total);
}

// Starts no child. update() starts each step when its turn comes, so a step that reads the target
// at its start sees what the earlier steps left there.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    index_ = 0;
    stepStarted_ = false;
}

// One call may finish several steps. With ends 1, 1 and 3 and a time of 1.5, it ends step 0, runs
// the instant step 1 from start to stop, then updates step 2 with (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    const unsigned run = runId_;
    const float time = t == 1.0f ? duration_ : t * duration_;
    while (index_ < steps_.size()) {
        FiniteTimeAction* step = steps_[index_].get();
        if (!stepStarted_) {
            // Set before the call, so that a stop() made from inside it finds the step marked as
            // started and stops it.
            stepStarted_ = true;
            step->startWithTarget(target_);
            if (run != runId_) return;
        }
        const float begin = index_ == 0 ? 0.0f : ends_[index_ - 1];
        const float length = lengthOf(*step);
        // At t 1 every step left is finished, whatever rounding did to the sums. The length test
        // also keeps a zero out of the division below.
        if (t == 1.0f || length <= 0 || time + kActionTimeTolerance >= ends_[index_]) {
            step->update(1);
            if (run != runId_) return;
            // The flag and the index move on before the step is stopped, so a callback that stops
            // the sequence from there does not stop this step a second time.
            stepStarted_ = false;
            ++index_;
            step->stop();
            if (run != runId_) return;
            continue;
        }
        // The tolerance can end the step before slightly early, which leaves time just short of
        // begin; the clamp keeps that from becoming negative progress.
        step->update(std::max(0.0f, (time - begin) / length));
        return;
    }
}

// Counts from index_, so finished steps no longer matter, but the current one and those still
// waiting do.
bool Sequence::changesTarget(TargetChange what) const {
    for (std::size_t i = index_; i < steps_.size(); ++i)
        if (steps_[i]->changesTarget(what)) return true;
    return false;
}

NestedLoop Sequence::nestedLoop() const {
    for (const auto& s : steps_)
        if (NestedLoop found = loopInStep("Sequence", *s)) return found;
    return {};
}

// At most one step is running: update() has stopped the earlier ones and not yet started the later
// ones.
void Sequence::stop() {
    if (stepStarted_ && index_ < steps_.size()) {
        stepStarted_ = false;
        steps_[index_]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    auto copies = mapSteps(steps_, [](const FiniteTimeAction& a) { return a.clone(); });
    return copies.empty() ? nullptr : create(copies);
}

// Reverses each step and also their order, so {A, B} becomes {B reversed, A reversed}. One step
// that has no reverse makes the whole result null.
Sequence* Sequence::reverse() const {
    auto back = mapSteps(steps_, [](const FiniteTimeAction& a) { return a.reverse(); });
    if (back.empty()) return nullptr;
    std::reverse(back.begin(), back.end());
    return create(back);
}

// --- Spawn -------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Spawn>(actions);
}

// The longest child sets the duration; shorter ones end on their own before it.
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!collectSteps("Spawn", actions, actions_)) return false;
    float longest = 0;
    for (const auto& a : actions_) longest = std::max(longest, lengthOf(*a));
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read after the base call, so a change that call makes to the id is not taken for a restart
    // by a child.
    const unsigned run = runId_;
    // Sized here and not in init(), so before the first start update() and stop() find no children
    // to touch.
    ended_.assign(actions_.size(), false);
    for (const auto& a : actions_) {
        a->startWithTarget(target);
        if (run != runId_) return;
    }
}

// Children share the time but each gets progress by its own length. With lengths 1 and 4 and t
// 0.5, time is 2: the first child is finished and the second gets 2 / 4 = 0.5.
void Spawn::update(float t) {
    const unsigned run = runId_;
    const float time = t == 1.0f ? duration_ : t * duration_;
    for (std::size_t i = 0; i < ended_.size(); ++i) {
        if (ended_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        const float length = lengthOf(*a);
        if (t == 1.0f || length <= 0 || time + kActionTimeTolerance >= length) {
            a->update(1);
            if (run != runId_) return;
            // Marked before the child is stopped, so a stop() of the spawn from inside that call
            // skips it.
            ended_[i] = true;
            a->stop();
        } else {
            a->update(std::max(0.0f, time / length));
        }
        if (run != runId_) return;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < ended_.size(); ++i) {
        if (ended_[i]) continue;
        ended_[i] = true;
        actions_[i]->stop();
    }
    ActionInterval::stop();
}

// A spawn that has not started has an empty ended_, and then all its children count. Later only
// the unfinished ones do.
bool Spawn::changesTarget(TargetChange what) const {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if ((i >= ended_.size() || !ended_[i]) && actions_[i]->changesTarget(what)) return true;
    return false;
}

NestedLoop Spawn::nestedLoop() const {
    for (const auto& a : actions_)
        if (NestedLoop found = loopInStep("Spawn", *a)) return found;
    return {};
}

Spawn* Spawn::clone() const {
    auto copies = mapSteps(actions_, [](const FiniteTimeAction& a) { return a.clone(); });
    return copies.empty() ? nullptr : create(copies);
}

// The order stays, unlike in Sequence::reverse(), because the children start together.
Spawn* Spawn::reverse() const {
    auto back = mapSteps(actions_, [](const FiniteTimeAction& a) { return a.reverse(); });
    return back.empty() ? nullptr : create(back);
}

// --- Repeat ------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return makeAutoreleased<Repeat>(action, times);
}

// With times 0 the duration is 0 and the loop in update() never starts the inner action.
bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: null action");
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(lengthOf(*action) * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    innerStarted_ = false;
}

// The same inner object is started and stopped afresh for each run. With length 2, three runs and
// t 0.75, time is 4.5: the runs ending at 2 and 4 are finished and the third gets (4.5 - 4) / 2 =
// 0.25.
void Repeat::update(float t) {
    const unsigned run = runId_;
    const float time = t == 1.0f ? duration_ : t * duration_;
    const float length = lengthOf(*inner_);
    while (count_ < times_) {
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
            if (run != runId_) return;
        }
        // Run ends as multiples, not sums, so they match the total exactly.
        const float runEnd = length * static_cast<float>(count_ + 1);
        // An inner action of zero length goes through all its runs in the first update.
        if (t == 1.0f || length <= 0 || time + kActionTimeTolerance >= runEnd) {
            inner_->update(1);
            if (run != runId_) return;
            innerStarted_ = false;
            ++count_;
            inner_->stop();
            if (run != runId_) return;
            continue;
        }
        const float runStart = length * static_cast<float>(count_);
        inner_->update(std::max(0.0f, (time - runStart) / length));
        return;
    }
}

void Repeat::stop() {
    if (innerStarted_) {
        innerStarted_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

// --- RepeatForever -----------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return makeAutoreleased<RepeatForever>(action);
}

// The duration is 0 because there is no end to report; step() keeps its own clock and does not use
// it. A Sequence or Spawn holding a loop would take that 0 for an instant step.
bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: null action");
        return false;
    }
    inner_ = action;
    return initWithDuration(0);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    cycleTime_ = 0;
    innerStarted_ = false;
    starts_ = 0;
    // Taken before the inner action first starts, so the pose is not yet changed by the loop.
    if (target) rest_ = target->getPose();
}

// Bits are only added here; they stay set until the next startWithTarget() clears them.
void RepeatForever::noteStarted(const Action& part) {
    for (TargetChange what : {TargetChange::Position, TargetChange::Scale, TargetChange::Look})
        if (part.changesTarget(what)) starts_ |= bit(what);
}

// Runs as many rounds as cycleTime_ covers. With a body of 0.5 and a cycleTime_ of 1.2, two rounds
// finish and the third is left at 0.2 / 0.5 = 0.4.
void RepeatForever::step(float dt) {
    const unsigned run = runId_;
    // The dt of the first tick is dropped, so the first round begins at 0 however long that frame
    // was.
    if (firstTick_) {
        firstTick_ = false;
        cycleTime_ = 0;
    } else {
        cycleTime_ += dt;
    }
    const float length = lengthOf(*inner_);
    for (;;) {
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
            if (run != runId_) return;
        }
        if (length > 0 && cycleTime_ + kActionTimeTolerance < length) {
            inner_->update(std::max(0.0f, cycleTime_ / length));
            return;
        }
        inner_->update(1);
        if (run != runId_) return;
        innerStarted_ = false;
        inner_->stop();
        if (run != runId_) return;
        if (length <= 0) {
            // An instant body runs once per frame, not endlessly in one.
            cycleTime_ = 0;
            return;
        }
        // Subtracting, not zeroing, carries the surplus into the next round, so long loops do not
        // drift. The result can be just below 0 because of the tolerance, hence the clamp above.
        cycleTime_ -= length;
    }
}

void RepeatForever::stop() {
    if (innerStarted_) {
        innerStarted_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

// The returned sequence ends right after the wait. The loop then runs as an action of its own on
// the target, so stopping the sequence later does not stop it. The lambda's reference keeps the
// template loop alive, and that one is only cloned, never run.
Sequence* repeatForeverAfter(float delay, ActionInterval* body) {
    RefPtr<RepeatForever> loop(RepeatForever::create(body));
    if (!loop) return nullptr;
    // Each run starts a copy, so a cloned or rerun wait never starts one loop
    // object twice.
    return Sequence::create(DelayTime::create(delay), CallFuncN::create([loop](Node* target) {
                                if (RepeatForever* copy = loop->clone()) target->runAction(copy);
                            }));
}

}  // namespace engine
