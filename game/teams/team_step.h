#pragma once

#include <string>

// One awaited team write: names its step before the write is sent, then
// each frame tells whether the confirmations arrived. A failed answer or a
// host that stays silent ends the wait with a failure, so no screen waits
// for ever.
class TeamStep {
public:
    static constexpr float kTimeoutSeconds = 20.0f;
    enum class State { Idle, Waiting, Done, Failed };

    // Zeroes the step's counter, forgets its failures and names it in
    // "MapValueUpdate"; send the write right after.
    void start(const std::string& step, int confirmations);
    // Done or Failed is reported once, then the step is Idle again. The
    // counter is read only while no record map is being rebuilt; the
    // time-out runs regardless.
    State poll(float dt);
    void cancel();

    bool waiting() const { return state_ == State::Waiting; }
    const std::string& name() const { return step_; }

private:
    std::string step_;
    int confirmations_ = 1;
    float elapsed_ = 0;
    State state_ = State::Idle;
};

// What a team screen shows when a step failed or timed out.
constexpr const char* kTeamStepFailedText = "The team server did not answer. Please try again!";
