// Per-target bookkeeping of the action manager: pausing, tags, counts.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>

#include "action_fixture.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;
using action_test::ActionTest;
using action_test::Calls;
using action_test::Probe;

namespace {

// A manager of its own, so the nodes' running state does not matter.
class ActionManagerTest : public ActionTest {
protected:
    // Adds the node to no scene; nodes_ keeps it for the length of the test.
    Node* makeNode() {
        Node* n = Node::create();
        nodes_.pushBack(n);
        return n;
    }
    // Declared before the manager, which stops its actions when destroyed.
    std::deque<Calls> calls_;
    // A deque keeps references to its elements valid when it grows at the end, so the pointers
    // held by earlier probes survive later calls. A vector could move its elements and leave those
    // pointers dangling.
    Calls& newCalls() { return calls_.emplace_back(); }
    // Members are destroyed in reverse order, so the manager goes first, while its targets and the
    // counters its probes write to still exist.
    RefVector<Node> nodes_;
    ActionManager am;
};

TEST_F(ActionManagerTest, PausingATargetHoldsItsActionsUntilResumed) {
    Node* node = makeNode();
    Calls& calls = newCalls();
    // The last argument is the paused flag of the new entry.
    am.addAction(Probe::create(1, &calls), node, false);
    am.update(0.1f);
    am.pauseTarget(node);
    EXPECT_TRUE(am.isTargetPaused(node));
    am.update(0.1f);
    am.update(0.1f);
    EXPECT_EQ(calls.updates.size(), 1u);
    am.resumeTarget(node);
    // The action's second counted step: 0 at the first update, then 0.25 of a 1 s action. Had the
    // two held updates counted, t would be 0.45.
    am.update(0.25f);
    ASSERT_EQ(calls.updates.size(), 2u);
    EXPECT_NEAR(calls.updates[1], 0.25f, 1e-6);  // paused frames did not count
}

TEST_F(ActionManagerTest, PausingATargetWithoutActionsLeavesLaterActionsRunning) {
    Node* node = makeNode();
    // The node has no entry yet and the call makes none, so nothing is left behind for the later
    // action to inherit.
    am.pauseTarget(node);
    EXPECT_FALSE(am.isTargetPaused(node));
    Calls& calls = newCalls();
    am.addAction(Probe::create(1, &calls), node, false);
    am.update(0.1f);
    EXPECT_EQ(calls.updates.size(), 1u);
}

TEST_F(ActionManagerTest, PausedFlagCountsOnlyWhenTheEntryIsCreated) {
    Node* node = makeNode();
    Calls& first = newCalls();
    Calls& second = newCalls();
    am.addAction(Probe::create(1, &first), node, true);
    am.addAction(Probe::create(1, &second), node, false);  // joins the paused entry
    am.update(0.1f);
    EXPECT_TRUE(first.updates.empty());
    EXPECT_TRUE(second.updates.empty());
    // Resuming acts on the whole entry, so one call frees both probes.
    am.resumeTarget(node);
    am.update(0.1f);
    EXPECT_EQ(second.updates.size(), 1u);

    // Once its last action has ended the entry is gone, and with it the flag.
    Node* other = makeNode();
    // A wait of 0 ends at its first update, which empties the entry.
    am.addAction(DelayTime::create(0), other, false);
    am.pauseTarget(other);
    am.resumeTarget(other);
    am.update(0.1f);
    EXPECT_EQ(am.getNumberOfRunningActionsInTarget(other), 0u);
    // Had the empty entry survived, this pause would mark it and the probe added below would join
    // it paused, whatever its own flag says.
    am.pauseTarget(other);
    Calls& later = newCalls();
    am.addAction(Probe::create(1, &later), other, false);
    am.update(0.1f);
    EXPECT_EQ(later.updates.size(), 1u);
}

TEST_F(ActionManagerTest, TagsFindAndStopTheFirstOrAll) {
    Node* node = makeNode();
    Calls& a = newCalls();
    Calls& b = newCalls();
    Calls& c = newCalls();
    Action* first = Probe::create(1, &a);
    Action* second = Probe::create(1, &b);
    Action* untagged = Probe::create(1, &c);
    first->setTag(7);
    second->setTag(7);
    // The order of adding matters from here on, as a lookup by tag returns the earliest match.
    for (Action* x : {first, second, untagged}) am.addAction(x, node, false);
    EXPECT_EQ(am.getActionByTag(7, node), first);
    am.removeActionByTag(7, node);
    EXPECT_EQ(a.stops, 1);
    EXPECT_EQ(b.stops, 0);
    EXPECT_EQ(am.getActionByTag(7, node), second);
    // Shares the counters of the first probe but is a new action without a tag. It comes after the
    // older untagged one, so the lookup below still finds the probe of c.
    am.addAction(Probe::create(1, &a), node, false);
    am.getActionByTag(Action::kInvalidTag, node)->setTag(7);  // the untagged one
    // Now second and the retagged probe carry 7. Both stop, and the probe added last is the one
    // that remains.
    am.removeAllActionsByTag(7, node);
    EXPECT_EQ(b.stops, 1);
    EXPECT_EQ(c.stops, 1);
    EXPECT_EQ(am.getNumberOfRunningActionsInTarget(node), 1u);
    EXPECT_EQ(am.getActionByTag(7, node), nullptr);
}

TEST_F(ActionManagerTest, CountsActionsThatAreNotDone) {
    Node* x = makeNode();
    Node* y = makeNode();
    std::size_t insideFinalCallback = 0;
    am.addAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                      insideFinalCallback = am.getNumberOfRunningActionsInTarget(x);
                                  })),
                 x, false);
    am.addAction(DelayTime::create(1), y, false);
    am.addAction(RepeatForever::create(DelayTime::create(1)), y, false);
    EXPECT_EQ(am.getNumberOfRunningActions(), 3u);
    // Of y's two, the endless loop never ends.
    EXPECT_EQ(am.getNumberOfEndingActionsInTarget(y), 1u);
    // The first step of an action is at elapsed 0 whatever the frame length. Spending it here lets
    // the next update count its 0.1 s in full.
    am.update(0);
    am.update(0.1f);
    // A node counts as busy until its last step is over.
    EXPECT_EQ(insideFinalCallback, 1u);
    EXPECT_EQ(am.getNumberOfRunningActionsInTarget(x), 0u);
    EXPECT_EQ(am.getNumberOfRunningActions(), 2u);
    // Brings y's wait to 1.1 s, past its length of 1, so the loop alone is left.
    am.update(1);
    EXPECT_EQ(am.getNumberOfRunningActionsInTarget(y), 1u);
    EXPECT_EQ(am.getNumberOfEndingActionsInTarget(y), 0u);
}

TEST_F(ActionManagerTest, CountsTheActionsStartedButNotALoopsOwnSteps) {
    // What an endless loop starts on its own node at each pass (a jitter's
    // next move) is part of it; what it starts elsewhere, and a loop itself,
    // are new actions. An action added again, or refused, is none.
    Node* x = makeNode();
    Node* y = makeNode();
    // Only differences from this value are checked, so the test does not depend on where the
    // counter begins.
    const uint64_t before = am.getActionsStarted();
    Action* wait = DelayTime::create(1);
    am.addAction(wait, x, false);
    // The same object is already on x, so the count stays at one. The sequence around an endless
    // loop below adds nothing either.
    am.addAction(wait, x, false);
    am.addAction(Sequence::create(RepeatForever::create(DelayTime::create(1)), nullptr), x, false);
    EXPECT_EQ(am.getActionsStarted(), before + 1);
    am.addAction(RepeatForever::create(
                     Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                          // Runs on y, the loop's own node, so it is part of the
                                          // loop and is not counted.
                                          am.addAction(MoveBy::create(0.05f, Vec2(1, 0)), y, false);
                                          // Runs on another node, so each pass adds one to the
                                          // count.
                                          am.addAction(MoveBy::create(0.05f, Vec2(1, 0)), x, false);
                                      }))),
                 y, false);
    EXPECT_EQ(am.getActionsStarted(), before + 2);
    am.update(0);
    // Each update completes one 0.1 s pass. Three passes start six moves, of which the three on x
    // count.
    for (int pass = 0; pass < 3; ++pass) am.update(0.1f);
    EXPECT_EQ(am.getActionsStarted(), before + 2 + 3);
}

TEST_F(ActionManagerTest, AddingARunningActionAgainIsIgnored) {
    Node* node = makeNode();
    Calls& calls = newCalls();
    Action* probe = Probe::create(1, &calls);
    am.addAction(probe, node, false);
    am.addAction(probe, node, false);
    am.addAction(nullptr, node, false);
    // Uses the same counters, so a start without a target would show up as a second start below.
    am.addAction(Probe::create(1, &calls), nullptr, false);
    EXPECT_EQ(calls.starts, 1);
    EXPECT_EQ(am.getNumberOfRunningActionsInTarget(node), 1u);
    EXPECT_TRUE(logContains("already runs"));
}

// An action whose stop() calls back into the manager.
class OnStop : public ActionInterval {
public:
    static OnStop* create(std::function<void()> fn) {
        return makeAutoreleased<OnStop>(std::move(fn));
    }
    bool init(std::function<void()> fn) {
        fn_ = std::move(fn);
        return initWithDuration(1);
    }
    void update(float) override {}
    // Takes the callback out of the member before running it. A nested stop() then finds it empty,
    // so it runs at most once, and the local copy lives until the call returns.
    void stop() override {
        ActionInterval::stop();
        if (auto fn = std::exchange(fn_, nullptr)) fn();
    }
    // Copies the callback as it is now; after stop() it is empty and the clone would do nothing.
    OnStop* clone() const override { return create(fn_); }
    OnStop* reverse() const override { return clone(); }

private:
    std::function<void()> fn_;
};

TEST_F(ActionManagerTest, StopMayStopAgainAndStartNewActions) {
    Node* node = makeNode();
    Calls& other = newCalls();
    Calls& after = newCalls();
    am.addAction(OnStop::create([&] {
                     // Re-enters the removal that is calling this stop(). Neither the outer nor
                     // the inner pass may stop an action twice.
                     am.removeAllActionsFromTarget(node);
                     // Added while the outer removal is still under way, and must survive it: that
                     // removal covers the actions present when it began.
                     am.addAction(Probe::create(1, &after), node, false);
                 }),
                 node, false);
    am.addAction(Probe::create(1, &other), node, false);
    am.removeAllActionsFromTarget(node);
    EXPECT_EQ(other.stops, 1);
    EXPECT_EQ(after.starts, 1);
    EXPECT_EQ(after.stops, 0);
    EXPECT_EQ(am.getNumberOfRunningActionsInTarget(node), 1u);
    am.update(0.1f);
    EXPECT_EQ(after.updates.size(), 1u);
    // Stops the late probe while the locals captured by the callback still exist.
    am.removeAllActions();
    EXPECT_EQ(after.stops, 1);
    EXPECT_EQ(other.stops, 1);
}

// Goes through the node and the director's manager instead of am. Three frames reach 0.2 s, or x =
// 20, as the first counts as 0. The paused frames add nothing, and three more reach 0.5 s, or x =
// 50.
TEST_F(ActionTest, NodePauseHoldsItsActions) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    frames(3, 0.1f);
    node->pause();
    frames(3, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    node->resume();
    frames(3, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
}

}  // namespace
