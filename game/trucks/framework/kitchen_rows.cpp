/*
 * Animates parts as they land on a dish, in three styles that differ in path and timing. Each
 * style first resets the part and marks it shown and present, then queues the motion, so code that
 * counts parts sees it before the delay is over. The dish-wide versions walk the children with one
 * tag and give each a later start.
 */
#include "trucks/framework/kitchen_rows.h"

#include "engine/actions_interval.h"
#include "trucks/framework/slot_looks.h"

using namespace engine;

void popIn(MSSprite* part, float delay, float jumpHeight) {
    part->stopAllActions();
    part->setPosition(Vec2(0, 0));
    part->setScale(0);
    part->setVisible(true);
    part->setActionStep(part->getActionStep() + 1);
    part->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0.24f, 1.0f, 1.2f),
                                     ScaleTo::create(0.06f, 1.0f)));
    part->runAction(Sequence::create(DelayTime::create(delay + 0.15f),
                                     JumpBy::create(0.15f, Vec2(0, 0), jumpHeight, 1)));
}

void popInPart(MSSprite* dish, int part, float step) {
    float delay = 0;
    for (MSSprite* piece : childrenTagged(dish, part)) {
        popIn(piece, delay);
        delay += step;
    }
}

void hopOn(MSSprite* part, float delay, float grow, float height, Vec2 rest) {
    part->stopAllActions();
    part->setScale(0);
    part->setPosition(rest);
    part->setVisible(true);
    part->setActionStep(part->getActionStep() + 1);
    // Both moves name absolute points built from rest, so the part ends exactly there whatever the
    // height.
    part->runAction(Sequence::create(
        DelayTime::create(delay),
        Spawn::create(MoveTo::create(0.1f, rest + Vec2(0, height)), ScaleTo::create(0.1f, grow)),
        Spawn::create(MoveTo::create(0.1f, rest), ScaleTo::create(0.1f, 1.0f))));
}

void springOn(MSSprite* part, float delay, float lift, float up, float grow, float down,
              Vec2 rest) {
    part->stopAllActions();
    part->setScale(0);
    part->setPosition(Vec2(0, 0));
    part->setVisible(true);
    // The step is set, not raised, so springing the same part on again still leaves it at 1.
    part->setActionStep(1);
    part->runAction(
        Sequence::create(DelayTime::create(delay),
                         Spawn::create(MoveTo::create(up, Vec2(0, lift)), ScaleTo::create(grow, 1)),
                         MoveTo::create(down, rest)));
}

void hopOnPart(MSSprite* dish, int part, float step, float grow, float height) {
    float delay = 0;
    for (MSSprite* piece : childrenTagged(dish, part)) {
        hopOn(piece, delay, grow, height);
        delay += step;
    }
}

void springOnPart(MSSprite* dish, int part, float step, float lift, float up, float grow,
                  float down) {
    float delay = 0;
    for (MSSprite* piece : childrenTagged(dish, part)) {
        springOn(piece, delay, lift, up, grow, down);
        delay += step;
    }
}
