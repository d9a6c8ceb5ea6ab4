#include "core/popup_over_frames.h"

#include <memory>
#include <utility>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/staged_build.h"

bool isPopupBuilding(const engine::Node* parent, const std::string& key) {
    return parent && parent->isScheduled(key);
}

bool openPopupOverFrames(engine::Node* parent, std::function<engine::Node*()> make, int z,
                         const std::string& key, int tag,
                         std::function<void(engine::Node*)> added) {
    if (!parent || !make) return false;
    if (isPopupBuilding(parent, key)) {
        engine::log("Popup %s is being built already; not opened twice", key.c_str());
        return false;
    }
    // Created in the build's first part and held (not yet on screen) until its
    // last part has run. The schedule lives on parent, so parent outlives it.
    auto popup = std::make_shared<engine::RefPtr<engine::Node>>();
    engine::buildOverFrames(
        parent, [popup, make = std::move(make)] { popup->reset(make()); },
        [popup, parent, z, tag, added = std::move(added)] {
            engine::RefPtr<engine::Node> built = std::move(*popup);
            if (!built) return;
            parent->addChild(built.get(), z, tag);
            if (added) added(built.get());
        },
        key);
    return true;
}
