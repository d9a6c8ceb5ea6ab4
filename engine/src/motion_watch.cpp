/*
 * Collects the motions begun during a frame and hands them to one watcher callback when the frame
 * ends. Records pile up in a shared list only while a watcher is set; set() empties that list, so
 * a new watcher never sees records made for the old one.
 */
#include "engine/motion_watch.h"

#include <utility>

#include "engine/animation.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace engine::motion_watch {
namespace {

// The game's thread alone starts motions and ends frames.
MotionWatcher watcher_;
std::vector<MotionStart> started_;
int framesPlaying_ = 0;

}  // namespace

MotionWatcher set(MotionWatcher watcher) {
    started_.clear();
    return std::exchange(watcher_, std::move(watcher));
}

bool watching() { return static_cast<bool>(watcher_); }

void started(MotionStart start) {
    if (watcher_ && start.node) started_.push_back(std::move(start));
}

void pictureSwapped(Node* sprite, const std::string& before) {
    if (!watcher_ || framesPlaying_ > 0 || before.empty() || !sprite->isRunning()) return;
    // One picture record per sprite and frame: the first swap wins, so name keeps the picture from
    // before the whole run of swaps.
    for (const MotionStart& s : started_)
        if (s.kind == MotionStart::Kind::Picture && s.node.get() == sprite) return;
    MotionStart swap;
    swap.kind = MotionStart::Kind::Picture;
    swap.node = sprite;
    swap.name = before;
    if (const auto* shown = dynamic_cast<const Sprite*>(sprite))
        swap.shown = shown->getSpriteFrame();
    started_.push_back(std::move(swap));
}

void frameEnded() {
    if (!watcher_) return;
    // Emptied before the call, so motions the watcher itself starts are kept for the next frame.
    const std::vector<MotionStart> frame = std::exchange(started_, {});
    // A copy: the watcher may set another while it runs.
    const MotionWatcher watcher = watcher_;
    watcher(frame);
}

FramesPlaying::FramesPlaying() { ++framesPlaying_; }
FramesPlaying::~FramesPlaying() { --framesPlaying_; }

}  // namespace engine::motion_watch
