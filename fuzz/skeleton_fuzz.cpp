// Skeleton descriptions: read from a plist (parts and keyed motions too),
// every animation played looping and once for a few frames of uneven
// length, each frame posed and drawn, with a slot hidden half way.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/skeleton.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::setLogToStderr(false), true);
    (void)quiet;
    const engine::ValueMap map = engine::FileUtils::getInstance()->getValueMapFromData(
        std::string(reinterpret_cast<const char*>(data), size));
    const engine::SkeletonData skeleton = engine::SkeletonData::fromValueMap(map);
    if (auto* s = engine::SkeletonAnimation::createWithData(skeleton)) {
        int track = 0;
        for (const auto& [name, duration] : skeleton.animations) {
            s->setAnimation(track, name, track % 2 == 0);
            s->addAnimation(track, name, true, duration / 2);
            track = (track + 1) % 4;
        }
        engine::Renderer renderer;
        for (float dt : {1 / 60.0f, 0.5f, 1e-6f, 30.0f}) {
            s->update(dt);
            renderer.beginFrame();
            s->draw(renderer, engine::AffineTransform::IDENTITY);
            renderer.endFrame();
            if (!s->getSlots().empty()) s->findSlot(s->getSlots()[0].name)->color.a = 0;
        }
    }
    engine::ReleasePool::drain();
    return 0;
}
