#include "trucks/t30_bento/t30_toppings.h"

#include <vector>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"

using namespace engine;

namespace t30looks {

void popOn(MSSprite* layer, float wait, float hopWait, float stretch, float hop) {
    layer->stopAllActions();
    layer->setPosition(Vec2(0, 0));
    layer->setVisible(true);
    layer->setActionStep(layer->getActionStep() + 1);
    layer->setScale(0);
    layer->runAction(Sequence::create(DelayTime::create(wait),
                                      ScaleTo::create(0.24f, 1.0f, stretch),
                                      ScaleTo::create(0.06f, 1.0f)));
    layer->runAction(
        Sequence::create(DelayTime::create(hopWait), JumpBy::create(0.15f, Vec2(0, 0), hop, 1)));
}

StorageHop piecesJump(int from, int to) { return piecesHop(from, to, 30, 0.05f, 0.1f); }

ToppingMotion stretchingLayer(int tag, float stretch, int from, int to) {
    return {.hop = piecesJump(from, to), .look = [tag, stretch](MSSprite* plate) {
                for (MSSprite* layer : childrenTagged(plate, tag))
                    popOn(layer, 0, 0.15f, stretch, 30);
            }};
}

ToppingMotion pineapple(int tag) {
    return {.hop = piecesJump(2, 5), .look = [tag](MSSprite* plate) {
                float wait = 0;
                for (MSSprite* layer : childrenTagged(plate, tag)) {
                    popOn(layer, wait, 0.15f + wait, 1.2f, 30);
                    wait += 0.1f;
                }
            }};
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
                const std::vector<MSSprite*> layers = childrenTagged(plate, tag);
                for (std::size_t k = 0; k < layers.size(); ++k) {
                    MSSprite* layer = layers[k];
                    layer->stopAllActions();
                    layer->setPosition(Vec2(0, 0));
                    layer->setVisible(true);
                    layer->setScale(0);
                    layer->setActionStep(layer->getActionStep() + 1);
                    if (k == 0) {
                        layer->setScale(1);
                        layer->setVisible(false);
                        layer->runAction(Sequence::create(DelayTime::create(0.2f), Show::create()));
                        continue;
                    }
                    layer->runAction(Sequence::create(DelayTime::create(0.1f * float(k - 1)),
                                                      ScaleTo::create(0.2f, 1.3f),
                                                      ScaleTo::create(0.1f, 1.0f)));
                }
            }};
}

}  // namespace t30looks
