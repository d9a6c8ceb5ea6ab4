#include "trucks/t30_bento/t30_toppings.h"

#include <vector>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"

using namespace engine;

namespace t30looks {

PartEntry popsStretching(float stretch, float stagger, float height) {
    PartEntry e = popsIn(stagger, height);
    e.tall = stretch;
    return e;
}

StorageHop piecesJump(int from, int to) { return piecesHop(from, to, 30, 0.05f, 0.1f); }

ToppingMotion stretchingLayer(int tag, float stretch, int from, int to) {
    return {.hop = piecesJump(from, to), .look = [tag, stretch](MSSprite* plate) {
                enterPart(plate, tag, popsStretching(stretch));
            }};
}

ToppingMotion pineapple(int tag) {
    return {.hop = piecesJump(2, 5),
            .look = [tag](MSSprite* plate) { enterPart(plate, tag, popsIn(0.1f)); }};
}

ToppingMotion cream(int tag) {
    return {.hop = piecesJump(1, 3), .look = [tag](MSSprite* plate) {
                for (MSSprite* layer : childrenTagged(plate, tag)) {
                    layer->stopAllActions();
                    layer->setPosition(Vec2(0, 30));
                    layer->setVisible(true);
                    layer->setScale(1);
                    layer->setActionStep(layer->getActionStep() + 1);
                    layer->runAction(MoveTo::create(0.1f, Vec2(0, 0)));
                    layer->runAction(Sequence::create(DelayTime::create(0.1f),
                                                      ScaleTo::create(0.1f, 1.15f, 0.85f),
                                                      ScaleTo::create(0.1f, 1.0f)));
                }
            }};
}

ToppingMotion decoration(int tag) {
    return {.hop = piecesJump(1, 3), .look = [tag](MSSprite* plate) {
                enterPart(plate, tag,
                          {.grow = 0.2f,
                           .eased = false,
                           .peak = 1.3f,
                           .settle = 0.1f,
                           .stagger = 0.1f,
                           .firstAfter = 0.2f,
                           .at = Vec2(0, 0)});
            }};
}

}  // namespace t30looks
