/*
 * Shows a finished fill on a glass or holder. Each function starts the part's entry motion and
 * sets the step before the layer works out the recipe, and none of them waits for the motion to
 * end.
 */
#include "trucks/framework/glass_pours.h"

#include "core/popup_effects.h"
#include "core/sound.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/truck_layer.h"

using namespace engine;

// With the default numbers the picture grows from (0, 0) to (1, 1.2) in 0.2 s and has settled at
// full size after 0.3 s.
void riseIntoGlass(TruckLayer* layer, MSSprite* glass, const RisingDrink& drink) {
    TapEffect(glass);
    enterPart(glass, drink.tag,
              {.grow = {.time = drink.rise,
                        .ease = Easing::Plain,
                        .from = drink.from,
                        .peak = drink.over,
                        .settle = drink.settle}});
    glass->setActionStep(glass->getActionStep() + 1);
    layer->updateRecipe(glass);
}

void squashIntoGlass(TruckLayer* layer, MSSprite* glass, std::initializer_list<int> tags,
                     float delay) {
    // Set rather than added to, so a repeated pour leaves the step at 1, unlike in riseIntoGlass.
    glass->setActionStep(1);
    // It swells and squashes while it hops 20 high.
    PartEntry juice = swellsAndSquashes();
    juice.jump = {.time = 0.2f, .height = 20};
    juice.pace.delay = delay;
    // Keeps the pictures out of sight through the delay, before their motion begins.
    juice.wait = EntryWait::Hidden;
    for (int tag : tags) enterPart(glass, tag, juice);
    layer->updateRecipe(glass);
}

void hopIntoHolder(TruckLayer* layer, MSSprite* holder, const HolderFill& fill) {
    enterPart(holder, fill.part, hopsToCentre(fill.stagger));
    if (fill.showsTheRest) {
        for (Node* child : holder->getChildren()) {
            auto* other = dynamic_cast<MSSprite*>(child);
            // The entering part is skipped, since a scale of 1 would overwrite the growth from 0
            // that enterPart has just set up.
            if (!other || other->getTag() == fill.part) continue;
            other->setScale(1);
            other->setVisible(true);
        }
    }
    playSound("extra item add.mp3", false);
    TapEffect(holder);
    holder->setActionStep(holder->getActionStep() + 1);
    layer->updateRecipe(holder);
}
