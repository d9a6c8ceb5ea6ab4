#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace action_test {

// What an action saw: how often it started and stopped, and every t.
struct Calls {
    int starts = 0;
    int stops = 0;
    std::vector<float> updates;
    int ones() const {
        int n = 0;
        for (float t : updates) n += t == 1.0f ? 1 : 0;
        return n;
    }
};

// A timed action written the way game code writes its own.
class Probe : public engine::ActionInterval {
public:
    static Probe* create(float duration, Calls* calls) {
        return engine::makeAutoreleased<Probe>(duration, calls);
    }
    bool init(float duration, Calls* calls) {
        calls_ = calls;
        return initWithDuration(duration);
    }
    void startWithTarget(engine::Node* target) override {
        ActionInterval::startWithTarget(target);
        ++calls_->starts;
    }
    void update(float t) override { calls_->updates.push_back(t); }
    void stop() override {
        ++calls_->stops;
        ActionInterval::stop();
    }
    Probe* clone() const override { return create(duration_, calls_); }
    Probe* reverse() const override { return clone(); }

private:
    Calls* calls_ = nullptr;
};

// A running scene to hang nodes on; frames step the director's action manager,
// as the director's tick does in its action phase.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        director()->reset();
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        director()->tick(0);
    }
    void TearDown() override {
        director()->reset();
        engine::ReleasePool::drain();
        engine::setLogToStderr(true);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::ActionManager& manager() { return *director()->getActionManager(); }
    engine::Node* addNode() {
        engine::Node* n = engine::Node::create();
        scene_->addChild(n);
        return n;
    }
    static void frame(float dt) { manager().update(dt); }
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) frame(dt);
    }

    engine::Scene* scene_ = nullptr;
};

}  // namespace action_test
