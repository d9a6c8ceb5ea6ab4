/*
 * Plays a change of scenes from within a scene of its own, which draws both the outgoing and the
 * incoming one. onEnter() starts the incoming scene, update() turns elapsed time into a progress
 * from 0 to 1 for onProgress(), and finish() hands the incoming scene to the director. onExit()
 * and cleanup() then pass on the calls that the two scenes are still owed. Event dispatch stays
 * off from onEnter() to onExit().
 */
#include "engine/transition.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/render.h"

namespace engine {

TransitionScene::~TransitionScene() {
    // Either pointer may be null when initialisation stopped early.
    if (in_) in_->release();
    if (out_) out_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || !Scene::init()) return false;
    duration_ = std::max(0.0f, duration);
    in_ = scene;
    in_->retain();
    Director* d = Director::getInstance();
    out_ = d->getRunningScene();
    if (!out_) {
        // With no running scene, an empty one stands in, so the other methods need no null checks.
        out_ = Scene::create();
        if (!out_) return false;
    }
    out_->retain();
    // A scene cannot change to itself. Both references are already taken here, so the destructor
    // balances them after this failure too.
    return in_ != out_;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    // The outgoing scene only hears that its exit has begun; its onExit() waits until this
    // transition exits.
    out_->onExitTransitionDidStart();
    in_->onEnter();
    elapsed_ = 0;
    finished_ = false;
    // Sets the starting look before the first update arrives.
    onProgress(0);
    scheduleUpdateWithPriority(Scheduler::kPriorityNonSystemMin);
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // At 0.2 of 0.5 seconds p is 0.4. A zero duration gives 1 on the first update and avoids the
    // division.
    const float p = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    onProgress(p);
    if (p >= 1.0f) finish();
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    unscheduleUpdate();
    // onProgress() may have left either scene hidden.
    in_->setVisible(true);
    out_->setVisible(true);
    Director* d = Director::getInstance();
    // Read before replaceScene(), so the value is not one which that call has set.
    sendCleanupToOut_ = d->isSendCleanupToScene();
    d->replaceScene(in_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // Skipped if the outgoing scene has already stopped, so it does not exit twice.
    if (out_->isRunning()) out_->onExit();
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (sendCleanupToOut_) out_->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    // The scene visited last is drawn over the other at equal depth, and this node's own children
    // come after both.
    if (inSceneOnTop_) {
        out_->visit(renderer, parentToWorld);
        in_->visit(renderer, parentToWorld);
    } else {
        in_->visit(renderer, parentToWorld);
        out_->visit(renderer, parentToWorld);
    }
    Node::visit(renderer, parentToWorld);
}

// --- Fade ----------------------------------------------------------------------------

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return makeAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    color_ = color;
    return TransitionScene::initWithDuration(duration, scene);
}

// The colour is opaque at the halfway point, where the scenes swap, so the swap is hidden. At p
// 0.25 the overlay is 128, at 0.5 it is 255, and at 0.75 it is 128 again.
void TransitionFade::onProgress(float p) {
    if (p < 0.5f) {
        overlay_ = static_cast<uint8_t>(std::clamp(p * 2.0f, 0.0f, 1.0f) * 255.0f + 0.5f);
        out_->setVisible(true);
        in_->setVisible(false);
    } else {
        overlay_ = static_cast<uint8_t>(std::clamp((1.0f - p) * 2.0f, 0.0f, 1.0f) * 255.0f + 0.5f);
        out_->setVisible(false);
        in_->setVisible(true);
    }
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    TransitionScene::visit(renderer, parentToWorld);
    if (overlay_ == 0) return;
    const Size s = Director::getInstance()->getWinSize();
    const Vec2 corners[4] = {parentToWorld.apply({0, 0}), parentToWorld.apply({s.width, 0}),
                             parentToWorld.apply({0, s.height}),
                             parentToWorld.apply({s.width, s.height})};
    const Vec2 uvs[4] = {};
    renderer.setCurrentGlobalZ(globalZ_);
    renderer.addQuad(std::string(), corners, uvs, Color4B(color_, overlay_));
}

}  // namespace engine
