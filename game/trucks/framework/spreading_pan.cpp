/*
 * Ties a SlotCooker and a Plating to one pan sprite: the constructor points the plating at the
 * dish row, tap() chooses between starting a cook and plating, and spreadingPanRow wraps the pan
 * as a station whose tap calls it.
 */
#include "trucks/framework/spreading_pan.h"

#include "trucks/framework/truck_layer.h"

SpreadingPan::SpreadingPan(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* pan,
                           SpriteRow dishes, const ToppingRule& rule, SlotCooker::Hooks cook,
                           Plating::Params params)
    : pan(pan), cooker(layer, cfg, item, {pan}, std::move(cook)) {
    // The targets, test and portion count given in `params` are overwritten here, so four dishes
    // make `portions` 4. The rule is held by reference and must outlive the pan.
    params.targets = rowOf(dishes);
    params.accepts = [&rule](MSSprite* d) { return !d->getIsBusy() && rule.accepts(d); };
    // Every dish may take one: each portion goes to the next dish that still accepts it.
    params.portions = int(params.targets.size());
    plating = Plating(layer, std::move(params));
}

SpreadingPan::Result SpreadingPan::tap() {
    if (!pan) return Result::NotReady;
    if (cooker.isFree(pan)) {
        cooker.start();
        return Result::Started;
    }
    switch (plating.tap(pan)) {
        case Plating::Result::Busy:
            return Result::Busy;
        case Plating::Result::NotReady:
            return Result::NotReady;
        case Plating::Result::Thrown:
            return Result::Thrown;
        case Plating::Result::KeptBurnt:
            return Result::KeptBurnt;
        case Plating::Result::NoTarget:
            return Result::NoTarget;
        case Plating::Result::Plated:
            break;
    }
    return Result::Plated;
}

Station spreadingPanRow(TruckLayer* layer, SpreadingPanRowOptions o) {
    SpreadingPan* pan = o.pan;
    // The pan's lesson time is read once, here, so setHintCook has to come before this call; a
    // `hintCook` already in the options is replaced.
    o.cooking.hintCook = pan->getHintCook();
    return {.role = StationRole::Topping,
            .slots = {pan->getPan()},
            .item = o.item,
            .tap =
                [layer, pan](MSSprite* p) {
                    if (pan->tap() != SpreadingPan::Result::Busy) layer->nextHintStep(p);
                },
            .reset = std::move(o.reset),
            .output = {.targets = rowOf(o.dishes), .part = o.rule.part, .topping = &o.rule},
            .cooking = std::move(o.cooking),
            .stock = {.spreads = true}};
}
