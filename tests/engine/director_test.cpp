/*
 * Steps the director frame by frame through a test harness and checks what runs, in what order and
 * what is left afterwards. Small probe classes write a word to a shared log whenever the engine
 * calls them, and the tests compare that log with the expected sequence. Scene changes are only
 * requested by a call and take effect during a later step, so nearly every check follows one. The
 * tests cover frame order, pausing, the scene stack, a fading transition, timers, sizes and a full
 * reset, with the application object at the end.
 */
#include "engine/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/application.h"
#include "engine/engine.h"  // the umbrella compiles on its own
#include "engine/gl_view.h"
#include "engine/host_calls.h"
#include "engine/node.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/transition.h"
#include "support/harness.h"

namespace {

using engine::Director;
using engine::Event;
using engine::EventListenerTouchOneByOne;
using engine::GameThreadQueue;
using engine::Layer;
using engine::Node;
using engine::ReleasePool;
using engine::Scene;
using engine::Size;
using engine::Touch;
using engine::TransitionFade;
using engine::Vec2;
using engine::testing::HarnessTest;

// An action that logs every step (the frame-order probe).
class LogAction : public engine::ActionInterval {
public:
    // The duration of 100 s is far longer than any of these tests runs, so the action does not
    // finish by itself. The log is not owned and must outlive the action.
    static LogAction* create(std::vector<std::string>* log) {
        auto* a = new LogAction();
        a->log_ = log;
        a->initWithDuration(100);
        a->autorelease();
        return a;
    }
    void step(float dt) override {
        log_->push_back("action");
        ActionInterval::step(dt);
    }
    // Clone and reverse both return a fresh action that writes to the same log. A logging action
    // has nothing to play backwards, so the two are alike.
    LogAction* clone() const override { return create(log_); }
    LogAction* reverse() const override { return create(log_); }

private:
    std::vector<std::string>* log_ = nullptr;
};

// Both pointers are optional and not owned. Whatever they point to must outlive the node, as the
// destructor writes through one of them.
class Probe : public Node {
public:
    ENGINE_CREATE_FUNC(Probe)
    ~Probe() override {
        if (destroyed) *destroyed = true;
    }
    void update(float) override {
        if (log) log->push_back("update");
    }
    std::vector<std::string>* log = nullptr;
    bool* destroyed = nullptr;
};

// Writes each step of a scene's life cycle to the log together with the scene's name. On the way
// in the base class goes first and the line is written after it. On the way out the line is
// written before the base class does its work.
class LogScene : public Scene {
public:
    ENGINE_CREATE_FUNC(LogScene)
    static LogScene* named(const std::string& n, std::vector<std::string>* log) {
        LogScene* s = create();
        s->setName(n);
        s->log = log;
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        log->push_back("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log->push_back("finish " + getName());
    }
    void onExitTransitionDidStart() override {
        log->push_back("exitStart " + getName());
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        log->push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override {
        log->push_back("cleanup " + getName());
        Scene::cleanup();
    }
    std::vector<std::string>* log = nullptr;
};

class DirectorTest : public HarnessTest {
protected:
    std::vector<std::string> log;
};

// Every stage of a frame leaves one word in the log, so a single tick shows the whole order. Game
// code leans on this order, for instance on input being handled before the updates of the same
// frame.
TEST_F(DirectorTest, OneTickRunsQueueInputUpdatesTimersActionsSwitchAndPoolInOrder) {
    Probe* p = Probe::create();
    p->log = &log;
    p->setContentSize(Size(1136, 640));
    add(p);
    p->scheduleUpdate();
    // An interval of 0 means once in every frame.
    p->schedule([&](float) { log.push_back("timer"); }, 0.0f, "t");
    p->runAction(LogAction::create(&log));
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("touch");
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, p);
    // One frame to let everything settle, then the log is emptied so that it holds exactly the
    // tick under test.
    step(1);
    log.clear();

    bool tempDestroyed = false;
    GameThreadQueue::get().post([&] {
        log.push_back("queue");
        // Nothing retains this node, so the release pool is its only owner and must destroy it by
        // the end of the tick.
        Probe* temp = Probe::create();  // autoreleased during the frame
        temp->destroyed = &tempDestroyed;
    });
    director()->queueTouchBegan(1, 5, 5);
    LogScene* next = LogScene::named("next", &log);
    director()->replaceScene(next);
    EXPECT_EQ(director()->getRunningScene(), scene());  // the switch waits for the tick
    EXPECT_NE(director()->getRunningScene(), next);
    step(1);
    // The old scene still gets its update, timer and action in this tick, as the switch comes
    // after them. The new scene enters and finishes in the same tick but is not updated yet.
    EXPECT_EQ(log, (std::vector<std::string>{"queue", "touch", "update", "timer", "action",
                                             "enter next", "finish next"}));
    EXPECT_TRUE(tempDestroyed);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(ReleasePool::size(), 0u);
}

TEST_F(DirectorTest, PauseStopsUpdatesTimersAndActionsButNotTouchesOrDrawing) {
    Probe* p = Probe::create();
    p->log = &log;
    p->setContentSize(Size(1136, 640));
    add(p);
    p->scheduleUpdate();
    p->runAction(LogAction::create(&log));
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("touch");
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, p);
    // Paused frames are still ticks: input is delivered, while time stands still for updates,
    // timers and actions.
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    log.clear();
    touchDown(Vec2(5, 5));
    step(3);
    // Three paused frames leave nothing but the one touch.
    EXPECT_EQ(log, (std::vector<std::string>{"touch"}));
    director()->resume();
    step(1);
    // The single frame after resuming adds one update and one action step. The paused frames are
    // not made up for.
    EXPECT_EQ(log, (std::vector<std::string>{"touch", "update", "action"}));
}

TEST_F(DirectorTest, ReplaceScenePushAndPop) {
    LogScene* a = LogScene::named("a", &log);
    runScene(a);
    LogScene* b = LogScene::named("b", &log);
    log.clear();
    director()->pushScene(b);
    step(1);
    // There is no "cleanup a", since a stays on the stack below b and will be entered again.
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart a", "exit a", "enter b", "finish b"}));
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    log.clear();
    director()->popScene();
    step(1);
    // The popped scene does get its cleanup, as it will not come back, and a is entered a second
    // time.
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart b", "exit b", "cleanup b", "enter a",
                                             "finish a"}));
    EXPECT_EQ(director()->getRunningScene(), a);
    log.clear();
    LogScene* c = LogScene::named("c", &log);
    director()->replaceScene(c);
    step(1);
    // Replacing swaps only the top of the stack, so a is cleaned up and the depth stays at 1.
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart a", "exit a", "cleanup a", "enter c",
                                             "finish c"}));
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

// During a transition the transition itself is the running scene and holds both of the others. The
// old scene's exit and cleanup, and the new one's finish, wait until the fade is over.
TEST_F(DirectorTest, TransitionFadeRunsTheScenesLifeCycle) {
    LogScene* a = LogScene::named("a", &log);
    runScene(a);
    LogScene* b = LogScene::named("b", &log);
    log.clear();
    director()->replaceScene(TransitionFade::create(0.5f, b, engine::Color3B::WHITE));
    step(1);
    // b has entered already, but "exit a" is missing because a is still needed for the first half
    // of the fade.
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart a", "enter b"}));
    auto* fade = dynamic_cast<TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());  // no touches meanwhile
    step(9);  // 0.15 s of 0.5 s: fading a out to white, 60 % there
    // The first half lasts 0.25 s, so after 9 frames the overlay stands at 0.15 / 0.25 = 0.6 of
    // 255, which is 153.
    EXPECT_NEAR(fade->getOverlayOpacity(), 153, 2);
    const engine::Renderer& r = render();
    ASSERT_FALSE(r.commands().empty());
    // The overlay has to come last to lie above the scenes. Red at 255 fits the white that was
    // asked for.
    EXPECT_EQ(r.commands().back().mesh.vertices.at(0).color.r, 255);
    log.clear();
    // This makes 29 frames of fading, one short of the end. The step that started the transition
    // does not count towards them.
    step(20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director()->getRunningScene(), fade);
    step(1);  // 30 frames = 0.5 s: the fade ends and the director switches to b
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "finish b", "cleanup a"}));
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    EXPECT_TRUE(b->isRunning());  // (a is released by now)
}

TEST_F(DirectorTest, NodeTimersRunOnlyInTheRunningScene) {
    Scene* s = Scene::create();
    // Without this the release pool would destroy the scene in the two frames below, as nothing
    // else owns it yet.
    s->retain();  // kept across frames until it runs
    Probe* p = Probe::create();
    s->addChild(p);
    int fired = 0;
    p->schedule([&](float) { ++fired; }, 0.0f, "t");
    step(2);
    // The timer is scheduled, but its node is not in a running scene, so it stays silent.
    EXPECT_EQ(fired, 0);
    runScene(s);  // entered at the end of this frame
    // The director holds the scene from here on, so the test gives back its own reference.
    s->release();
    // Timers have already had their turn in the frame when the scene enters, so the first call
    // comes one frame later.
    EXPECT_EQ(fired, 0);
    step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectorTest, WinSizeAndLayerSize) {
    EXPECT_EQ(director()->getWinSize(), Size(1136, 640));
    EXPECT_EQ(director()->getVisibleSize(), Size(1136, 640));
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2::ZERO);
    Layer* l = Layer::create();
    EXPECT_EQ(l->getContentSize(), Size(1136, 640));
    EXPECT_TRUE(l->isIgnoreAnchorPointForPosition());
    l->setPosition(10, 20);
    // With the anchor point ignored, the position is that of the lower-left corner.
    EXPECT_EQ(l->getBoundingBox().origin, Vec2(10, 20));
    l->setScale(0.5f);  // scales about its centre
    // At half size about the centre, each side moves in by a quarter of the full size: 1136 / 4 =
    // 284 and 640 / 4 = 160.
    EXPECT_TRUE(l->getBoundingBox().origin.equalsWithin(Vec2(10 + 284, 20 + 160), 1e-3f));
    // Screen coordinates count down from the top and the engine's count up from the bottom, so the
    // top-left corner gets y = 640.
    EXPECT_TRUE(director()->convertToGL(Vec2(0, 0)).equalsWithin(Vec2(0, 640), 1e-4f));
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.0f / 60.0f);
}

TEST_F(DirectorTest, CountsFramesAndEnds) {
    const auto frames = director()->getTotalFrames();
    step(3);
    EXPECT_EQ(director()->getTotalFrames(), frames + 3);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 1.0f / 60.0f);
    EXPECT_FALSE(director()->isEnding());
    director()->end();
    EXPECT_TRUE(director()->isEnding());
}

// Fills every part of the director first: a scene with a node, a timer, an action, a node outside
// any scene and a touch not yet handled. After the reset each of these must be gone, or it would
// leak into the next run.
TEST_F(DirectorTest, ResetTearsEverythingDown) {
    bool destroyed = false;
    Probe* p = Probe::create();
    p->destroyed = &destroyed;
    add(p);
    p->schedule([](float) {}, 1.0f, "t");
    p->runAction(LogAction::create(&log));
    bool looseDestroyed = false;
    Probe* loose = Probe::create();  // outside any scene, with an action
    loose->destroyed = &looseDestroyed;
    // The running action ties this node to the action manager, although no scene holds it.
    // Clearing the scenes alone would therefore not be enough to free it.
    loose->runAction(LogAction::create(&log));
    director()->queueTouchBegan(3, 1, 1);
    director()->reset();
    EXPECT_TRUE(looseDestroyed);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getScheduler()->entryCount(), 0u);
    EXPECT_EQ(director()->getEventDispatcher()->listenerCount(), 0u);
    EXPECT_EQ(director()->pendingInputCount(), 0u);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(ReleasePool::size(), 0u);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
}

// Notes which hooks were called. The attributes hook also stores values that differ from zero, so
// the test can read them back.
class TestApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        launched = true;
        return true;
    }
    void initGLContextAttrs() override {
        engine::GLContextAttrs a;
        a.stencilBits = 8;
        a.depthBits = 24;
        setGLContextAttrs(a);
        attrs = true;
    }
    bool launched = false, attrs = false;
};

TEST(ApplicationTest, LaunchCallsTheHandlersAndTheInstanceIsKnown) {
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    {
        TestApp app;
        EXPECT_EQ(engine::Application::getInstance(), &app);
        EXPECT_TRUE(app.launch());
        EXPECT_TRUE(app.attrs);
        // Read through a static getter, so what the hook stored is available without the
        // application object at hand.
        EXPECT_EQ(engine::Application::getGLContextAttrs().stencilBits, 8);
        EXPECT_TRUE(app.launched);
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

}  // namespace
