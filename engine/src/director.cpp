/*
 * Runs the game loop: a tick drains posted work and queued input, advances timers and actions,
 * switches scenes, empties the release pool and commits settings, while render draws the running
 * scene. The scene calls edit the stack and set next_; running_ itself changes later, in
 * setNextScene, so the scene that asked for the switch can finish its update. The stack holds one
 * reference to a scene and running_ another. Input is queued under inputMutex_ and dispatched only
 * from tick.
 */
#include "engine/director.h"

#include <utility>

#include "engine/freed_memory.h"
#include "engine/gl_view.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "engine/motion_watch.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/transition.h"

namespace engine {

namespace {
Director* g_director = nullptr;
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still find it.
    if (!g_director) g_director = new Director();
    return g_director;
}

// Null until getInstance has been called, so a caller can look for the director without creating
// it.
Director* Director::peekInstance() { return g_director; }

Director::Director() = default;

Director::~Director() = default;

void Director::reset() {
    // Scenes: the running one leaves, everything is cleaned up and released.
    if (next_ && next_ != running_) {
        // A pending scene may not have entered yet, so it is exited only if it runs, but cleaned
        // up either way.
        if (next_->isRunning()) next_->onExit();
        next_->cleanup();
    }
    // The two scenes of a transition run on their own beside it, so they are left and cleaned up
    // before the transition itself.
    if (auto* ts = dynamic_cast<TransitionScene*>(running_)) {
        for (Scene* s : {ts->getInScene(), ts->getOutScene()}) {
            if (!s) continue;
            if (s->isRunning()) {
                s->onExitTransitionDidStart();
                s->onExit();
            }
            s->cleanup();
        }
    }
    if (running_) {
        if (running_->isRunning()) {
            running_->onExitTransitionDidStart();
            running_->onExit();
        }
        running_->cleanup();
    }
    for (Scene* s : stack_) {
        // The running and the pending scene were cleaned up above.
        if (s != running_ && s != next_) s->cleanup();
    }
    // The fields and the stack are emptied before the release, so code reached from the scene's
    // destructor cannot find the dying scene through the director.
    Scene* running = std::exchange(running_, nullptr);
    next_ = nullptr;
    stack_.clear();
    if (running) running->release();

    {
        std::lock_guard<std::mutex> lock(inputMutex_);
        input_.clear();
    }
    for (ActiveTouch& t : touches_) {
        // The dispatcher is told first, while the touch is still alive.
        dispatcher_.touchFinished(t.touch);
        t.touch->release();
    }
    touches_.clear();

    // Release everything that is left; destructors may autorelease more.
    for (int i = 0; i < 16 && ReleasePool::size() > 0; ++i) ReleasePool::drain();

    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    scheduler_.setTimeScale(1.0f);
    dispatcher_.removeAllEventListeners();
    dispatcher_.setEnabled(true);
    // Removing actions, timers and listeners can put more objects into the pool. The cap of 16
    // rounds keeps destructors that go on autoreleasing from looping forever.
    for (int i = 0; i < 16 && ReleasePool::size() > 0; ++i) ReleasePool::drain();

    if (view_) {
        view_->release();
        view_ = nullptr;
    }
    sendCleanup_ = false;
    paused_ = false;
    displayStats_ = false;
    ending_ = false;
    animationInterval_ = 1.0f / 60.0f;
    deltaTime_ = 0;
    totalFrames_ = 0;
}

// --- View ------------------------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return view_ ? view_->getFrameSize() : Size::ZERO; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

Rect Director::getSafeAreaRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    if (!view_) return viewPoint;
    return view_->convertViewToDesign(viewPoint);
}

Vec2 Director::convertToUI(const Vec2& designPoint) const {
    if (!view_) return designPoint;
    return view_->convertDesignToView(designPoint);
}

// --- Scenes ------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_ || next_) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_ && !next_) {
        pushScene(scene);
        return;
    }
    if (scene == next_) return;
    // A scene that was waiting and never took over is dropped here, because setNextScene will only
    // see its successor.
    if (next_) {
        if (next_->isRunning()) next_->onExit();
        next_->cleanup();
        next_ = nullptr;
    }
    sendCleanup_ = true;
    if (stack_.empty()) {
        stack_.pushBack(scene);
    } else {
        // Only the top entry changes: with A and B on the stack, replacing by C leaves A and C.
        const std::size_t index = stack_.size() - 1;
        stack_.erase(index);
        stack_.insert(index, scene);
    }
    next_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // The scene underneath stays on the stack to be shown again, so it must leave without cleanup.
    sendCleanup_ = false;
    stack_.pushBack(scene);
    next_ = scene;
}

void Director::popScene() {
    if (stack_.empty()) return;
    // This drops only the stack's reference. A running scene lives on through running_ until the
    // switch.
    stack_.erase(stack_.size() - 1);
    if (stack_.empty()) {
        end();
        return;
    }
    sendCleanup_ = true;
    next_ = stack_.back();
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) return;
    while (stack_.size() > 1) {
        Scene* top = stack_.back();
        // Scenes between the top and the root will not pass through setNextScene, so they are
        // cleaned up now. With R, A and B stacked and B running, A is handled here and B by the
        // switch.
        if (top != running_) {
            if (top->isRunning()) {
                top->onExitTransitionDidStart();
                top->onExit();
            }
            top->cleanup();
        }
        stack_.erase(stack_.size() - 1);
    }
    sendCleanup_ = true;
    next_ = stack_.back();
}

void Director::setNextScene() {
    Scene* next = next_;
    if (!next) return;
    // Cleared before any callback, so a scene requested from onExit or onEnter is kept for the
    // next tick.
    next_ = nullptr;
    next->retain();  // keep it while the old one leaves
    // Both types are found out while the old scene is surely alive; its release below may destroy
    // it.
    const bool runningIsTransition = dynamic_cast<TransitionScene*>(running_) != nullptr;
    const bool newIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
    Scene* old = running_;
    // When a transition comes in, the old scene is not exited here, since the transition still
    // shows it.
    if (!newIsTransition && old) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (sendCleanup_) old->cleanup();
    }
    running_ = next;  // keeps the extra reference taken above
    if (old) old->release();
    // A scene that follows a transition is taken to have been entered by it already, so a second
    // onEnter is avoided.
    if (!runningIsTransition && running_) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

// --- Loop -----------------------------------------------------------------------------

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::tick(float dt) {
    // Time never runs backwards for timers and actions.
    if (dt < 0) dt = 0;
    deltaTime_ = dt;
    scheduler_.beginFrame();
    // 1. Work posted from other threads.
    GameThreadQueue::get().drain();
    // 2. Input (also while paused).
    dispatchInput();
    // 3.-5. Updates, timers, actions.
    if (!paused_) {
        scheduler_.update(dt);
        actionManager_.update(dt);
    }
    // 6. Scene switch.
    const bool switched = next_ != nullptr;
    // Runs after input and updates, so a scene they asked for takes over in the same tick.
    if (switched) setNextScene();
    // The motions the frame started, judged before it is drawn (a test's
    // watcher; none in the game).
    motion_watch::frameEnded();
    // 7. Release pool; a screen left behind hands its pages back, or the
    // next one would keep holding what it last used.
    ReleasePool::drain();
    if (switched) returnFreedMemory();
    // 8. The frame's settings changes, committed together.
    SettingsStore::frameEnded();
    ++totalFrames_;
}

void Director::render(Renderer& renderer) {
    renderer.beginFrame();
    if (running_) running_->visit(renderer, AffineTransform::IDENTITY);
    renderer.endFrame();
}

// --- Input ------------------------------------------------------------------------------

void Director::queueInput(const RawInput& in) {
    std::lock_guard<std::mutex> lock(inputMutex_);
    input_.push_back(in);
}

void Director::queueTouchBegan(int id, float x, float y) {
    queueInput(RawInput{RawInput::Kind::Began, id, x, y});
}
void Director::queueTouchMoved(int id, float x, float y) {
    queueInput(RawInput{RawInput::Kind::Moved, id, x, y});
}
void Director::queueTouchEnded(int id, float x, float y) {
    queueInput(RawInput{RawInput::Kind::Ended, id, x, y});
}
void Director::queueTouchCancelled(int id, float x, float y) {
    queueInput(RawInput{RawInput::Kind::Cancelled, id, x, y});
}
void Director::queueKeyPressed(EventKeyboard::KeyCode key) {
    queueInput(RawInput{RawInput::Kind::KeyDown, 0, 0, 0, key});
}
void Director::queueKeyReleased(EventKeyboard::KeyCode key) {
    queueInput(RawInput{RawInput::Kind::KeyUp, 0, 0, 0, key});
}
void Director::queueBackKey() {
    // One back key becomes a press and a release, so listeners for either see it.
    queueKeyPressed(EventKeyboard::KeyCode::BACK);
    queueKeyReleased(EventKeyboard::KeyCode::BACK);
}

std::size_t Director::pendingInputCount() const {
    std::lock_guard<std::mutex> lock(inputMutex_);
    return input_.size();
}

void Director::dispatchInput() {
    {
        std::lock_guard<std::mutex> lock(inputMutex_);
        if (input_.empty()) return;
        // Swapping keeps the lock short and lets handlers queue input without deadlock. What they
        // add waits for the next tick.
        inputWork_.swap(input_);
    }
    for (const RawInput& in : inputWork_) {
        switch (in.kind) {
            case RawInput::Kind::KeyDown:
            case RawInput::Kind::KeyUp: {
                EventKeyboard ev(in.key, in.kind == RawInput::Kind::KeyDown);
                dispatcher_.dispatchEvent(&ev);
                break;
            }
            default:
                dispatchTouch(in);
                break;
        }
    }
    // Must be empty before the next swap, or old events would go back into the queue; clearing
    // keeps the buffer for reuse.
    inputWork_.clear();
}

void Director::dispatchTouch(const RawInput& in) {
    const Vec2 view(in.x, in.y);
    const Vec2 design = convertToGL(view);
    auto find = [&]() -> ActiveTouch* {
        for (ActiveTouch& t : touches_)
            if (t.id == in.id) return &t;
        return nullptr;
    };
    EventTouch ev;
    Touch* touch = nullptr;
    if (in.kind == RawInput::Kind::Began) {
        if (ActiveTouch* old = find()) {
            // A new touch with the id of one still down: the old one is cancelled.
            RawInput cancel = in;
            // The cancel carries the old touch's last position, not the new one's. The nested call
            // removes the old entry, so an id is held by one touch at a time, and it recurses only
            // once because its kind is not Began.
            cancel.kind = RawInput::Kind::Cancelled;
            cancel.x = old->touch->getLocationInView().x;
            cancel.y = old->touch->getLocationInView().y;
            dispatchTouch(cancel);
        }
        // The reference from new belongs to touches_ and is given up when the touch ends or in
        // reset.
        touch = new Touch();
        touch->setTouchInfo(in.id, view, design);
        touches_.push_back(ActiveTouch{in.id, touch});
        ev.setEventCode(EventTouch::EventCode::BEGAN);
    } else {
        ActiveTouch* at = find();
        // A move or end without a known touch is dropped, such as one arriving after reset has
        // emptied the list.
        if (!at) return;
        touch = at->touch;
        touch->setTouchInfo(in.id, view, design);
        switch (in.kind) {
            case RawInput::Kind::Moved:
                ev.setEventCode(EventTouch::EventCode::MOVED);
                break;
            case RawInput::Kind::Ended:
                ev.setEventCode(EventTouch::EventCode::ENDED);
                break;
            default:
                ev.setEventCode(EventTouch::EventCode::CANCELLED);
                break;
        }
    }
    // Keeps the touch alive to the end of this function, even if a handler calls reset and the
    // list's reference goes.
    touch->retain();
    ev.setTouches({touch});
    dispatcher_.dispatchEvent(&ev);
    if (in.kind == RawInput::Kind::Ended || in.kind == RawInput::Kind::Cancelled) {
        // Looked up again by pointer, because handlers may have changed touches_ during the
        // dispatch.
        for (auto it = touches_.begin(); it != touches_.end(); ++it) {
            if (it->touch == touch) {
                dispatcher_.touchFinished(touch);
                touches_.erase(it);
                touch->release();
                break;
            }
        }
    }
    touch->release();
}

}  // namespace engine
