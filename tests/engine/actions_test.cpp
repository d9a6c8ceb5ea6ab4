// Timing of interval actions and of the containers that chain them.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;
using action_test::ActionTest;
using action_test::Calls;
using action_test::Probe;

namespace {

// The length of updates also sets how many frames the test runs, so a case states both the values
// and the frame in which the action must end.
struct TimingCase {
    float duration;
    float dt;
    std::vector<float> updates;  // t of every step, the last one ends it
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TimingCase. It makes a failing case readable.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.duration << " s in steps of " << c.dt;
}

class IntervalTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

// Checks before every frame that the action still runs and after the last that it is gone, so
// ending a frame early or late fails. The values are compared loosely, but the last one must equal
// 1 exactly, and only once.
TEST_P(IntervalTiming, FirstStepIsZeroAndTheEndingStepIsExactlyOne) {
    const TimingCase& c = GetParam();
    Calls calls;
    Node* node = addNode();
    node->runAction(Probe::create(c.duration, &calls));
    for (std::size_t i = 0; i < c.updates.size(); ++i) {
        ASSERT_EQ(node->getNumberOfRunningActions(), 1u) << "before step " << i;
        frame(c.dt);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Has to be an ASSERT, as the loop below indexes both vectors by the same i.
    ASSERT_EQ(calls.updates.size(), c.updates.size());
    for (std::size_t i = 0; i < c.updates.size(); ++i)
        EXPECT_NEAR(calls.updates[i], c.updates[i], 1e-5) << "step " << i;
    EXPECT_EQ(calls.updates.back(), 1.0f);
    EXPECT_EQ(calls.ones(), 1);
    EXPECT_EQ(calls.stops, 1);
}

// With 0.25 s in steps of 0.1 s the fourth step is at 0.3 s, which would be t = 1.2 and is held to
// 1. Lengths of 0 and -1 skip the zero step and end at once with t = 1. The 5 s frame still gives
// a first step of 0, since the first frame's length is not counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntervalTiming,
    ::testing::Values(TimingCase{0.5f, 0.1f, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},  // float sums
                      TimingCase{0.25f, 0.1f, {0, 0.4f, 0.8f, 1}},             // overshoot
                      TimingCase{0, 0.1f, {1}},                                // one step
                      TimingCase{-1, 0.1f, {1}},                               // a wait of -1
                      TimingCase{1, 5, {0, 1}}));

TEST_F(ActionTest, WaitOfMinusOneStartedBetweenFramesIsOverAfterTheNextFrame) {
    Node* backdrop = addNode();
    backdrop->runAction(DelayTime::create(-1));  // as a touch handler does
    EXPECT_EQ(backdrop->getNumberOfRunningActions(), 1u);
    // Runs a whole director frame instead of the action phase alone. The negative wait must last
    // until then, but no longer.
    director()->tick(1.0f / 60);
    EXPECT_EQ(backdrop->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsAddedDuringTheActionPhaseStepInThatPhase) {
    Node* a = addNode();
    Node* b = addNode();
    Calls onB, onA;
    // Starts one action on a node that had none and one on the node being stepped. Both must be
    // picked up by the update already in progress, at t = 0.
    a->runAction(CallFunc::create([&] {
        b->runAction(Probe::create(1, &onB));
        a->runAction(Probe::create(1, &onA));
    }));
    frame(0.1f);
    EXPECT_EQ(onB.updates, std::vector<float>{0});
    EXPECT_EQ(onA.updates, std::vector<float>{0});
    // Added after the phase: first step in the next phase, still at t = 0.
    Calls late;
    b->runAction(Probe::create(1, &late));
    EXPECT_TRUE(late.updates.empty());
    frame(0.1f);
    EXPECT_EQ(late.updates, std::vector<float>{0});
    // The probes record into this frame's locals: stop them before those go.
    a->stopAllActions();
    // Each probe writes to its Calls in stop() as well, so stopping has to come while they are in
    // scope.
    b->stopAllActions();
}

TEST_F(ActionTest, ZeroDurationStepFiresInTheFrameTheMoveBeforeItEnds) {
    Node* node = addNode();
    // Stays -1 if the callback never runs, so that cannot be mistaken for frame 0.
    int firedInFrame = -1;
    Vec2 seenAtCall;
    int frameNo = 0;
    node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)), CallFunc::create([&] {
                                         firedInFrame = frameNo;
                                         seenAtCall = node->getPosition();
                                     }),
                                     MoveTo::create(0.5f, Vec2(100, 100))));
    std::vector<Vec2> after;
    // The callback reads frameNo by reference, so the loop has to use this variable and not one of
    // its own. Twelve frames reach 1.65 s, well past the 1 s of the two moves.
    for (frameNo = 0; frameNo < 12; ++frameNo) {
        frame(0.15f);
        after.push_back(node->getPosition());
    }
    // Elapsed 0, .15, .3, .45, .6: the first move ends in frame 4 and the
    // second one takes the 0.1 s left over in the same frame.
    EXPECT_EQ(firedInFrame, 4);
    // The callback sees the exact end of the first move, before the second has used the time left
    // over.
    EXPECT_EQ(seenAtCall, Vec2(100, 0));
    EXPECT_LT(after[3].x, 100);
    EXPECT_EQ(after[4].x, 100);
    // The second move has had 0.1 s of its 0.5 s, a fifth of the way to y = 100.
    EXPECT_NEAR(after[4].y, 20, 1e-3);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequencesEndExactlyOnTheirEndValues) {
    Node* node = addNode();
    node->setPosition(0.1f, 7.3f);
    // Values without an exact float form, so that rounding in the moves would show in the result.
    const Vec2 d1(0.1f, 0.7f), d2(0.2f, -3.3f), d3(0.7f, 0.01f);
    node->runAction(Sequence::create(MoveBy::create(0.3f, d1), MoveBy::create(0.1f, d2),
                                     MoveBy::create(0.7f, d3)));
    frames(200, 1.0f / 60);
    // The expected sum is added in the order of the moves, as float addition in another order may
    // round differently.
    EXPECT_EQ(node->getPosition(), ((Vec2(0.1f, 7.3f) + d1) + d2) + d3);

    node->setPosition(0.3f, 0.1f);
    node->runAction(Sequence::create(MoveTo::create(0.2f, Vec2(33.3f, 0.7f)),
                                     MoveTo::create(0.3f, Vec2(0.1f, 99.9f))));
    frames(200, 1.0f / 60);
    EXPECT_EQ(node->getPosition(), Vec2(0.1f, 99.9f));
}

// Covers steps that end on a frame, between frames and all in one frame: at 5 s per frame, the
// second frame passes the whole 0.5 s sequence. Even then no step may be skipped or ended twice.
TEST_F(ActionTest, EverySequenceStepGetsOneStartOneFinalUpdateAndOneStop) {
    for (float dt : {0.1f, 1.0f / 60, 5.0f}) {
        SCOPED_TRACE(dt);
        Node* node = addNode();
        Calls a, b, c;
        node->runAction(Sequence::create(Probe::create(0.3f, &a), Probe::create(0, &b),
                                         Probe::create(0.2f, &c)));
        frames(100, dt);
        for (const Calls* k : {&a, &b, &c}) {
            EXPECT_EQ(k->starts, 1);
            EXPECT_EQ(k->ones(), 1);
            EXPECT_EQ(k->updates.back(), 1.0f);
            EXPECT_EQ(k->stops, 1);
        }
        // A step of no length gets the final update alone, without a zero step before it.
        EXPECT_EQ(b.updates, std::vector<float>{1});
    }
}

// Had the move read its start when the sequence began, it would end at (10, 0) and undo the
// placement.
TEST_F(ActionTest, SequenceStartsEachStepWhenItsTurnComes) {
    Node* node = addNode();
    node->runAction(
        Sequence::create(Place::create(Vec2(50, 50)), MoveBy::create(0.2f, Vec2(10, 0))));
    frames(20, 0.05f);
    // The move read its start after Place ran.
    EXPECT_EQ(node->getPosition(), Vec2(60, 50));
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestAction) {
    Node* node = addNode();
    Calls shortOne, longOne, instant;
    auto* spawn = Spawn::create(Probe::create(0.2f, &shortOne), Probe::create(0.5f, &longOne),
                                Probe::create(0, &instant));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
    node->runAction(spawn);
    // The first frame is at elapsed 0, which is already the end for the step of no length.
    frame(0.1f);
    EXPECT_EQ(instant.updates, std::vector<float>{1});
    EXPECT_EQ(instant.stops, 1);
    frames(2, 0.1f);  // elapsed 0.2
    EXPECT_EQ(shortOne.updates.back(), 1.0f);
    EXPECT_EQ(shortOne.stops, 1);
    // The longest action runs on after the others have stopped: at 0.2 s of its 0.5 s it is at t =
    // 0.4.
    EXPECT_EQ(longOne.stops, 0);
    EXPECT_NEAR(longOne.updates.back(), 0.4f, 1e-5);
    frames(3, 0.1f);  // elapsed 0.5
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    for (const Calls* k : {&shortOne, &longOne, &instant}) {
        EXPECT_EQ(k->ones(), 1);
        EXPECT_EQ(k->stops, 1);
    }
}

TEST_F(ActionTest, RepeatRestartsWithTheLeftOverTime) {
    Node* node = addNode();
    Calls calls;
    auto* repeat = Repeat::create(Probe::create(0.3f, &calls), 3);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.9f);
    node->runAction(repeat);
    frames(6, 0.2f);  // elapsed 0 .. 1.0
    // Elapsed 0.2 gives 2/3. At 0.4 the first run ends and the second begins with the 0.1 s left,
    // so one frame gives 1 and 1/3. At 0.6 nothing is left over and the third run begins at 0. It
    // reaches 2/3 at 0.8, and 1 at 1.0, where the total of 0.9 is passed.
    const std::vector<float> expected{0, 2.0f / 3, 1, 1.0f / 3, 1, 0, 2.0f / 3, 1};
    ASSERT_EQ(calls.updates.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(calls.updates[i], expected[i], 1e-4) << i;
    EXPECT_EQ(calls.starts, 3);
    EXPECT_EQ(calls.stops, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Each run has to start from where the last one ended, also when all four fall into one frame.
// Starting again from the first position would leave the node at (10, -2.5).
TEST_F(ActionTest, RepeatOfAMoveByMovesOnFromEachEnd) {
    for (float dt : {1.0f / 60, 10.0f}) {  // a long frame runs every repeat at once
        Node* node = addNode();
        node->runAction(Repeat::create(MoveBy::create(0.1f, Vec2(10, -2.5f)), 4));
        frames(30, dt);
        EXPECT_EQ(node->getPosition(), Vec2(40, -10)) << dt;
    }
}

// The inner action is never started, so it needs no stop either, and the repeat itself is over
// after one frame.
TEST_F(ActionTest, RepeatZeroTimesDoesNothingInOneStep) {
    Node* node = addNode();
    Calls calls;
    node->runAction(Repeat::create(Probe::create(0.3f, &calls), 0));
    frame(0.1f);
    EXPECT_EQ(calls.starts, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// If the time left over were dropped, the second run would begin at 0.3 and end only in frame 6.
// Carried over, it ends at 0.5, in frame 5.
TEST_F(ActionTest, RepeatForeverCarriesTheLeftOverTimeIntoTheNextRun) {
    Node* node = addNode();
    std::vector<int> firedIn;
    int frameNo = 0;
    node->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.25f), CallFunc::create([&] { firedIn.push_back(frameNo); }))));
    for (frameNo = 0; frameNo < 11; ++frameNo) frame(0.1f);
    // Elapsed 0, .1, ... 1.0: runs end at .25, .5, .75, 1.0.
    EXPECT_EQ(firedIn, (std::vector<int>{3, 5, 8, 10}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// A run of no length uses up no time, so carrying time over into further runs would never finish
// the frame. One run per frame is the limit that prevents this.
TEST_F(ActionTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { ++calls; }), DelayTime::create(0))));
    frames(5, 0.1f);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, StoppingAContainerStopsOnlyItsRunningStepOnce) {
    Node* node = addNode();
    Calls first, second, inner;
    node->runAction(Sequence::create(Probe::create(0.2f, &first), Probe::create(0.5f, &second)));
    node->runAction(RepeatForever::create(Probe::create(0.3f, &inner)));
    frames(4, 0.1f);  // the second step runs
    node->stopAllActions();
    EXPECT_EQ(first.stops, 1);
    EXPECT_EQ(second.starts, 1);
    EXPECT_EQ(second.stops, 1);
    // The fourth frame reaches 0.3 s, the length of a run, so a second run may have begun.
    // Comparing stops with starts holds either way.
    EXPECT_EQ(inner.stops, inner.starts);
    frames(5, 0.1f);
    EXPECT_EQ(second.stops, 1);
    // Being stopped is not the same as finishing: no final update at t = 1 is sent.
    EXPECT_EQ(second.ones(), 0);
}

// The second action has started, since that happens when it is added, but has not stepped.
// Stopping everything from the first one must stop it once, and the sequence must not go on to its
// next step.
TEST_F(ActionTest, StopAllActionsFromInsideACallback) {
    Node* node = addNode();
    Calls later, other;
    node->runAction(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                                     Probe::create(0.5f, &later)));
    node->runAction(Probe::create(1, &other));
    frames(3, 0.1f);
    EXPECT_EQ(later.starts, 0);
    EXPECT_EQ(other.starts, 1);
    EXPECT_EQ(other.stops, 1);
    EXPECT_TRUE(other.updates.empty());  // stopped before its turn in the frame
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackMayStopAndRestartItsOwnSequence) {
    Node* node = addNode();
    Calls tail;
    int runs = 0;
    // Holds a reference of its own, so the sequence survives between being stopped and being run
    // again inside the callback.
    RefPtr<Sequence> seq;
    seq = Sequence::create(CallFunc::create([&] {
                               // Restarts on the first run only; without this check every run
                               // would restart the sequence and the tail would never begin.
                               if (++runs == 1) {
                                   node->stopAction(seq.get());
                                   node->runAction(seq.get());
                               }
                           }),
                           Probe::create(0.2f, &tail));
    node->runAction(seq.get());
    frames(10, 0.1f);
    EXPECT_EQ(runs, 2);
    // The run that was stopped must not carry on to the tail after the callback returns, or there
    // would be two starts.
    EXPECT_EQ(tail.starts, 1);
    EXPECT_EQ(tail.ones(), 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    seq.reset();
}

// A node that notes its destruction.
class Tracked : public Node {
public:
    // The flag is written from the destructor, so it has to outlive the node.
    explicit Tracked(bool* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

// Runs the same removal through a callback and through RemoveSelf. Either way the node loses its
// owner in the middle of its own sequence, so the step has to finish without it and the last probe
// must never start.
TEST_F(ActionTest, TargetMayRemoveItselfInsideItsOwnCallback) {
    for (bool viaRemoveSelf : {false, true}) {
        SCOPED_TRACE(viaRemoveSelf);
        bool destroyed = false;
        Node* node = new Tracked(&destroyed);
        scene_->addChild(node);
        node->release();  // the scene owns it
        Calls after;
        FiniteTimeAction* removal = viaRemoveSelf
                                        ? static_cast<FiniteTimeAction*>(RemoveSelf::create())
                                        : CallFunc::create([node] { node->removeFromParent(); });
        node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(5, 0)), removal,
                                         Probe::create(0.5f, &after)));
        // Empties the pool before the frames, so no pending release keeps the objects alive and
        // blurs the moment of destruction.
        ReleasePool::drain();
        frames(3, 0.1f);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(after.starts, 0);
        EXPECT_EQ(scene_->getChildrenCount(), 0u);
    }
}

TEST_F(ActionTest, NodeRemovedByItsOwnActionIsFreedAfterTheStep) {
    bool destroyed = false;
    Node* node = new Tracked(&destroyed);
    node->autorelease();
    scene_->addChild(node);
    node->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create()));
    // Drops the pool's reference to the node, so its removal from the scene can free it.
    ReleasePool::drain();
    // Elapsed 0 and 0.1, so the wait is not over. The third frame reaches 0.2, removes the node,
    // and must have freed it by the time the call returns.
    frames(2, 0.1f);
    EXPECT_FALSE(destroyed);
    frame(0.1f);
    EXPECT_TRUE(destroyed);
}

// The way game code adds its own steps: a z-order change at a point of a
// sequence, and a sound that lasts one step and is cut when stopped.
class ZOrderStep : public ActionInterval {
public:
    static ZOrderStep* create(int z) { return makeAutoreleased<ZOrderStep>(z); }
    bool init(int z) {
        z_ = z;
        return initWithDuration(0);
    }
    // The work is done on starting and not in update(), so in a sequence the change comes exactly
    // when the step's turn does.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        target->setLocalZOrder(z_);
    }
    void update(float) override {}
    ZOrderStep* clone() const override { return create(z_); }
    ZOrderStep* reverse() const override { return clone(); }

private:
    int z_ = 0;
};

// Records to a vector it does not own. The vector must live until the step has stopped, as stop()
// writes to it too.
class SoundStep : public ActionInterval {
public:
    static SoundStep* create(float d, std::vector<std::string>* log) {
        return makeAutoreleased<SoundStep>(d, log);
    }
    bool init(float d, std::vector<std::string>* log) {
        log_ = log;
        return initWithDuration(d);
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        log_->push_back("play");
    }
    void update(float) override {}
    // Runs both when the time is up and when the step is cut short, so the sound ends in either
    // case.
    void stop() override {
        ActionInterval::stop();
        log_->push_back("stop");
    }
    SoundStep* clone() const override { return create(duration_, log_); }
    SoundStep* reverse() const override { return clone(); }

private:
    std::vector<std::string>* log_ = nullptr;
};

TEST_F(ActionTest, GameStyleStepsFitIntoSequences) {
    Node* node = addNode();
    std::vector<int> zAfterFrame;
    node->runAction(Sequence::create(MoveBy::create(0.2f, Vec2(10, 0)), ZOrderStep::create(5),
                                     MoveBy::create(0.2f, Vec2(10, 0))));
    for (int i = 0; i < 5; ++i) {
        frame(0.1f);
        zAfterFrame.push_back(node->getLocalZOrder());
    }
    // The first move ends in the third frame, at 0.2 s, and the step takes effect in that frame.
    // Starting all steps up front would give 5 from the beginning.
    EXPECT_EQ(zAfterFrame, (std::vector<int>{0, 0, 5, 5, 5}));

    std::vector<std::string> sound;
    node->runAction(
        Sequence::create(SoundStep::create(0.5f, &sound), MoveBy::create(1, Vec2(1, 0))));
    frames(3, 0.1f);
    EXPECT_EQ(sound, std::vector<std::string>{"play"});
    // Reaches 0.5 s, the end of the sound, while the move after it still has its full second to
    // go. The stop must come now and not with the end of the sequence.
    frames(3, 0.1f);
    EXPECT_EQ(sound, (std::vector<std::string>{"play", "stop"}));

    // The earlier sequence still runs its move, but its sound step has already stopped. So
    // stopping everything below adds one "stop", from the new step alone.
    sound.clear();
    node->runAction(SoundStep::create(0.5f, &sound));
    frame(0.1f);
    node->stopAllActions();
    EXPECT_EQ(sound, (std::vector<std::string>{"play", "stop"}));
}

TEST_F(ActionTest, SpeedScalesTheTimeOfItsAction) {
    Node* node = addNode();
    auto* fast = Speed::create(MoveBy::create(1, Vec2(100, 0)), 2);
    node->runAction(fast);
    frames(3, 0.1f);  // 0.4 s of the move
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
    // At speed 0 the action stays in place and does not end. Its progress is kept, so the last
    // three frames add 0.6 s to the 0.4 s and finish the move exactly.
    fast->setSpeed(0);
    frames(3, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
    fast->setSpeed(2);
    frames(3, 0.1f);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, BlinkTogglesAndRestoresVisibility) {
    Node* node = addNode();
    auto* blink = Blink::create(1, 2);
    // Driven by hand without a manager, so the test can choose each t itself.
    blink->startWithTarget(node);
    std::vector<bool> seen;
    for (float t : {0.1f, 0.3f, 0.6f, 0.8f}) {
        blink->update(t);
        seen.push_back(node->isVisible());
    }
    // Two blinks split the time into quarters, hidden first and then shown. So 0.1 and 0.6 fall
    // into hidden quarters, 0.3 and 0.8 into visible ones.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    // Hides the node again, so that the check after stop() proves the visibility was restored and
    // not just left as it was.
    blink->update(0.1f);
    blink->stop();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, BadArgumentsGiveNull) {
    Calls c;
    // A null with another action after it is refused, unlike the one at the end of the list
    // further down.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), nullptr, DelayTime::create(1)), nullptr);
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Speed::create(DelayTime::create(1), -1), nullptr);
    EXPECT_EQ(DelayTime::create(std::numeric_limits<float>::quiet_NaN()), nullptr);
    EXPECT_EQ(Blink::create(1, -1), nullptr);
    // A null terminator is only a terminator.
    auto* seq = Sequence::create(Probe::create(0.25f, &c), DelayTime::create(0.5f), nullptr);
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(seq, nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.75f);
}

TEST_F(ActionTest, CloneRunsLikeTheOriginalAndReverseUndoes) {
    Node* a = addNode();
    Node* b = addNode();
    auto* seq = Sequence::create(MoveBy::create(0.2f, Vec2(10, 5)), DelayTime::create(0.1f),
                                 JumpBy::create(0.3f, Vec2(-4, 2), 20, 2));
    a->runAction(seq);
    // The clone runs on b while the original runs on a, so the two must not share any progress.
    b->runAction(seq->clone());
    // Forty frames reach 0.65 s, just past the 0.6 s of the sequence. The offsets add up to (10 -
    // 4, 5 + 2), and neither the wait nor the jump's height changes that.
    frames(40, 1.0f / 60);
    EXPECT_EQ(a->getPosition(), Vec2(6, 7));
    EXPECT_EQ(b->getPosition(), Vec2(6, 7));
    a->runAction(seq->reverse());
    frames(40, 1.0f / 60);
    // Undoing the steps passes through other sums than running them did, so a small rounding error
    // is allowed here, unlike in the checks above.
    EXPECT_TRUE(a->getPosition().equalsWithin(Vec2(0, 0), 1e-5f));
    // A To step has no reverse, so neither has its sequence.
    EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2(1, 1)))->reverse(), nullptr);
}

}  // namespace
