/*
 * Queues an endless squash and a timed turn-over on kitchen pieces. The two can run together on
 * one piece, since pulse sets only the scale and turnOver leaves the scale alone.
 */
#include "trucks/t31_shrimp/t31_looks.h"

#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"

using namespace engine;

namespace t31looks {

void pulse(Node* n, float s) {
    // The targets are absolute, so the scale does not drift: s = 0.8 swings between (0.82, 0.78)
    // and (0.78, 0.82).
    n->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.1f, s + 0.02f, s - 0.02f), ScaleTo::create(0.1f, s - 0.02f, s + 0.02f))));
}

}  // namespace t31looks

namespace t31looks {

void turnOver(MSSprite* piece, float half, float wait, float leg, float rise, bool shows) {
    piece->runAction(Sequence::create(
        DelayTime::create(half),
        CallFunc::create([piece] { piece->setAnchorPoint(Vec2(0.5f, 0.5f)); }),
        DelayTime::create(wait),
        Spawn::create(MoveBy::create(leg, Vec2(0, rise)), RotateTo::create(leg, 60)),
        CallFunc::create([piece, shows] {
            piece->setFlippedX(true);
            piece->setFlippedY(true);
            piece->setOpacity(shows ? 255 : 0);
        }),
        Spawn::create(MoveBy::create(leg, Vec2(0, -rise)), RotateTo::create(leg, 180)),
        CallFunc::create([piece, shows] {
            // Flipped both ways and turned by 180 degrees, the picture looks as it does unflipped
            // at 0, so this reset causes no visible jump.
            if (!shows) return;
            piece->setFlippedX(false);
            piece->setFlippedY(false);
            piece->setRotation(0);
        })));
}

}  // namespace t31looks
