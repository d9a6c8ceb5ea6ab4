/*
 * Gives the coffee, the oven and the fryer their motions by running engine actions on the nodes
 * passed in; nothing is kept here between calls.
 */
#include "trucks/t17_ribs/t17_looks.h"

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/slot_looks.h"

using namespace engine;

namespace t17looks {

void growFrom(Node* n, float sx, float sy, float t) {
    // A growth left from an earlier start would otherwise fight the new one over the scale.
    n->stopAllActions();
    n->setScaleX(sx);
    n->setScaleY(sy);
    n->setVisible(true);
    n->runAction(ScaleTo::create(t, 1.0f));
}

void showOvenClosed(MSSprite* oven, bool closed) {
    forChildren(oven, kOvenLight, [closed](Node* light) { light->setVisible(closed); });
    forChildren(oven, kOvenDoor, [closed](Node* door) {
        static_cast<MSSprite*>(door)->setTexture(closed ? "QorT17_PCOvenDoorClose.png"
                                                        : "QorT17_PCOvenDoorOpen.png");
    });
}

void jiggle(Node* n, const Vec2& home, const Vec2& away, float d1, float d2) {
    Action* a =
        RepeatForever::create(Sequence::create(MoveTo::create(d1, away), MoveTo::create(d2, home)));
    a->setTag(kJiggle);
    n->runAction(a);
}

}  // namespace t17looks
