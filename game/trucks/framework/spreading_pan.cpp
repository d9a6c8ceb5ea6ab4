#include "trucks/framework/spreading_pan.h"

#include "trucks/framework/truck_layer.h"

SpreadingPan::SpreadingPan(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* pan,
                           SpriteRow dishes, const ToppingRule& rule, SlotCooker::Hooks cook,
                           Plating::Params params)
    : pan(pan), cooker(layer, cfg, item, {pan}, std::move(cook)) {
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

Station spreadingPanRow(TruckLayer* layer, SpreadingPan* pan, int item, SpriteRow dishes,
                        const ToppingRule& rule) {
    Station s{StationRole::Topping, {pan->getPan()}, item};
    s.targets = rowOf(dishes);
    s.part = rule.part;
    s.topping = &rule;
    s.spreads = true;
    s.hintCook = pan->getHintCook();
    s.tap = [layer, pan](MSSprite* p) {
        if (pan->tap() != SpreadingPan::Result::Busy) layer->nextHintStep(p);
    };
    return s;
}
