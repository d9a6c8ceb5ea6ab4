/*
 * Gives a node an endless, random drift round the place where it stood when stir was called.
 */
#include "trucks/t32_pie/t32_looks.h"

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"

using namespace engine;

namespace t32looks {

void stir(Node* n) {
    // Read once, so each glide is measured from the same point and the offsets never add up.
    const Vec2 rest = n->getPosition();
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.4f), CallFunc::create([n, rest] {
                             Random& rnd = Random::get();
                             const float x = float(rnd.uniformReal(-1.2, 1.2));
                             const float y = float(rnd.uniformReal(-1.2, 1.2));
                             n->runAction(MoveTo::create(0.4f, rest + Vec2(x, y)));
                         }))));
}

}  // namespace t32looks
