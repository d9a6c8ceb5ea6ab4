/*
 * Waits for one team write at a time, through a settings-store counter named after the step. start
 * must run before the write is sent because it zeroes that counter; poll then runs each frame and
 * compares the counter with the confirmations wanted.
 */
#include "teams/team_step.h"

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/store.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "online/record_writes.h"

void TeamStep::start(const std::string& step, int confirmations) {
    step_ = step;
    // A target of 0 would let the first poll report Done before any answer came, so it is raised
    // to 1.
    confirmations_ = confirmations < 1 ? 1 : confirmations;
    elapsed_ = 0;
    state_ = State::Waiting;
    store::setInt(step_, 0);
    records::clearFailedWrites(step_);
    demoClass::setMapUpdateCount(step_);
}

TeamStep::State TeamStep::poll(float dt) {
    if (state_ != State::Waiting) return State::Idle;
    elapsed_ += dt;
    // Checked before the counter, so one failed write fails the step even when enough
    // confirmations have arrived.
    if (records::failedWrites(step_) > 0) {
        engine::log("Team step %s: a write failed", step_.c_str());
        records::clearFailedWrites(step_);
        cancel();
        return State::Failed;
    }
    if (!isUserMAPUpdating && !isTeamMAPUpdating &&
        demoClass::isMapUpdateCount(step_) >= confirmations_) {
        store::setInt(step_, 0);
        state_ = State::Idle;
        return State::Done;
    }
    if (elapsed_ >= kTimeoutSeconds) {
        engine::log("Team step %s: no answer in %.0f s", step_.c_str(), kTimeoutSeconds);
        records::forgetPendingWritesOf(step_);
        cancel();
        return State::Failed;
    }
    return State::Waiting;
}

void TeamStep::cancel() {
    if (state_ == State::Waiting) store::setInt(step_, 0);
    state_ = State::Idle;
}
