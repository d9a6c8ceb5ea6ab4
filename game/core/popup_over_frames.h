#pragma once

#include <functional>
#include <string>

#include "core/popup_base.h"

namespace engine {
class Node;
}

// A popup too heavy for one frame, opened a part a frame: `make` creates it
// (its init hands its parts to engine::buildPart), the parts run one a frame
// from the next frame on, on parent's scheduler, and the popup is added to
// parent at z (with tag unless kUntagged) in the frame of the last part, so
// its entry starts there. Until then nothing is on screen and the popup is
// held by the build; a parent that goes drops both. `key` names the build:
// while one runs under it, another open under the same key is refused, so a
// second tap cannot open a second popup. `added`, when given, runs on the
// popup right after it is added. False when refused or without a parent.
bool openPopupOverFrames(engine::Node* parent, std::function<engine::Node*()> make, int z,
                         const std::string& key, int tag = kUntagged,
                         std::function<void(engine::Node*)> added = {});

// Whether a popup is being built on parent under key.
bool isPopupBuilding(const engine::Node* parent, const std::string& key);

template <class T>
bool openPopupOverFrames(engine::Node* parent, int z, const std::string& key, int tag = kUntagged) {
    return openPopupOverFrames(
        parent, []() -> engine::Node* { return T::create(); }, z, key, tag);
}
