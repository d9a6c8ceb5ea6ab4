// Particle files: read from a plist, simulated for a few frames and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // A static's initialiser runs once, so logging is switched off on the first input only.
    static const bool quiet = (engine::setLogToStderr(false), true);
    (void)quiet;
    // Seeded again for each input, so the same bytes meet the same random numbers on a replay.
    engine::Random::get().seed(1);
    const engine::ValueMap map = engine::FileUtils::getInstance()->getValueMapFromData(
        std::string(reinterpret_cast<const char*>(data), size));
    if (auto* p = engine::ParticleSystem::create(map)) {
        // One long step of a quarter second between two ordinary frames.
        for (float dt : {1 / 60.0f, 0.25f, 1 / 60.0f}) p->update(dt);
        engine::Renderer renderer;
        p->visit(renderer, engine::AffineTransform::IDENTITY);
    }
    // Kept after the last use of p.
    engine::ReleasePool::drain();
    return 0;
}
