#include "core/popup_over_frames.h"

#include <memory>
#include <utility>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/staged_build.h"

bool isPopupBuilding(const engine::Node* host, const std::string& key) {
    return host && host->isScheduled(key);
}

bool openPopupOverFrames(engine::Node* parent, std::function<engine::Node*()> make, int z,
                         const std::string& key, int tag, engine::Node* host) {
    if (!parent || !make) return false;
    if (!host) host = parent;
    if (isPopupBuilding(host, key)) {
        engine::log("Popup %s is being built already; not opened twice", key.c_str());
        return false;
    }
    // Created in the build's first part and held (not yet on screen) until its
    // last part has run. The schedule lives on host; parent is held when it
    // is another node, else it outlives its own schedule.
    auto popup = std::make_shared<engine::RefPtr<engine::Node>>();
    engine::RefPtr<engine::Node> heldParent(host == parent ? nullptr : parent);
    engine::buildOverFrames(
        host, [popup, make = std::move(make)] { popup->reset(make()); },
        [popup, parent, heldParent, z, tag] {
            engine::RefPtr<engine::Node> built = std::move(*popup);
            if (built) parent->addChild(built.get(), z, tag);
        },
        key);
    return true;
}
