#pragma once

#include <deque>
#include <functional>
#include <string>

namespace engine {

class Node;
class Scene;

// A screen built a part a frame, so that no frame carries a whole kitchen or
// map. Init code hands its parts to buildPart(); while a StagedBuild runs a
// part, the parts it hands over are queued, and they run right after it,
// before the parts queued earlier: everything runs in the order a direct
// build would run it. Outside a staged build buildPart() runs the part at
// once, so the same init code builds directly everywhere else. Game thread
// only.
void buildPart(std::function<void()> part);

// each(0) .. each(count - 1), handed over perPart of them to a part.
void buildEachInParts(int count, int perPart, const std::function<void(int)>& each);

class StagedBuild {
public:
    // `make` is the first part; nothing runs before runNext().
    explicit StagedBuild(std::function<void()> make);
    StagedBuild(const StagedBuild&) = delete;
    StagedBuild& operator=(const StagedBuild&) = delete;

    // Runs the next part; false when none was left.
    bool runNext();
    bool done() const { return parts_.empty(); }

private:
    std::deque<std::function<void()>> parts_;
};

// Runs `make` and the parts it hands over on `host`'s scheduler, one a
// frame from the next frame on, and calls `ready` in the frame of the last.
// What is left is dropped with `host` (its schedules go with it). `key`
// names the schedule; a second build under the same key replaces the first.
void buildOverFrames(Node* host, std::function<void()> make, std::function<void()> ready,
                     const std::string& key);

// The next scene built over frames on `host` while the screen shows a
// loading overlay: switches to the scene `make` returns once it is built
// and `delay` seconds have passed (a build longer than the delay switches
// when it ends). The build starts kSceneBuildLead before the delay is over. When `make` gives no
// scene, `none` runs in place of the switch. The scene is kept alive until then and dropped with
// `host`.
constexpr float kSceneBuildLead = 0.5f;
void replaceSceneWhenBuilt(Node* host, std::function<Scene*()> make, float delay,
                           std::function<void()> none, const std::string& key);

}  // namespace engine
