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

// A popup that must take the screen at once, finished over frames: `make`
// creates it and runs the first part of its build now (what its init does
// outside engine::buildPart: its dim, its touch listener, what must be
// stored in this frame), and it is added to parent at z (with tag unless
// kUntagged) in this frame, so it takes every tap from here on. The parts it
// handed over run one a frame from the next frame on, on the popup's own
// scheduler (parent may be paused under it): isPopupBuilding(popup, key)
// until its last part has run. Null when make gives none or without a parent.
engine::Node* showPopupOverFrames(engine::Node* parent, std::function<engine::Node*()> make, int z,
                                  const std::string& key, int tag = kUntagged);

template <class T>
bool openPopupOverFrames(engine::Node* parent, int z, const std::string& key, int tag = kUntagged) {
    return openPopupOverFrames(
        parent, []() -> engine::Node* { return T::create(); }, z, key, tag);
}

template <class T>
T* showPopupOverFrames(engine::Node* parent, int z, const std::string& key, int tag = kUntagged) {
    return static_cast<T*>(showPopupOverFrames(
        parent, []() -> engine::Node* { return T::create(); }, z, key, tag));
}
