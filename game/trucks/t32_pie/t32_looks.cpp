#include "trucks/t32_pie/t32_looks.h"

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"

using namespace engine;

namespace t32looks {

std::vector<MSSprite*> cornerLayers(MSSprite* station, const char* stem, int from, int to) {
    std::vector<MSSprite*> out;
    for (int n = from; n <= to; ++n)
        out.push_back(cornerLayer(station, numbered(stem, n), 1, slot::kKeep));
    return out;
}

MSSprite* hiddenPart(MSSprite* layer, int tag) {
    layer->setTag(tag);
    layer->setVisible(false);
    return layer;
}

void stir(Node* n) {
    const Vec2 rest = n->getPosition();
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.4f), CallFunc::create([n, rest] {
                             Random& rnd = Random::get();
                             const float x = float(rnd.uniformReal(-1.2, 1.2));
                             const float y = float(rnd.uniformReal(-1.2, 1.2));
                             n->runAction(MoveTo::create(0.4f, rest + Vec2(x, y)));
                         }))));
}

void glowPulse(Node* glow, int high, int low) {
    Random& rnd = Random::get();
    const float up = float(rnd.uniformReal(0.6, 0.8));
    const float down = float(rnd.uniformReal(0.6, 0.8));
    glow->stopAllActions();
    glow->setVisible(true);
    glow->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(up, high), FadeTo::create(down, low))));
}

}  // namespace t32looks
