/*
 * Starts and ends the small animations of the kabab kitchen's machines and plates. The endless
 * ones, the shake and the stirring, run until something stops the node's actions, which stopAtHome
 * and halvaDone do before they restore its look. Layers are found by the tags of
 * t25_kitchen_parts.h and slot_tags.h, so a sprite without a given tag is simply left alone.
 */
#include "trucks/t25_kabab/t25_looks.h"

#include <vector>

#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t25_kabab/t25_kitchen_parts.h"

using namespace engine;

namespace t25looks {

void shake(Node* machine, float d, float a, float b) {
    // The scale read next becomes the home of the loop, so the machine must stand at its own size
    // when this is called; stopping a shake does not restore it.
    machine->stopAllActions();
    const float sx = machine->getScaleX(), sy = machine->getScaleY();
    machine->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(d, sx, sy),
                                                              ScaleTo::create(d, sx * a, sy * b),
                                                              ScaleTo::create(d, sx * b, sy * a))));
}

void stopAtHome(Node* machine, float scale) {
    // Stop first: a scaling still running would overwrite the scale set here.
    machine->stopAllActions();
    machine->setScale(scale);
}

void popParts(MSSprite* plate, int tag) {
    float delay = 0;
    for (MSSprite* part : childrenTagged(plate, tag)) {
        // A part with a nonzero step is already on the plate; it is skipped and adds nothing to
        // the wait.
        if (part->getActionStep() != 0) continue;
        // Every part placed counts in the wait, the still ones too.
        if (part->getName() != "NoJump") {
            enterPart(part, portionPops().after(delay));
        } else {
            enterPart(part, {});
            part->setScale(1);
        }
        // With three new parts of which the second is still, the first pops at once and the third
        // after 0.10 s, not 0.05 s.
        delay += 0.05f;
    }
}

void showTop(MSSprite* station) {
    for (MSSprite* top : childrenTagged(station, t25parts::kTop)) {
        top->stopAllActions();
        top->setRotation(0);
        top->setVisible(true);
    }
}

void stir(Node* spoon) {
    spoon->stopAllActions();
    const Vec2 p(0, -5);
    spoon->setPosition(p);
    spoon->setScale(1);
    spoon->setVisible(true);
    std::vector<FiniteTimeAction*> strokes;
    // Each round takes 0.8 s, so nine rounds and the rest make a cycle of 12.2 s.
    for (int k = 0; k < 9; ++k) {
        strokes.push_back(Spawn::create(
            BezierTo::create(0.4f, BezierConfig{p, p + Vec2(-40, 14), p + Vec2(-10, 28)}),
            RotateTo::create(0.4f, -2)));
        strokes.push_back(Spawn::create(
            BezierTo::create(0.4f, BezierConfig{p + Vec2(10, 28), p + Vec2(20, 14), p}),
            RotateTo::create(0.4f, 2)));
    }
    strokes.push_back(DelayTime::create(5));
    spoon->runAction(RepeatForever::create(Sequence::create(strokes)));
}

void halvaDone(MSSprite* pan) {
    for (MSSprite* spoon : childrenTagged(pan, t25parts::kSpoon)) {
        // The stirring never ends by itself. The spoon is hidden before it slides home, so the way
        // back is not seen.
        spoon->stopAllActions();
        spoon->setVisible(false);
        spoon->runAction(
            Spawn::create(MoveTo::create(0.1f, Vec2(0, 0)), RotateTo::create(0.1f, 0)));
    }
    stopParticles(pan, slot::kSteam);
    pan->stopAllActions();
    pan->setScale(1);
    for (int tag : {slot::kRaw, slot::kCooked})
        for (MSSprite* layer : childrenTagged(pan, tag)) {
            // Stopping the layer's actions keeps an unfinished fade from running on in the next
            // batch.
            layer->stopAllActions();
            layer->setVisible(false);
        }
}

}  // namespace t25looks
