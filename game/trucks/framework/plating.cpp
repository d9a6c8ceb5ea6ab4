/*
 * Handles a tap on a cooker slot by moving its finished food onto waiting dishes, or burnt food
 * into the dustbin. A tap passes through the busy, ready and burnt checks in that order, then
 * fills one dish per portion and clears the slot if at least one dish took food. The parameters
 * decide which dishes accept, how the food appears and what follows, and the free functions below
 * build common sets of them.
 */
#include "trucks/framework/plating.h"

#include "core/double_tap.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

Plating::Plating(TruckLayer* layer, Params params) : layer(layer), p(std::move(params)) {
    // An accepts test given by the caller wins, then the rule, then the default of an untouched
    // dish that is not busy. The first branch fills accepts, so the second is skipped after it.
    if (!p.accepts && p.rule)
        p.accepts = [rule = p.rule](MSSprite* t) { return !t->getIsBusy() && rule->accepts(t); };
    if (!p.accepts)
        p.accepts = [](MSSprite* t) { return t->getActionStep() == 0 && !t->getIsBusy(); };
}

MSSprite* Plating::firstTarget() const { return firstDish(p.targets, p.accepts); }

Plating::Result Plating::tap(MSSprite* slot) {
    if (refuseBusyTap(slot)) {
        showNoSpace(slot, 2, engine::Vec2(0, 0));
        return Result::Busy;
    }
    if (!slot->getIsItemReady()) return Result::NotReady;
    if (slot->getIsBurned()) {
        // Burnt food goes only on a double tap; a single tap leaves slot and food unchanged by
        // this branch.
        if (!checkIsDoubleTap(slot)) return Result::KeptBurnt;
        slot->setIsBusy(true);
        layer->stopItemProgress(slot);
        if (p.burntFood) {
            for (MSSprite* piece : p.burntFood(slot).pieces) layer->dustbinAction(piece, slot);
            return Result::Thrown;
        }
        MSSprite* food = burntPiece(slot, p.burntTag);
        if (p.stopBurnt && food != slot) food->stopAllActions();
        layer->dustbinAction(food, slot);
        return Result::Thrown;
    }
    int moved = 0;
    for (int n = 0; n < p.portions; ++n) {
        // Looked up anew for each portion, since raising the action step below can make a dish
        // stop accepting. Under the default test a filled dish is at step 1, so the next portion
        // goes to another dish.
        MSSprite* target = firstTarget();
        if (!target) break;
        // Counted before show runs, so the difference afterwards is the number of pieces this
        // portion added.
        const int before = piecesShown(target);
        if (p.show) p.show(target, slot);
        answerDish(target, p.dishAnswer, piecesShown(target) - before,
                   layer->getStations().homeScale(target));
        if (n == 0 || p.soundEach) playSound(p.sound, false);
        target->setActionStep(target->getActionStep() + 1);
        // A plated callback takes the place of the recipe update, so a kitchen that sets one must
        // update the recipe itself if it wants that.
        if (p.plated)
            p.plated(target, slot);
        else
            layer->updateRecipe(target);
        ++moved;
    }
    // With no dish to take it the food stays in the slot. One portion placed is enough to go on: 3
    // portions with 2 open dishes fill both, and the slot is still emptied.
    if (moved == 0) {
        showNoSpace(slot, 2, engine::Vec2(0, 0));
        return Result::NoTarget;
    }
    layer->stopItemProgress(slot);
    layer->resetItem(slot);
    return Result::Plated;
}

Plating::Params platingOnto(SpriteRow plates,
                            std::function<void(MSSprite* plate, MSSprite* slot)> show) {
    Plating::Params p;
    p.targets = rowOf(plates);
    p.show = std::move(show);
    return p;
}

Plating::Params platingOnto(SpriteRow plates, int part) {
    return platingOnto(plates, [part](MSSprite* plate, MSSprite*) { addPart(plate, part); });
}

Plating::Params platingOnto(SpriteRow plates, int part, float step,
                            std::function<void(MSSprite* piece, float delay)> look) {
    return platingOnto(plates, [part, step, look = std::move(look)](MSSprite* plate, MSSprite*) {
        // The delay starts over for each plate: with step 0.1, three pieces get 0, 0.1 and 0.2 s.
        // The look must show the piece itself, as nothing here does.
        float delay = 0;
        for (MSSprite* piece : childrenTagged(plate, part)) {
            look(piece, delay);
            delay += step;
        }
    });
}

Plating::Params snapOnto(SpriteRow plates, int part) {
    Plating::Params p = platingOnto(
        plates, [part](MSSprite* plate, MSSprite*) { enterPart(plate, part, snapsIn(0.015f)); });
    p.sound = "";
    return p;
}
