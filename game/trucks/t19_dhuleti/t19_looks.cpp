/*
 * Starts timed looks on kitchen nodes through actions and particle systems, and returns at once.
 * The timed steps run on the animated node itself or on its tagged children, so stopping those
 * actions also cancels callbacks still to come. oilRun readies its overlay through placePiece
 * before fading it.
 */
#include "trucks/t19_dhuleti/t19_looks.h"

#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t19_dhuleti/t19_kitchen_parts.h"

using namespace engine;

namespace t19looks {

// The glide and the delay both last `every`, so one move is ending as the next is drawn.
void shake(Node* n, float range, float every) {
    n->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([n, range, every] {
                             Random& rnd = Random::get();
                             const float x = float(rnd.uniformReal(-range, range));
                             const float y = float(rnd.uniformReal(-range, range));
                             n->runAction(MoveTo::create(every, Vec2(x, y)));
                         }),
                         DelayTime::create(every))));
}

// Actions stop first, or a leftover fade or move would overwrite the values set here. Opacity must
// lie in 0..255: the cast turns 256 into 0.
void placePiece(Node* n, const Vec2& at, float scale, int opacity) {
    n->stopAllActions();
    n->setPosition(at);
    n->setScale(scale);
    n->setOpacity(static_cast<uint8_t>(opacity));
    n->setVisible(true);
}

// The stop callback belongs to the oil's own sequence, so placePiece also drops one left from an
// earlier run. With t = 4 it fires after 2 s.
void oilRun(Node* pan, float t) {
    using namespace t19parts;
    forChildren(pan, kOil, [t, pan](Node* oil) {
        placePiece(oil, oil->getPosition(), 1, 255);
        oil->runAction(Sequence::create(FadeOut::create(0.5f * t), CallFunc::create([pan] {
                                            stopParticles(pan, kBubbles);
                                            stopParticles(pan, slot::kSteam);
                                        })));
    });
    restartParticles(pan, kBubbles);
    restartParticles(pan, slot::kSteam);
}

// With t = 5 the steam starts at 0.5 s and stops at 5 s.
void steamDuring(Node* machine, float t) {
    forChildren(machine, slot::kSteam, [t](Node* c) {
        auto* steam = dynamic_cast<ParticleSystem*>(c);
        if (!steam) return;
        steam->runAction(Sequence::create(
            DelayTime::create(0.1f * t), CallFunc::create([steam] { steam->resetSystem(); }),
            DelayTime::create(0.9f * t), CallFunc::create([steam] { steam->stopSystem(); })));
    });
}

}  // namespace t19looks
