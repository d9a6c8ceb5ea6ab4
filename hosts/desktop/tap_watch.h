#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/motion_watch.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace engine {
class EditBox;
}

namespace host {

// Whether a tap started anything in the game, watched from just before its
// press to the end of the frame of its release: an action the game started
// (the action manager counts them; the motions the engine reports), a
// picture swapped, a node shown, hidden, moved, added or taken away, or a
// label's text changed, while no action of its own runs it, a text field
// focused, or a stored setting changed. A short motion of the tapped node's
// own (the squash the game gives every tap it takes, a storage's shake: an
// action of at most 0.5 s on it that does not move it) is no start. Lives for one tap: it costs
// nothing between taps. The motion watcher set before it (the motion check)
// is handed every motion it sees, and set again as it ends.
class TapWatch {
public:
    explicit TapWatch(engine::Node* tapped);
    ~TapWatch();
    TapWatch(const TapWatch&) = delete;
    TapWatch& operator=(const TapWatch&) = delete;

    // Call once the tap's frames have run: "" when it started something,
    // else what it found unchanged, to follow "started nothing" (": no
    // action, ...", or " but a short motion of its own ...: ...").
    std::string nothingStarted() const;

private:
    struct Look {
        const engine::Node* parent = nullptr;
        std::string picture;
        std::string text;  // a label's
        float x = 0, y = 0;
        bool visible = false;
        // An action of its own runs it: its look is that action's.
        bool busy = false;
    };
    using Looks = std::unordered_map<const engine::Node*, Look>;
    static Looks looks();

    engine::RefPtr<engine::Node> tapped_;
    engine::MotionWatcher before_;
    std::size_t motions_ = 0;
    std::size_t squashes_ = 0;  // short motions started on the tapped node
    uint64_t actions_ = 0;      // the action manager's count of actions started
    uint64_t stored_ = 0;
    const engine::EditBox* focused_ = nullptr;
    Looks looks_;
};

}  // namespace host
