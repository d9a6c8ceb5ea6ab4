/*
 * Queues the small movements of the tart kitchen's sprites and looks up the scales, rest places
 * and cached animations they need. Nothing is kept between calls: each helper works from the nodes
 * as they are at that moment. Callers must therefore read home scales before changing them, and
 * attach a part to its dish before asking for its rest place.
 */
#include "trucks/t11_tartshop/t11_looks.h"

#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"

using namespace engine;

namespace t11looks {

void hopChildren(Node* storage, float step, int still) {
    float d = 0;
    for (Node* child : storage->getChildren()) {
        if (child->getNumberOfRunningActions() > 0 || child->getTag() == still) continue;
        child->runAction(Sequence::create(DelayTime::create(d), hopInPlace()));
        // Skipped children add no delay: with a step of 0.02 the third child that hops starts at
        // 0.04 s.
        d += step;
    }
}

Action* forEver(const char* animation) {
    Animation* a = AnimationCache::getInstance()->getAnimation(animation);
    return a ? RepeatForever::create(Animate::create(a)) : nullptr;
}

void atRest(MSSprite* piece) {
    piece->setPosition(piece->isIgnoreAnchorPointForPosition() ? Vec2(0, 0)
                                                               : centreOf(piece->getParent()));
}

void jumpSlow(MSSprite* storage) { JumpAllChild(storage, 0.02f); }

std::vector<float> scalesOf(const std::array<MSSprite*, 3>& row) {
    std::vector<float> out;
    for (MSSprite* s : row) out.push_back(s->getScaleX());
    return out;
}

void jiggle(Node* n) {
    Random& rnd = Random::get();
    const float lead = float(rnd.uniformReal(0.05, 0.20));
    const float t = float(rnd.uniformReal(0.1, 0.2));
    const float trail = float(rnd.uniformReal(0.05, 0.20));
    // The steps are offsets from the scale found here, so the repeated sequence cannot drift. With
    // lead and trail 0.1 and t 0.15, one round lasts 1.25 s.
    const float sx = n->getScaleX(), sy = n->getScaleY();
    const float steps[7][2] = {{0.01f, 0.1f},  {0, 0.02f}, {0.05f, -0.05f}, {0.01f, 0.05f},
                               {-0.02f, 0.1f}, {0, 0},     {0.01f, 0.03f}};
    std::vector<FiniteTimeAction*> seq{DelayTime::create(lead)};
    for (const auto& s : steps) seq.push_back(ScaleTo::create(t, sx + s[0], sy + s[1]));
    seq.push_back(DelayTime::create(trail));
    n->runAction(RepeatForever::create(Sequence::create(seq)));
}

}  // namespace t11looks
