/*
 * Checks who gets a touch, in what order and for how long. Pads that log each phase are placed in
 * a running scene, the harness taps, drags or presses at given points, and the log is compared
 * with the expected order. A listener that claims a touch at its beginning receives the later
 * phases, and swallowing keeps the touch from listeners further down. Other tests cover pausing,
 * cleanup, changes made during dispatch, fixed priorities, the input queue, the back key and the
 * mapping between view and design coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/event_dispatcher.h"
#include "engine/gl_view.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "support/harness.h"

namespace {

using engine::Director;
using engine::Event;
using engine::EventDispatcher;
using engine::EventKeyboard;
using engine::EventListenerKeyboard;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Touch;
using engine::Vec2;
using engine::testing::HarnessTest;

// A square that claims touches inside its world bounding box and logs phases.
class Pad : public Node {
public:
    ENGINE_CREATE_FUNC(Pad)
    static Pad* make(const std::string& name, std::vector<std::string>* log, Rect rect,
                     bool swallow = true) {
        Pad* p = create();
        p->setName(name);
        p->log = log;
        p->setContentSize(rect.size);
        p->setPosition(rect.origin);
        p->listener = EventListenerTouchOneByOne::create();
        p->listener->setSwallowTouches(swallow);
        p->listener->onTouchBegan = [p](Touch* t, Event*) {
            // The touch is brought into the pad's own space, so the test rectangle starts at (0,0)
            // wherever the pad and its parents are placed.
            const Vec2 local = p->convertTouchToNodeSpace(t);
            const bool hit = Rect(0, 0, p->getContentSize().width, p->getContentSize().height)
                                 .containsPoint(local);
            // Misses are logged too, which lets a test tell a pad that was asked and declined from
            // one that was never asked.
            p->log->push_back("began " + p->getName() + (hit ? " hit" : " miss"));
            if (hit && p->onHit) p->onHit();
            // The return value is the claim: a pad that answers false gets no moved, ended or
            // cancelled call for this touch.
            return hit;
        };
        p->listener->onTouchMoved = [p](Touch*, Event*) {
            p->log->push_back("moved " + p->getName());
        };
        p->listener->onTouchEnded = [p](Touch*, Event*) {
            p->log->push_back("ended " + p->getName());
            // Comes last because the hook may remove the pad from its parent, and nothing here
            // needs the pad after that.
            if (p->onEnded) p->onEnded();
        };
        p->listener->onTouchCancelled = [p](Touch*, Event*) {
            p->log->push_back("cancelled " + p->getName());
        };
        // Ties the listener to the pad's place in the scene, so its turn follows the draw order
        // and its life follows the pad. The pad is not in a scene yet at this point; it gets
        // touches once it has been added.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            p->listener, p);
        return p;
    }
    ~Pad() override {
        if (destroyed) *destroyed = true;
    }
    // Borrowed from the test and not owned, so the list has to outlive the last dispatch to the
    // pad.
    std::vector<std::string>* log = nullptr;
    EventListenerTouchOneByOne* listener = nullptr;
    std::function<void()> onHit, onEnded;
    // Optional flag owned by the test, set by the destructor so that a test can see the moment the
    // pad is gone.
    bool* destroyed = nullptr;
    // A known number to read back after the pad has been removed, as proof that its memory is
    // still valid.
    int value = 7;
};

class TouchTest : public HarnessTest {
protected:
    // One list for all pads of a test, so it records the order between pads and not just the calls
    // to each.
    std::vector<std::string> log;
    // Asks the director anew at each call, so it stays right when a test shuts the engine down and
    // boots it again.
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
};

TEST_F(TouchTest, SwallowedTouchNeverReachesTheLayerBelow) {
    add(Pad::make("below", &log, Rect(0, 0, 1136, 640)), 0);
    add(Pad::make("above", &log, Rect(100, 100, 200, 200)), 1);
    // The point lies inside both pads, since the upper one covers 100 to 300 on both axes. The
    // lower pad must not even log a miss.
    tapAt(Vec2(150, 150));
    EXPECT_EQ(log, (std::vector<std::string>{"began above hit", "ended above"}));
    log.clear();
    tapAt(Vec2(800, 500));  // the top pad misses: the touch goes on down
    EXPECT_EQ(log,
              (std::vector<std::string>{"began above miss", "began below hit", "ended below"}));
}

TEST_F(TouchTest, NonSwallowingClaimerLetsTheTouchGoOn) {
    add(Pad::make("below", &log, Rect(0, 0, 1136, 640)), 0);
    add(Pad::make("above", &log, Rect(0, 0, 1136, 640), false), 1);
    tapAt(Vec2(10, 10));
    // Both pads hold a claim, and the ended phase goes through them in the same top-down order as
    // the beginning.
    EXPECT_EQ(log, (std::vector<std::string>{"began above hit", "began below hit", "ended above",
                                             "ended below"}));
}

TEST_F(TouchTest, TopmostByLocalZThenByDrawOrderGetsItFirst) {
    const Rect all(0, 0, 1136, 640);
    add(Pad::make("z5", &log, all, false), 5);
    add(Pad::make("z1first", &log, all, false), 1);
    add(Pad::make("z1second", &log, all, false), 1);  // drawn after z1first
    Pad* parent = Pad::make("parent", &log, all, false);
    parent->addChild(Pad::make("childBehind", &log, all, false), -1);
    parent->addChild(Pad::make("childFront", &log, all, false), 0);
    add(parent, 3);
    touchDown(Vec2(5, 5));
    // This is the draw order reversed. The group at z 3 is kept together between z 5 and z 1, and
    // inside it the child at 0 comes before the parent, and the child at -1 after it. Of the two
    // equals at z 1 the later one comes first.
    EXPECT_EQ(log, (std::vector<std::string>{"began z5 hit", "began childFront hit",
                                             "began parent hit", "began childBehind hit",
                                             "began z1second hit", "began z1first hit"}));
    // Lifts the finger so that the touch does not stay active after the check.
    touchUp(Vec2(5, 5));
}

TEST_F(TouchTest, GlobalZOutranksTheTree) {
    const Rect all(0, 0, 1136, 640);
    Pad* low = Pad::make("lowLocalHighGlobal", &log, all);
    // Global order is compared before the tree: 10 beats the default of the other pad, although
    // the local orders are -100 against 100. The winner swallows, so the other pad logs nothing.
    low->setGlobalZOrder(10);
    add(low, -100);
    add(Pad::make("high", &log, all), 100);
    tapAt(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"began lowLocalHighGlobal hit",
                                             "ended lowLocalHighGlobal"}));
}

TEST_F(TouchTest, OnlyTheClaimerGetsMovedAndEnded) {
    add(Pad::make("a", &log, Rect(0, 0, 100, 100), false), 1);
    add(Pad::make("b", &log, Rect(500, 0, 100, 100), false), 0);
    // The drag ends inside pad "b", but the claim was settled where the touch began, so "b" hears
    // nothing more. Two steps give the two moved entries.
    drag(Vec2(50, 50), Vec2(550, 50), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"began a hit", "began b miss", "moved a", "moved a",
                                             "ended a"}));
}

TEST_F(TouchTest, TouchLocationsAreDesignCoordinates) {
    Pad* p = Pad::make("p", &log, Rect(0, 0, 1136, 640));
    std::vector<Vec2> seen;
    // Replaces the pad's logging handler, and stores five points per move, in the order checked
    // below.
    p->listener->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getStartLocation());
        seen.push_back(t->getDelta());
        seen.push_back(t->getLocationInView());
    };
    add(p);
    touchDown(Vec2(100, 600));
    touchMove(Vec2(110, 590));
    // Lifted at the place of the last move, so no second move is reported and the list stays at
    // five.
    touchUp(Vec2(110, 590));
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen[0].equalsWithin(Vec2(110, 590), 1e-3f));
    EXPECT_TRUE(seen[1].equalsWithin(Vec2(100, 600), 1e-3f));
    EXPECT_TRUE(seen[2].equalsWithin(Vec2(100, 600), 1e-3f));
    // The delta is the current point minus the previous one: 110 - 100 = 10 and 590 - 600 = -10.
    EXPECT_TRUE(seen[3].equalsWithin(Vec2(10, -10), 1e-3f));
    // The view counts y from the top, so design y 590 becomes 640 - 590 = 50.
    EXPECT_TRUE(seen[4].equalsWithin(Vec2(110, 50), 1e-3f));  // view: top-left origin
}

TEST_F(TouchTest, DisabledPausedAndDetachedListenersGetNothing) {
    const Rect all(0, 0, 1136, 640);
    Pad* base = Pad::make("base", &log, all);
    add(base, 0);
    Pad* top = Pad::make("top", &log, all);
    add(top, 1);
    top->listener->setEnabled(false);
    tapAt(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"began base hit", "ended base"}));
    log.clear();
    top->listener->setEnabled(true);
    top->pause();
    tapAt(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"began base hit", "ended base"}));
    log.clear();
    top->resume();
    // The parent's reference goes with the removal; this one keeps the pad alive until it is added
    // again.
    top->retain();
    // Without cleanup the listener stays registered and is merely inactive, which is what lets the
    // later add bring it back.
    top->removeFromParentAndCleanup(false);  // kept but not running
    tapAt(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"began base hit", "ended base"}));
    log.clear();
    add(top, 1);  // re-entering resumes its listener
    tapAt(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"began top hit", "ended top"}));
    top->release();
}

TEST_F(TouchTest, CleanupRemovesTheListener) {
    Pad* p = Pad::make("p", &log, Rect(0, 0, 1136, 640));
    add(p);
    EXPECT_TRUE(dispatcher()->hasEventListenersForTarget(p));
    // Taken as a starting count, so the check does not depend on how many listeners exist besides
    // this one.
    const std::size_t before = dispatcher()->listenerCount();
    p->retain();
    p->removeFromParentAndCleanup(true);
    EXPECT_FALSE(dispatcher()->hasEventListenersForTarget(p));
    EXPECT_EQ(dispatcher()->listenerCount(), before - 1);
    // Cleanup was final for the listener: the pad is back in the scene but gets no touches until a
    // new listener is registered for it.
    add(p);
    tapAt(Vec2(5, 5));
    EXPECT_TRUE(log.empty());
    p->release();
}

TEST_F(TouchTest, PauseTreeFreezesListenersAndLaterNodesGetTouches) {
    const Rect all(0, 0, 1136, 640);
    Pad* layer = Pad::make("layer", &log, all);
    layer->addChild(Pad::make("button", &log, Rect(0, 0, 100, 100)), 1);
    add(layer);
    // Freezes the listeners of the layer and of the button already under it; a child added later
    // is not covered by this call.
    layer->pauseTree();
    tapAt(Vec2(5, 5));
    EXPECT_TRUE(log.empty());
    // The popup that paused the level is added afterwards and works.
    layer->addChild(Pad::make("popup", &log, all), 1000);
    tapAt(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"began popup hit", "ended popup"}));
    log.clear();
    // The popup covers the whole area and swallows, so it has to go before a tap can reach the
    // button again.
    layer->getChildByName("popup")->removeFromParent();
    layer->resumeTree();
    tapAt(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"began button hit", "ended button"}));
}

TEST_F(TouchTest, NodeRemovedInItsOwnHandlerStaysValidUntilItReturns) {
    bool destroyed = false;
    Pad* p = Pad::make("p", &log, Rect(0, 0, 1136, 640));
    p->destroyed = &destroyed;
    int seen = 0;
    // The pointer is captured by value and the pad's removal happens inside its own callback. The
    // engine has to hold the pad until the handler returns, or the read and the call after the
    // removal would touch freed memory.
    p->onEnded = [&, p] {
        p->removeFromParent();
        EXPECT_FALSE(destroyed);
        seen = p->value;
        p->setVisible(false);
    };
    add(p);
    step(1);
    tapAt(Vec2(5, 5));
    EXPECT_EQ(seen, 7);
    // The hold lasts no longer than the dispatch: once the tap is over the pad has been destroyed.
    EXPECT_TRUE(destroyed);
}

TEST_F(TouchTest, ListenersAddedOrRemovedDuringDispatchTakeEffectSafely) {
    const Rect all(0, 0, 1136, 640);
    Pad* base = Pad::make("base", &log, all, false);
    add(base, 0);
    Pad* victim = Pad::make("victim", &log, all, false);
    add(victim, 1);
    Pad* top = Pad::make("top", &log, all, false);
    add(top, 2);
    // Runs in the middle of the began phase, after the dispatcher has started going through the
    // listeners for this touch.
    top->onHit = [&] {
        victim->removeFromParent();                       // below, not yet called: skipped
        add(Pad::make("newcomer", &log, all, false), 3);  // from the next touch on
    };
    touchDown(Vec2(5, 5));
    // The victim at z 1 stood between the two logged pads and was skipped, and the newcomer at z 3
    // did not join a touch already under way.
    EXPECT_EQ(log, (std::vector<std::string>{"began top hit", "began base hit"}));
    log.clear();
    // The hook has to go before the next tap, since it would otherwise remove the victim a second
    // time through a pointer that is no longer valid.
    top->onHit = nullptr;
    touchUp(Vec2(5, 5));
    tapAt(Vec2(5, 5));
    // The first two entries end the old touch, which the newcomer never claimed. The new touch
    // then starts with the newcomer, now on top.
    EXPECT_EQ(log, (std::vector<std::string>{"ended top", "ended base", "began newcomer hit",
                                             "began top hit", "began base hit", "ended newcomer",
                                             "ended top", "ended base"}));
}

TEST_F(TouchTest, FixedPriorityListenersAroundTheSceneGraph) {
    add(Pad::make("graph", &log, Rect(0, 0, 1136, 640), false));
    auto fixed = [&](const std::string& name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        // The name is captured as a copy, because the parameter refers to a temporary string that
        // is gone when this helper has returned. Capturing it by reference would leave the handler
        // with a dead string.
        l->onTouchBegan = [&, name](Touch*, Event*) {
            log.push_back("began " + name);
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
        return l;
    };
    fixed("plus2", 2);
    fixed("minus1", -1);
    auto* plus1 = fixed("plus1", 1);
    tapAt(Vec2(5, 5));
    // Negative priorities run before the scene graph and positive ones after it, both from low to
    // high and not in the order they were added, which was 2, -1, 1. The fixed listeners return
    // false, so just the pad gets an ended call.
    EXPECT_EQ(log, (std::vector<std::string>{"began minus1", "began graph hit", "began plus1",
                                             "began plus2", "ended graph"}));
    dispatcher()->removeEventListener(plus1);
    log.clear();
    tapAt(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"began minus1", "began graph hit", "began plus2",
                                             "ended graph"}));
}

TEST_F(TouchTest, TouchesAreDispatchedAtTheNextTickEvenWhilePaused) {
    add(Pad::make("p", &log, Rect(0, 0, 1136, 640)));
    director()->pause();
    // The queue takes view coordinates with y from the top, as a device would report them, so the
    // design point is converted first.
    const Vec2 v = director()->convertToUI(Vec2(5, 5));
    director()->queueTouchBegan(1, v.x, v.y);
    // Queuing alone delivers nothing; the touch waits as one pending input until the next step,
    // which handles it although the director is paused.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director()->pendingInputCount(), 1u);
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"began p hit"}));
    director()->queueTouchEnded(1, v.x, v.y);
    step(1);
    EXPECT_EQ(director()->activeTouchCount(), 0u);
    director()->resume();
}

TEST_F(TouchTest, BackKeyReachesKeyboardListeners) {
    Node* n = Node::create();
    add(n);
    std::vector<std::string> keys;
    auto* kl = EventListenerKeyboard::create();
    kl->onKeyPressed = [&](EventKeyboard::KeyCode k, Event*) {
        keys.push_back(k == EventKeyboard::KeyCode::BACK ? "down back" : "down other");
    };
    kl->onKeyReleased = [&](EventKeyboard::KeyCode k, Event*) {
        // The press is compared with BACK and the release with KEY_ESCAPE, so the back key has to
        // answer to both names.
        keys.push_back(k == EventKeyboard::KeyCode::KEY_ESCAPE ? "up back" : "up other");
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(kl, n);
    pressBack();
    EXPECT_EQ(keys, (std::vector<std::string>{"down back", "up back"}));
}

TEST_F(TouchTest, HarnessTapHitsTheNodeCentre) {
    Pad* p = Pad::make("p", &log, Rect(300, 200, 40, 40));
    add(Pad::make("bg", &log, Rect(0, 0, 1136, 640)), -1);
    add(p, 1);
    // The harness aims at the middle of the pad, (320,220) here. The background covers that point
    // too, but lies lower and is shut out by the swallow.
    EXPECT_TRUE(tap(p));
    EXPECT_EQ(log, (std::vector<std::string>{"began p hit", "ended p"}));
    // A null node is no error for the harness: it reports that nothing was tapped.
    EXPECT_FALSE(tap(static_cast<Node*>(nullptr)));
}

TEST_F(TouchTest, TapsMapThroughAWideFrame) {
    // The engine is started again with another frame size, so nodes and pointers from before this
    // call must not be used after it.
    shutdown();
    boot(2400, 1080);
    // With the height fixed at 640, the scale is 1080 / 640 = 1.6875, and the visible width is
    // 2400 / 1.6875, about 1422.2. The pad's centre at (1325,525) thus falls near view pixel
    // (2236,194).
    director()->getOpenGLView()->setDesignResolutionSize(1422.2f, 640,
                                                         engine::ResolutionPolicy::FIXED_HEIGHT);
    Pad* p = Pad::make("p", &log, Rect(1300, 500, 50, 50));
    add(p);
    EXPECT_TRUE(tap(p));
    EXPECT_EQ(log, (std::vector<std::string>{"began p hit", "ended p"}));
    // A view pixel in the top-right corner is the design's top-right corner.
    const Vec2 d = director()->convertToGL(Vec2(2400, 0));
    EXPECT_NEAR(d.x, director()->getWinSize().width, 0.01f);
    EXPECT_NEAR(d.y, 640, 0.01f);
}

}  // namespace
