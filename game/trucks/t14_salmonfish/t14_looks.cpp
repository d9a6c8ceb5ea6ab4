/*
 * Gives food two motions built from engine actions: an endless random wobble of its size, and a
 * single hop to the middle of its parent.
 */
#include "trucks/t14_salmonfish/t14_looks.h"

#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"

using namespace engine;

namespace t14looks {

void wobble(Node* food, float base, float amplitude, bool turn) {
    const float rotation = food->getRotation();
    Action* a = RepeatForever::create(
        Sequence::create(CallFunc::create([food, base, amplitude, turn, rotation] {
                             // With base 1 and amplitude 0.05 the target is 1.05 at u = 0, 1 at u
                             // = 0.5 and close to 0.95 as u nears 1.
                             const double u = Random::get().uniformReal(0, 1);
                             const float to = base + float(amplitude - 2 * amplitude * u);
                             if (turn)
                                 food->runAction(Spawn::create(ScaleTo::create(0.15f, to),
                                                               RotateTo::create(0.15f, rotation)));
                             else
                                 food->runAction(ScaleTo::create(0.15f, to));
                         }),
                         DelayTime::create(0.1f)));
    a->setTag(kEndless);
    food->runAction(a);
}

void hopIn(MSSprite* part, float delay) {
    const Vec2 home = centreOf(part->getParent());
    part->stopAllActions();
    // Zero scale keeps the part unseen until its delay is over, though it is already visible; it
    // is full size 0.1 s later, halfway through the jump.
    part->setScale(0);
    part->setVisible(true);
    part->runAction(Sequence::create(DelayTime::create(delay), JumpTo::create(0.2f, home, 30, 1)));
    part->runAction(
        Sequence::create(DelayTime::create(delay), EaseBackOut::create(ScaleTo::create(0.1f, 1))));
}

}  // namespace t14looks
