#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/action.h"
#include "engine/event.h"
#include "engine/event_dispatcher.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/scheduler.h"

namespace engine {

class GLView;
class Renderer;
class Scene;

// The one director of the game thread: scenes, frame loop, scheduler, action
// manager, event dispatcher and the queue of raw input.
//
// tick(dt) runs one frame in this order:
//   1. GameThreadQueue::get().drain()
//   2. queued input (touches, keys), dispatched even while paused
//   3. per-frame updates, 4. timers (the scheduler; skipped while paused)
//   5. actions (ActionManager::update; skipped while paused)
//   6. the pending scene switch
//   7. ReleasePool::drain()
//   8. SettingsStore::frameEnded(): the frame's settings changes in one commit
class Director {
public:
    static Director* getInstance();
    // The instance when it has been created (destructors use it), else null.
    static Director* peekInstance();

    // For tests: ends and releases all scenes, clears the scheduler, actions,
    // listeners, queued input, touches and the release pool, drops the view,
    // and restores the defaults (not paused, 1/60 s, frame counter 0).
    void reset();

    // --- View ------------------------------------------------------------
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    // The design size (after the resolution policy).
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getSafeAreaRect() const;
    // View pixels (origin top-left) to design coordinates (origin bottom-left).
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& designPoint) const;

    // --- Scenes ----------------------------------------------------------
    // The switch happens at the scene-switch phase of the next tick.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return running_; }
    Scene* getNextScene() const { return next_; }
    std::size_t getSceneStackSize() const { return stack_.size(); }
    bool isSendCleanupToScene() const { return sendCleanup_; }

    // --- Loop ------------------------------------------------------------
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    float getDeltaTime() const { return deltaTime_; }
    uint64_t getTotalFrames() const { return totalFrames_; }
    // Asks the host to stop the loop.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    void tick(float dt);
    // Visits the running scene (children sorted) into the renderer, between
    // beginFrame and endFrame.
    void render(Renderer& renderer);

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    EventDispatcher* getEventDispatcher() { return &dispatcher_; }

    // --- Raw input (any thread); dispatched at the next tick ---------------
    // View pixels, origin top-left.
    void queueTouchBegan(int id, float viewX, float viewY);
    void queueTouchMoved(int id, float viewX, float viewY);
    void queueTouchEnded(int id, float viewX, float viewY);
    void queueTouchCancelled(int id, float viewX, float viewY);
    void queueKeyPressed(EventKeyboard::KeyCode key);
    void queueKeyReleased(EventKeyboard::KeyCode key);
    // The back key (desktop Escape): pressed then released.
    void queueBackKey();
    std::size_t pendingInputCount() const;
    // Touches currently down.
    std::size_t activeTouchCount() const { return touches_.size(); }

private:
    Director();
    ~Director();

    struct RawInput {
        enum class Kind { Began, Moved, Ended, Cancelled, KeyDown, KeyUp } kind;
        int id = 0;
        float x = 0, y = 0;
        EventKeyboard::KeyCode key = EventKeyboard::KeyCode::NONE;
    };
    void queueInput(const RawInput& in);
    void dispatchInput();
    void dispatchTouch(const RawInput& in);
    void setNextScene();

    GLView* view_ = nullptr;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    RefVector<Scene> stack_;
    bool sendCleanup_ = false;
    bool paused_ = false;
    bool displayStats_ = false;
    bool ending_ = false;
    float animationInterval_ = 1.0f / 60.0f;
    float deltaTime_ = 0;
    uint64_t totalFrames_ = 0;

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher dispatcher_;

    mutable std::mutex inputMutex_;
    std::vector<RawInput> input_;
    std::vector<RawInput> inputWork_;
    struct ActiveTouch {
        int id;
        Touch* touch;
    };
    std::vector<ActiveTouch> touches_;
};

}  // namespace engine
