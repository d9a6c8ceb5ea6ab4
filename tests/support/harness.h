#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/render.h"
#include "engine/settings_store.h"
#include "engine/sound.h"

namespace engine {
class Director;
class Node;
class Scene;
}  // namespace engine

namespace engine::testing {

class FrameTimes;  // support/frame_times.h

// Boots the engine headless for a test:
//   - Director reset, a GLView with a 1136 x 640 frame and a 1136 x 640
//     fixed-height design resolution, 1/60 s frames, an empty running scene;
//   - a fresh temporary writable path (removed afterwards) and a settings
//     store that opens there;
//   - a ManualClock at kStartEpoch installed with Clock::set;
//   - Random seeded with 1;
//   - a RecordingSoundBackend whose effects play on with the frames step()
//     runs (a one-shot ends once its length has played);
//   - log lines kept in the ring only (GAME_TEST_LOG=1 also prints them).
class Harness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int64_t kStartEpoch = 1767225600;  // 2026-01-01 00:00:00 UTC

    Harness() = default;
    virtual ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Sets everything up (idempotent); the frame size may differ from 1136 x 640.
    void boot(float frameWidth = 1136, float frameHeight = 640);
    // Tears everything down (idempotent; the destructor calls it).
    void shutdown();
    bool booted() const { return booted_; }

    // --- Time ------------------------------------------------------------
    // Runs `frames` ticks of 1/60 s.
    void step(int frames = 1);
    // Runs round(seconds * 60) ticks of 1/60 s (at least one for seconds > 0).
    void runFor(float seconds);
    // Also moves the wall clock: runs the frames and advances the clock by
    // whole seconds as they pass.
    void runForWithClock(float seconds);
    ManualClock& clock() { return *clock_; }
    // Times every frame stepped from now on into `times` (null: stops);
    // kept across boot and shutdown.
    void timeFrames(FrameTimes* times) { frameTimes_ = times; }

    // --- Scenes ----------------------------------------------------------
    Director* director() const;
    Scene* scene() const;
    // Runs the scene (replacing the current one) and steps one frame so it is entered.
    Scene* runScene(Scene* scene);
    // Puts a node into the running scene (entered at once) and returns it.
    Node* add(Node* node, int localZ = 0);

    // --- Finding ------------------------------------------------------------
    // Visible matches in the running scene, in draw order (see node_query.h).
    Node* find(const std::string& selector) const;
    std::vector<Node*> findAll(const std::string& selector) const;
    // Also invisible ones.
    std::vector<Node*> findAllIncludingHidden(const std::string& selector) const;
    std::string dumpTree() const;
    std::string dumpTreeJson() const;

    // --- Input ---------------------------------------------------------------
    // A tap at the centre of what shows of the node's world bounding box on
    // the screen (tapPoint): touch down, one frame, touch up, one frame.
    // Returns false (and does nothing) for null.
    bool tap(Node* node);
    // The first visible match; fails the test when there is none.
    bool tap(const std::string& selector);
    // A tap at a design point (2 frames).
    void tapAt(const Vec2& designPoint);
    // The screen in design units, origin bottom left.
    Rect screen() const;
    // Down at `from`, `steps` moves (one frame each) to `to`, up (steps + 2 frames).
    void drag(const Vec2& from, const Vec2& to, int steps = 5);
    // Single phases, each followed by one frame.
    void touchDown(const Vec2& designPoint, int id = 1);
    void touchMove(const Vec2& designPoint, int id = 1);
    void touchUp(const Vec2& designPoint, int id = 1);
    // The back key (desktop Escape), then one frame.
    void pressBack();

    // --- Services ----------------------------------------------------------------
    SettingsStore* store() const;
    const std::string& writablePath() const { return writablePath_; }
    RecordingSoundBackend& sound() { return *sound_; }
    // Renders the running scene and returns the frame's commands.
    const Renderer& render();

private:
    Vec2 toView(const Vec2& design) const;

    bool booted_ = false;
    std::string writablePath_;
    std::vector<std::string> savedSearchPaths_;
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<RecordingSoundBackend> sound_;
    Renderer renderer_;
    FrameTimes* frameTimes_ = nullptr;
    float clockCarry_ = 0;
};

// GoogleTest fixture: boots in SetUp, shuts down in TearDown.
class HarnessTest : public ::testing::Test, public Harness {
protected:
    void SetUp() override { boot(); }
    void TearDown() override { shutdown(); }
};

}  // namespace engine::testing
