/*
 * Runs a build as a queue of parts, one part per runNext() call, so the work can be spread over
 * frames. While a part runs, `collecting` points at a local list that buildPart() fills, and that
 * list then goes to the front of the queue. Outside a staged part buildPart() runs its argument at
 * once, so the same building code works both ways. buildOverFrames() drives the queue from a
 * scheduled callback, and replaceSceneWhenBuilt() pairs such a build with a timer and switches
 * scenes once both have finished.
 */
#include "engine/staged_build.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace engine {

namespace {

// Where buildPart() queues while a staged part runs; null otherwise.
std::vector<std::function<void()>>* collecting = nullptr;

}  // namespace

void buildPart(std::function<void()> part) {
    if (!part) return;
    if (collecting) {
        // Queued work runs after the current part has returned, so code that follows a buildPart()
        // call must not rely on its result.
        collecting->push_back(std::move(part));
        return;
    }
    part();
}

// Ten items at four per part give the ranges 0-3, 4-7 and 8-9. `each` is copied into every part
// because parts may run after this call has returned.
void buildEachInParts(int count, int perPart, const std::function<void(int)>& each) {
    if (perPart < 1) perPart = 1;
    for (int first = 0; first < count; first += perPart)
        buildPart([each, first, end = std::min(count, first + perPart)] {
            for (int i = first; i < end; ++i) each(i);
        });
}

StagedBuild::StagedBuild(std::function<void()> make) {
    if (make) parts_.push_back(std::move(make));
}

bool StagedBuild::runNext() {
    if (parts_.empty()) return false;
    std::function<void()> part = std::move(parts_.front());
    parts_.pop_front();
    std::vector<std::function<void()>> handed;
    // The previous list is kept and put back, so a part that itself runs another StagedBuild still
    // collects into its own list afterwards.
    std::vector<std::function<void()>>* outer = std::exchange(collecting, &handed);
    part();
    collecting = outer;
    // Going to the front keeps nested work in order: if A in the queue A, B hands over A1 and A2,
    // the queue becomes A1, A2, B.
    parts_.insert(parts_.begin(), std::make_move_iterator(handed.begin()),
                  std::make_move_iterator(handed.end()));
    return true;
}

void buildOverFrames(Node* host, std::function<void()> make, std::function<void()> ready,
                     const std::string& key) {
    if (!host) return;
    auto build = std::make_shared<StagedBuild>(std::move(make));
    host->schedule(
        [host, build, ready = std::move(ready), key](float) {
            build->runNext();
            if (!build->done()) return;
            // The scheduler holds this callback while it runs.
            host->unschedule(key);
            // Called after the unschedule, so anything it schedules under the same key is not
            // removed again.
            if (ready) ready();
        },
        key);
}

void replaceSceneWhenBuilt(Node* host, std::function<Scene*()> make, float delay,
                           std::function<void()> none, const std::string& key) {
    if (!host) return;
    // Shared by the build and the timer; whichever finishes second makes the switch. The RefPtr
    // holds the finished scene while the timer is still running.
    struct Pending {
        RefPtr<Scene> scene;
        bool built = false;
        bool due = false;
        std::function<void()> none;
        void switchIfReady() {
            if (!built || !due) return;
            if (scene)
                Director::getInstance()->replaceScene(scene.get());
            else if (none)
                none();
        }
    };
    auto pending = std::make_shared<Pending>();
    pending->none = std::move(none);
    auto start = [host, pending, make = std::move(make), key](float) {
        buildOverFrames(
            host, [pending, make] { pending->scene.reset(make ? make() : nullptr); },
            [pending] {
                pending->built = true;
                pending->switchIfReady();
            },
            key);
    };
    // Started shortly before the switch, so the scene reads the game's state
    // about when a direct build at the switch would.
    const float lead = delay - kSceneBuildLead;
    if (lead > 0)
        host->scheduleOnce(std::move(start), lead, key + ".start");
    else
        start(0);
    // The build, its start and this timer use different keys, so ending one leaves the others
    // scheduled.
    host->scheduleOnce(
        [pending](float) {
            pending->due = true;
            pending->switchIfReady();
        },
        delay, key + ".due");
}

}  // namespace engine
