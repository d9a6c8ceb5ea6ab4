#include "trucks/framework/glass_pours.h"

#include <algorithm>

#include "core/popup_effects.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/truck_layer.h"

using namespace engine;

void riseIntoGlass(TruckLayer* layer, MSSprite* glass, const RisingDrink& drink) {
    TapEffect(glass);
    for (MSSprite* d : childrenTagged(glass, drink.tag)) {
        d->stopAllActions();
        d->setScale(drink.from.x, drink.from.y);
        d->setVisible(true);
        d->runAction(Sequence::create(ScaleTo::create(drink.rise, drink.over.x, drink.over.y),
                                      ScaleTo::create(drink.settle, 1.0f)));
        d->setActionStep(d->getActionStep() + 1);
    }
    glass->setActionStep(glass->getActionStep() + 1);
    layer->updateRecipe(glass);
}

void squashIntoGlass(TruckLayer* layer, MSSprite* glass, std::initializer_list<int> tags,
                     float delay) {
    glass->setActionStep(1);
    for (Node* c : glass->getChildren()) {
        if (std::find(tags.begin(), tags.end(), c->getTag()) == tags.end()) continue;
        auto* d = static_cast<MSSprite*>(c);
        d->stopAllActions();
        d->setScale(0.9f, 0.3f);
        d->setVisible(false);
        d->setActionStep(1);
        d->runAction(Sequence::create(
            DelayTime::create(delay), Show::create(),
            Spawn::create(Sequence::create(EaseSineOut::create(ScaleTo::create(0.1f, 0.9f, 1.1f)),
                                           ScaleTo::create(0.1f, 1.1f, 0.9f),
                                           EaseSineOut::create(ScaleTo::create(0.1f, 1.0f))),
                          JumpBy::create(0.2f, Vec2(0, 0), 20, 1))));
    }
    layer->updateRecipe(glass);
}
