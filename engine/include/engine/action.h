#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Node;
class RepeatForever;

// What of its target an action changes (Action::changesTarget): its
// position, its scale, or anything of how it is seen (a move, a turn, a
// fade, a tint, a blink, its frames, a bar's progress).
enum class TargetChange { Position, Scale, Look };

// An endless loop held where it cannot loop (Action::nestedLoop): the
// container that drives it as a timed step ("Sequence", "Spawn", ...) and the
// loop. A RepeatForever lasts no time as a step, so there it runs as nothing.
struct NestedLoop {
    const char* holder = nullptr;
    const RepeatForever* loop = nullptr;
    explicit operator bool() const { return loop != nullptr; }
};

// Steps that land within this much of their end count as ended, so float
// sums of frame times still end a 0.5 s action after five 0.1 s frames.
constexpr float kActionTimeTolerance = 1e-5f;

// Base of all actions. An action runs on one target node, driven by the
// action manager each frame. Every create() returns an autoreleased object,
// or null on bad arguments; clone() likewise.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Called once when the action is removed from its target (finished or stopped).
    virtual void stop();
    // dt since the last frame.
    virtual void step(float dt) = 0;
    // t in [0, 1]: the progress of the action.
    virtual void update(float t);
    // Whether it changes that of its target, or will before it ends: its
    // position (a move, a jump, a curve, or a sequence with one still to
    // come: a piece in flight), or its scale (a pop, a pulse, a growth).
    virtual bool changesTarget(TargetChange /*what*/) const { return false; }
    // The endless loop it is part of: itself for a RepeatForever (and a
    // Speed over one), or the loop that started it on the loop's own target
    // in one of the loop's steps (a jitter's next little move, run by a
    // callback of its cycle); null for an action that ends on its own.
    virtual RepeatForever* getLoop() const;
    // The first endless loop inside it that would run as nothing (a
    // RepeatForever as a step of a Sequence, Spawn, Repeat, easing, reversal
    // or another loop); none for a plain action. The action manager refuses
    // an action that holds one.
    virtual NestedLoop nestedLoop() const { return {}; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* t) { target_ = t; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    // The loop a container named `holder` would bury by driving `child` as a
    // step: the child itself when it is a RepeatForever, else one inside it.
    static NestedLoop loopInStep(const char* holder, const Action& child);
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
    // The loop that started it (getLoop), set by the action manager.
    RefPtr<Action> loop_;
    friend class ActionManager;
    // Changes on every start and stop. A container compares it around a call
    // into a child: a callback that stopped (or restarted) the container ends
    // the container's own step there.
    unsigned runId_ = 0;
};

// An action with a duration (may be 0).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float duration_ = 0;
};

// Runs over `duration` seconds, calling update(t) with t from 0 to 1. The
// first step does not advance time (update(0)); later steps add their dt; the
// step in which the elapsed time reaches the duration calls update(1) exactly
// and ends the action. A duration of 0 or below completes in exactly one step
// with update(1).
//
// Game code subclasses this for its own timed actions:
//   class Wobble : public engine::ActionInterval {
//   public:
//       static Wobble* create(float d) { return engine::makeAutoreleased<Wobble>(d); }
//       bool init(float d) { return initWithDuration(d); }
//       void startWithTarget(engine::Node* t) override {
//           ActionInterval::startWithTarget(t);  // always first
//           ...read the start state of t...
//       }
//       void update(float t) override { ...write the state for progress t... }
//       void stop() override { ...undo side effects...; ActionInterval::stop(); }
//       Wobble* clone() const override { return create(duration_); }
//       Wobble* reverse() const override { return create(duration_); }
//   };
// Inside Sequence, Spawn, Repeat and the easings only startWithTarget,
// update and stop are called; stop() comes exactly once per run.
class ActionInterval : public FiniteTimeAction {
public:
    // False (and the action unusable) for a duration that is not a number or
    // infinite.
    bool initWithDuration(float duration);
    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    float elapsed_ = 0;
    bool firstTick_ = true;
    bool done_ = false;
};

// Completes in the step in which it starts.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void step(float dt) override;
    void update(float t) override;
    void startWithTarget(Node* target) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    bool done_ = false;
};

// Drives the actions of all nodes. Entries are per target; pausing a target
// pauses its current actions only: an entry is created with the target's
// paused state when its first action is added and is dropped when its last
// action ends, so an action started on a paused node that had no other action
// runs.
//
// The manager holds a reference to every target that has actions (so a node
// lives until its actions end or are stopped) and to every action, and keeps
// both while stepping, so callbacks may stop any action (the running one
// included) or remove the target from its parent. Targets are stepped in the
// order their entries were created, each target's actions in the order they
// were added; actions added during the action phase get their first step in
// the same phase.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. `paused` applies only when the target
    // has no entry yet. Adding an action that already runs on the target is
    // ignored.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    // Actions of the target that are not done (an action whose last step is
    // under way still counts, e.g. inside its final callback).
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Of those, the ones that end on their own: no part of an endless loop
    // (Action::getLoop), so a node they keep busy comes to rest.
    std::size_t getNumberOfEndingActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;
    // The actions started since it was made, rising with each one added to a
    // target (a loop too); what an endless loop starts as its own steps (a
    // jitter's next little move) is no new one. What started between two
    // readings is their difference.
    uint64_t getActionsStarted() const;
    // Whether a running action of the target changes that of it
    // (Action::changesTarget); isTargetMoving asks for its position.
    bool isTargetChanging(const Node* target, TargetChange what) const;
    bool isTargetMoving(const Node* target) const {
        return isTargetChanging(target, TargetChange::Position);
    }
    // Where the target stands at rest when endless loops alone move it (a
    // bob, a wiggle, a jitter: Action::getLoop): the pose those loops found
    // it in when they began, for what each changes (its position, its scale,
    // its turn), the rest as it is now. False when nothing moves it, or an
    // action that ends does (a piece on its way).
    bool getRestPose(const Node* target, Pose& pose) const;
    // Pauses the target's current actions; does nothing for a target that has
    // none.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    void update(float dt);

private:
    struct Entry;
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
