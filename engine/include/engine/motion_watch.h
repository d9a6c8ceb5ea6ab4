#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/sprite_frame.h"

namespace engine {

// The motions a frame starts, for a watcher that judges each as it starts (a
// test tool: the screen check). With no watcher set, nothing is kept.
struct MotionStart {
    enum class Kind {
        Action,    // an action that changes how its target is seen (a move, a fade, a bar)
        Frames,    // a frame animation (`frames`)
        Skeleton,  // a skeleton animation (`name`)
        Picture,   // a sprite that showed `name` (`shown`) shows another picture
        Refused,   // an action refused: an endless loop held in a `name` ("Sequence")
    };
    Kind kind = Kind::Action;
    RefPtr<Node> node;
    RefPtr<Animation> frames;
    std::string name;
    // For a picture swap: the frame the sprite showed before it.
    RefPtr<SpriteFrame> shown{};
    // For an action that ends on its own: its run in seconds (0: endless).
    float duration = 0;
};

// Called at the end of each frame's updates, before the frame is drawn, with
// the motions the frame started, in the order they started (none on most
// frames: a watcher that follows a motion as it runs sees every frame).
using MotionWatcher = std::function<void(const std::vector<MotionStart>& started)>;

namespace motion_watch {

// Sets the watcher (an empty one stops watching). Returns the one it replaces.
MotionWatcher set(MotionWatcher watcher);
bool watching();
// What the engine's actions, sprites and skeletons report as they start.
void started(MotionStart start);
// A sprite's picture changes from `before` (kept once a frame: the first).
void pictureSwapped(Node* sprite, const std::string& before);
// Hands the frame's starts to the watcher; the director calls it.
void frameEnded();

// While one lives, picture changes are a frame animation's, not a swap.
class FramesPlaying {
public:
    FramesPlaying();
    ~FramesPlaying();
    FramesPlaying(const FramesPlaying&) = delete;
    FramesPlaying& operator=(const FramesPlaying&) = delete;
};

}  // namespace motion_watch
}  // namespace engine
