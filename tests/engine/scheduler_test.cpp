/*
 * Feeds frame times to timers and per-frame updates and checks on which frame each callback runs
 * and with what time. The first half drives a scheduler directly, with the address of a local int
 * as target, since the target serves as an identity there. A timer is found by its target and key
 * together, and the timers of one target share an entry that is paused, resumed and dropped as a
 * whole. The second half goes through nodes in a running scene, where step advances the frames and
 * entering, leaving or pausing a node decides whether its entry runs.
 */
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "support/harness.h"

namespace {

using engine::Director;
using engine::kRepeatForever;
using engine::Node;
using engine::Scheduler;
using engine::testing::HarnessTest;

// Most expectations are frame counts at this step: 0.1 s is 6 frames, 0.5 s is 30 and 1 s is 60.
constexpr float kDt = 1.0f / 60.0f;

// --- A bare scheduler -----------------------------------------------------------

TEST(SchedulerTest, TenthOfASecondTimerFiresOnTheSixthFrame) {
    Scheduler s;
    int target = 0;
    std::vector<float> dts;
    s.schedule([&](float dt) { dts.push_back(dt); }, &target, 0.1f, false, "t");
    // Five frames make about 0.083 s. The sixth reaches 0.1 s, though repeated float additions of
    // 1/60 need not sum to it exactly, and the run must not slip to a seventh frame.
    for (int i = 0; i < 5; ++i) s.update(kDt);
    EXPECT_TRUE(dts.empty());
    s.update(kDt);
    ASSERT_EQ(dts.size(), 1u);
    // The callback receives the interval, not the time of the frame that triggered it.
    EXPECT_FLOAT_EQ(dts[0], 0.1f);
    for (int i = 0; i < 6; ++i) s.update(kDt);
    EXPECT_EQ(dts.size(), 2u);
}

TEST(SchedulerTest, IntervalZeroFiresEveryFrameWithTheFrameTime) {
    Scheduler s;
    int target = 0;
    std::vector<float> dts;
    s.schedule([&](float dt) { dts.push_back(dt); }, &target, 0, false, "t");
    s.update(kDt);
    // A frame twice as long still gives a single run, so an interval of zero is passed the whole
    // frame time instead of being divided into it.
    s.update(2 * kDt);
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_FLOAT_EQ(dts[0], kDt);
    EXPECT_FLOAT_EQ(dts[1], 2 * kDt);
}

TEST(SchedulerTest, LongFrameFiresOnceForEveryWholeInterval) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    s.schedule([&](float) { ++fired; }, &target, 0.1f, false, "t");
    // 0.35 s holds three whole intervals of 0.1 s, all run within this one update, and the 0.05 s
    // left over is kept.
    s.update(0.35f);
    EXPECT_EQ(fired, 3);
    s.update(0.05f);  // 0.05 carried + 0.05
    EXPECT_EQ(fired, 4);
}

TEST(SchedulerTest, RepeatCountsExtraRunsAfterTheFirst) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    s.schedule([&](float) { ++fired; }, &target, 0.1f, 2u, 0.0f, false, "t");
    // A repeat count of 2 means 1 + 2 runs, on frames 6, 12 and 18. Sixty frames leave room for
    // ten, so a timer that failed to stop would show.
    for (int i = 0; i < 60; ++i) s.update(kDt);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(s.isScheduled("t", &target));
    EXPECT_EQ(s.entryCount(), 0u);  // the entry goes with its last timer
}

TEST(SchedulerTest, DelayComesBeforeTheFirstRunThenTheInterval) {
    Scheduler s;
    int target = 0;
    std::vector<int> frames;
    std::vector<float> dts;
    int frame = 0;
    s.schedule(
        [&](float dt) {
            frames.push_back(frame);
            dts.push_back(dt);
        },
        &target, 0.5f, 1u, 1.0f, false, "t");
    // The callback records the loop variable it captured by reference. The delay of 1 s ends on
    // frame 60 and the single repeat comes 30 frames later, on 90; the remaining 110 frames show
    // that nothing follows.
    for (frame = 1; frame <= 200; ++frame) s.update(kDt);
    EXPECT_EQ(frames, (std::vector<int>{60, 90}));
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_FLOAT_EQ(dts[0], 1.0f);  // the delay
    EXPECT_FLOAT_EQ(dts[1], 0.5f);  // the interval
}

TEST(SchedulerTest, OneShotRunsOnceAfterItsDelay) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    // Interval 0 with repeat 0 would run on the first frame, so here the delay alone sets the
    // time: 30 frames.
    s.schedule([&](float) { ++fired; }, &target, 0, 0u, 0.5f, false, "once");
    for (int i = 0; i < 29; ++i) s.update(kDt);
    EXPECT_EQ(fired, 0);
    s.update(kDt);
    EXPECT_EQ(fired, 1);
    for (int i = 0; i < 60; ++i) s.update(kDt);
    EXPECT_EQ(fired, 1);
}

TEST(SchedulerTest, OneTimerPerKeyReschedulingRestartsIt) {
    Scheduler s;
    int target = 0;
    int a = 0, b = 0;
    s.schedule([&](float) { ++a; }, &target, 1.0f, false, "k");
    for (int i = 0; i < 30; ++i) s.update(kDt);
    s.schedule([&](float) { ++b; }, &target, 1.0f, false, "k");
    EXPECT_EQ(s.timerCount(), 1u);
    // With the 30 frames before it this makes 89, well past the 60 at which the first callback
    // would have run, and one short of the 60 the restarted timer needs.
    for (int i = 0; i < 59; ++i) s.update(kDt);
    EXPECT_EQ(a + b, 0);  // restarted: not at 1 s from the first schedule
    s.update(kDt);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);  // the new callback replaces the old one
}

TEST(SchedulerTest, LiveOneShotRescheduledAsPeriodicFirstFiresOneIntervalLater) {
    // The level controller's arrival rule: a one-time readiness after D, then
    // at D the same callback is registered every N seconds.
    Scheduler s;
    int target = 0;
    std::vector<int> frames;
    int frame = 0;
    auto cb = [&](float) { frames.push_back(frame); };
    s.schedule(cb, &target, 0, 0u, 2.0f, false, "ready");  // once after 2 s
    for (frame = 1; frame <= 60; ++frame) s.update(kDt);   // 1 s: still live
    // The loop above leaves the frame number at 61 after 60 updates, so counting starts afresh
    // from frame 60: 1.5 s is 90 frames, giving 150, 240 and 330. The next run would be on 420,
    // beyond the loop's end at 360.
    s.schedule(cb, &target, 1.5f, kRepeatForever, 0.0f, false, "ready");
    for (; frame <= 60 + 300; ++frame) s.update(kDt);
    // Not at frame 120 (the one-shot is gone), then every 1.5 s from the reschedule.
    EXPECT_EQ(frames, (std::vector<int>{150, 240, 330}));
}

TEST(SchedulerTest, FiredOneShotIsNotLiveSoSchedulingAddsAFreshTimer) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    s.schedule([&](float) { ++fired; }, &target, 0, 0u, 0.1f, false, "k");
    for (int i = 0; i < 6; ++i) s.update(kDt);
    EXPECT_EQ(fired, 1);
    // The timer is gone as soon as the update with its last run returns, so the same key can be
    // used again without replacing anything.
    EXPECT_FALSE(s.isScheduled("k", &target));
    s.schedule([&](float) { ++fired; }, &target, 0, 0u, 0.1f, false, "k");
    for (int i = 0; i < 6; ++i) s.update(kDt);
    EXPECT_EQ(fired, 2);
}

TEST(SchedulerTest, CallbackMayUnscheduleItself) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    s.schedule(
        [&](float) {
            ++fired;
            // The timer is removed while its own callback is still on the stack. Its target has no
            // other timer, so the entry goes too, and the second update finds nothing to run.
            s.unschedule("self", &target);
        },
        &target, 0.0f, false, "self");
    // A long frame would otherwise fire it many times.
    s.update(kDt);
    s.update(kDt);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(s.isScheduled("self", &target));
    EXPECT_EQ(s.entryCount(), 0u);
}

TEST(SchedulerTest, CallbackMayUnscheduleOthersAndScheduleNewOnes) {
    Scheduler s;
    int t1 = 0, t2 = 0;
    std::vector<std::string> log;
    bool first = true;
    s.schedule(
        [&](float) {
            log.push_back("a");
            if (!first) return;
            first = false;
            s.unschedule("b", &t1);
            // This has to come before the new timer is scheduled on the same target, or it would
            // remove that one as well. The line above drops a single key and this one a whole
            // target, so both ways of removing a timer are met in the middle of a frame.
            s.unscheduleAllForTarget(&t2);
            s.schedule([&](float) { log.push_back("new"); }, &t2, 0.0f, false, "new");
        },
        &t1, 0.0f, false, "a");
    s.schedule([&](float) { log.push_back("b"); }, &t1, 0.0f, false, "b");
    s.schedule([&](float) { log.push_back("c"); }, &t2, 0.0f, false, "c");
    s.update(kDt);
    // b and c were removed before their turn; "new" waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    s.update(kDt);
    // On the second update the first callback returns early, so the log shows the order alone: the
    // surviving timer, then the one added during the frame before.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "new"}));
}

TEST(SchedulerTest, RescheduleFromInsideItsOwnCallbackRestarts) {
    Scheduler s;
    int target = 0;
    std::vector<int> frames;
    int frame = 0;
    // A named std::function, because the callback passes itself to the scheduler again and a
    // lambda held in auto cannot refer to itself in its own initializer.
    std::function<void(float)> cb = [&](float) {
        frames.push_back(frame);
        // Just the first run reschedules. It comes on frame 15 (0.25 s), and from there the new
        // interval of 30 frames gives 45 and 75; 105 lies past the end of the loop.
        if (frames.size() == 1) s.schedule(cb, &target, 0.5f, false, "k");
    };
    s.schedule(cb, &target, 0.25f, false, "k");
    for (frame = 1; frame <= 100; ++frame) s.update(kDt);
    EXPECT_EQ(frames, (std::vector<int>{15, 45, 75}));
}

TEST(SchedulerTest, TimersScheduledDuringAFrameStartCountingNextFrame) {
    Scheduler s;
    int t1 = 0, t2 = 0;
    int frame = 0;
    std::vector<int> frames;
    // Zero interval, repeat and delay make the starter run once, on frame 1. If it repeated, it
    // would restart the late timer on each frame and that one would not get to run.
    s.schedule(
        [&](float) {
            s.schedule([&](float) { frames.push_back(frame); }, &t2, 0.1f, 0u, 0.0f, false, "late");
        },
        &t1, 0, 0u, 0.0f, false, "starter");
    for (frame = 1; frame <= 20; ++frame) s.update(kDt);
    // Scheduled in frame 1: frames 2..7 count, so it fires on frame 7.
    EXPECT_EQ(frames, (std::vector<int>{7}));
}

TEST(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
    Scheduler s;
    int a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    // Registered first on purpose: the timer must still come last, after the updates. Those go
    // from the lowest priority up, and the two with priority 5 keep the order they were registered
    // in.
    s.schedule([&](float) { log.push_back("timer"); }, &a, 0.0f, false, "t");
    s.scheduleUpdate([&](float) { log.push_back("u5"); }, &a, 5, false);
    s.scheduleUpdate([&](float) { log.push_back("u-1"); }, &b, -1, false);
    s.scheduleUpdate([&](float) { log.push_back("u5b"); }, &c, 5, false);
    s.update(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"u-1", "u5", "u5b", "timer"}));
}

TEST(SchedulerTest, PausedEntryKeepsElapsedTime) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    s.schedule([&](float) { ++fired; }, &target, 1.0f, false, "t");
    for (int i = 0; i < 30; ++i) s.update(kDt);
    s.pauseTarget(&target);
    // Ten seconds of paused frames add nothing. The 30 frames counted before the pause remain, so
    // 29 more reach 59 and the next one completes the second.
    for (int i = 0; i < 600; ++i) s.update(kDt);
    EXPECT_EQ(fired, 0);
    s.resumeTarget(&target);
    for (int i = 0; i < 29; ++i) s.update(kDt);
    EXPECT_EQ(fired, 0);
    s.update(kDt);
    EXPECT_EQ(fired, 1);
}

TEST(SchedulerTest, PausingATargetWithoutEntryIsNotRemembered) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    // There is no entry yet, so this call has nothing to mark, and the timer scheduled afterwards
    // runs on the first update.
    s.pauseTarget(&target);
    EXPECT_FALSE(s.isTargetPaused(&target));
    s.schedule([&](float) { ++fired; }, &target, 0.0f, false, "t");
    s.update(kDt);
    EXPECT_EQ(fired, 1);
}

TEST(SchedulerTest, NewTimerOnAPausedEntryWaitsForResume) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    // This timer exists to give the target an entry that can be paused. At 10 s it does not come
    // due in the two frames of this test.
    s.schedule([](float) {}, &target, 10.0f, false, "other");
    s.pauseTarget(&target);
    s.schedule([&](float) { ++fired; }, &target, 0.0f, false,
               "t");  // `paused` ignored: entry exists
    s.update(kDt);
    EXPECT_EQ(fired, 0);
    s.resumeTarget(&target);
    s.update(kDt);
    EXPECT_EQ(fired, 1);
}

TEST(SchedulerTest, TimeScaleStretchesFrames) {
    Scheduler s;
    int target = 0;
    int fired = 0;
    s.setTimeScale(2.0f);
    s.schedule([&](float) { ++fired; }, &target, 0.1f, false, "t");
    // Each frame counts for 2/60 s, so 0.1 s is reached after three frames instead of six.
    for (int i = 0; i < 3; ++i) s.update(kDt);
    EXPECT_EQ(fired, 1);
}

// --- Through nodes and the director ------------------------------------------------

class Probe : public Node {
public:
    // A node that counts its updates and selector runs and can report its own end, so that tests
    // can watch scheduling from outside the engine.
    ENGINE_CREATE_FUNC(Probe)
    ~Probe() override {
        // The flag belongs to the test and must outlive the node; null means nobody is watching.
        if (destroyed) *destroyed = true;
    }
    void update(float dt) override {
        ++updates;
        if (onUpdate) onUpdate(dt);
    }
    void tickSelector(float) { ++selectorFires; }
    bool* destroyed = nullptr;
    int updates = 0;
    int selectorFires = 0;
    // Read from inside a callback after the node has left its parent, to show that its memory
    // still holds.
    int value = 42;
    std::function<void(float)> onUpdate;
};

using NodeSchedulingTest = HarnessTest;

TEST_F(NodeSchedulingTest, NodeTimerOnSixthFrameAndSelectorKeys) {
    Probe* p = Probe::create();
    add(p);
    int fired = 0;
    p->schedule([&](float) { ++fired; }, 0.1f, "k");
    p->schedule(&Probe::tickSelector, 0.1f);
    // A timer given as a member function has no name; the function itself is the key, for asking
    // as well as for unscheduling.
    EXPECT_TRUE(p->isScheduled(&Probe::tickSelector));
    step(5);
    EXPECT_EQ(fired, 0);
    step(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(p->selectorFires, 1);
    // Same selector again: still one timer, restarted.
    p->schedule(&Probe::tickSelector, 0.1f);
    step(5);
    EXPECT_EQ(p->selectorFires, 1);
    step(1);
    // Had the second call added a timer instead of restarting the first, both would have run on
    // this frame and the count would be 3.
    EXPECT_EQ(p->selectorFires, 2);
    p->unschedule(&Probe::tickSelector);
    EXPECT_FALSE(p->isScheduled(&Probe::tickSelector));
}

TEST_F(NodeSchedulingTest, TimerOnANodeOutsideTheSceneWaitsUntilItEnters) {
    Probe* p = Probe::create();
    // Nothing else owns the node while it has no parent, so the test keeps a reference across the
    // steps and gives it back at the end.
    p->retain();
    int fired = 0;
    p->schedule([&](float) { ++fired; }, 0.0f, "k");
    step(3);
    EXPECT_EQ(fired, 0);  // not running: its new entry is paused
    add(p);
    step(1);
    EXPECT_EQ(fired, 1);
    p->release();
}

TEST_F(NodeSchedulingTest, NodeRemovedByItsOwnTimerStaysValidUntilTheCallbackReturns) {
    bool destroyed = false;
    Probe* p = Probe::create();
    p->destroyed = &destroyed;
    add(p);
    int seen = 0;
    p->schedule(
        [&, p](float) {
            p->removeFromParent();  // the last owner lets go
            EXPECT_FALSE(destroyed);
            seen = p->value;  // still usable (ASan would object otherwise)
            p->setPosition(1, 2);
        },
        0.0f, "remove");
    // Within this one step the callback runs, the node survives it and is then destroyed, so
    // whatever keeps it alive during the call must let go before the step ends.
    step(1);
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(destroyed);
}

TEST_F(NodeSchedulingTest, CleanupStopsTimersAndUpdateOfTheSubtree) {
    Probe* parent = Probe::create();
    Probe* child = Probe::create();
    parent->addChild(child);
    add(parent);
    int fired = 0;
    child->schedule([&](float) { ++fired; }, 0.0f, "k");
    child->scheduleUpdate();
    step(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(child->updates, 1);
    // Removal takes the parent's owner away. This reference keeps it, and through it the child,
    // alive until both are added back.
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    EXPECT_FALSE(child->isScheduled("k"));
    // Being in the scene again does not restore what the cleanup dropped: both counts stay at 1
    // through three more frames.
    scene()->addChild(parent);
    step(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(child->updates, 1);
    parent->release();
}

TEST_F(NodeSchedulingTest, RemoveWithoutCleanupKeepsTimersPausedUntilReadded) {
    Probe* p = Probe::create();
    add(p);
    int fired = 0;
    p->schedule([&](float) { ++fired; }, 0.0f, "k");
    step(1);
    p->retain();
    // Without cleanup the timer is kept but waits while the node is outside the scene, so three
    // steps add no run and the first one after the return does.
    p->removeFromParentAndCleanup(false);
    step(3);
    EXPECT_EQ(fired, 1);
    add(p);
    step(1);
    EXPECT_EQ(fired, 2);
    p->release();
}

// The pause rules the level controller stands on: a paused node's timers
// wait, and pausing twice then resuming once resumes it.
TEST_F(NodeSchedulingTest, PausingIsAFlagNotACount) {
    Probe* p = Probe::create();
    add(p);
    int fired = 0;
    p->schedule([&](float) { ++fired; }, 0.0f, "k");
    p->pause();
    p->pause();
    step(2);
    EXPECT_EQ(fired, 0);
    p->resume();
    step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeSchedulingTest, LiveTimerStaysPausedButTimerOnANodeWithoutTimersRuns) {
    Probe* busy = Probe::create();
    Probe* idle = Probe::create();
    add(busy);
    add(idle);
    int busyOld = 0, busyNew = 0, idleNew = 0;
    busy->schedule([&](float) { ++busyOld; }, 0.0f, "old");
    busy->pause();
    idle->pause();
    // busy has an entry (paused): its new timer waits too. idle has none: it runs.
    busy->schedule([&](float) { ++busyNew; }, 0.0f, "new");
    idle->scheduleOnce([&](float) { ++idleNew; }, 0.1f, "once");
    // Ten frames are enough for the 0.1 s one-shot, due on the sixth, and would have given each of
    // the busy node's timers ten runs had they not been held.
    step(10);
    EXPECT_EQ(busyOld, 0);
    EXPECT_EQ(busyNew, 0);
    EXPECT_EQ(idleNew, 1);
    busy->resume();
    step(1);
    EXPECT_EQ(busyOld, 1);
    EXPECT_EQ(busyNew, 1);
}

TEST_F(NodeSchedulingTest, PauseTreeFreezesTheSubtreeAndLaterNodesRun) {
    Probe* layer = Probe::create();
    Probe* child = Probe::create();
    Probe* grandchild = Probe::create();
    child->addChild(grandchild);
    layer->addChild(child);
    add(layer);
    int a = 0, b = 0, c = 0, later = 0;
    layer->schedule([&](float) { ++a; }, 0.0f, "a");
    child->schedule([&](float) { ++b; }, 0.0f, "b");
    grandchild->scheduleUpdate();
    grandchild->schedule([&](float) { ++c; }, 0.0f, "c");
    step(1);
    EXPECT_EQ(a + b + c, 3);
    // Pauses the entries that exist at this moment on the layer and both levels below it. It
    // leaves no lasting mark on the layer for nodes added later.
    layer->pauseTree();
    // A popup added under the paused layer runs normally.
    Probe* popup = Probe::create();
    layer->addChild(popup, 1000);
    popup->schedule([&](float) { ++later; }, 0.0f, "later");
    popup->scheduleUpdate();
    step(5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(grandchild->updates, 1);
    EXPECT_EQ(later, 5);
    EXPECT_EQ(popup->updates, 5);
    layer->resumeTree();
    // One frame gives one more run each: the five frames missed during the pause are not made up.
    step(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(grandchild->updates, 2);
}

TEST_F(NodeSchedulingTest, DirectorPauseFreezesTimersAndUpdates) {
    Probe* p = Probe::create();
    add(p);
    int fired = 0;
    p->schedule([&](float) { ++fired; }, 0.5f, "k");
    p->scheduleUpdate();
    step(15);
    director()->pause();
    // Of the 30 frames the timer needs, 15 have passed. These 120 do not count, so after resuming
    // 14 bring it to 29 and one more to its run.
    step(120);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(p->updates, 15);
    director()->resume();
    step(14);
    EXPECT_EQ(fired, 0);
    step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeSchedulingTest, UnscheduleAllCallbacksAlsoStopsUpdate) {
    Probe* p = Probe::create();
    add(p);
    p->scheduleUpdate();
    p->schedule([](float) {}, 1.0f, "k");
    step(1);
    // Covers the per-frame update as well as keyed timers. The update count stays at 1 over the
    // next two frames, and the scheduler itself is asked too.
    p->unscheduleAllCallbacks();
    step(2);
    EXPECT_EQ(p->updates, 1);
    EXPECT_FALSE(p->isScheduled("k"));
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(p));
}

}  // namespace
