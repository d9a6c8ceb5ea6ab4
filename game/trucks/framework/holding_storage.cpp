/*
 * Builds the platings and stations around a StockBuffer that sits between a cooker and the plates.
 * Food comes in through intoHoldingStorage, whose show hook fills the stock, and leaves either
 * place by place through the row's Plating or perMove portions at a time through the sprite's tap.
 * Stock, plating and rules are held by pointer or reference, so they must outlive the stations and
 * hooks made here.
 */
#include "trucks/framework/holding_storage.h"

#include "core/double_tap.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/truck_layer.h"

Plating::Params holdingPlating(SpriteRow plates, const ToppingRule* rule,
                               std::function<void(MSSprite* plate, MSSprite* place)> show) {
    Plating::Params p;
    p.targets = rowOf(plates);
    // Without a rule `accepts` stays unset, which leaves the choice of plate to Plating itself.
    // With one, a busy plate is refused before the rule is asked.
    if (rule)
        p.accepts = [rule](MSSprite* plate) { return !plate->getIsBusy() && rule->accepts(plate); };
    p.show = std::move(show);
    return p;
}

Station holdingRow(TruckLayer* layer, HoldingRowOptions o) {
    const ToppingRule* rule = o.rule;
    return {
        .role = rule ? StationRole::Topping : StationRole::Cooker,
        .slots = o.stock->getPlaces(),
        .item = o.item,
        .tap =
            [layer, plating = o.plating](MSSprite* place) {
                const Plating::Result r = plating->tap(place);
                if (r != Plating::Result::Plated && r != Plating::Result::Busy)
                    layer->nextHintStep(place);
            },
        .reset = std::move(o.reset),
        .output = {.targets = rowOf(o.plates), .part = rule ? rule->part : o.part, .topping = rule},
        .stock = {.portions = o.stock}};
}

Plating::Params intoHoldingStorage(MSSprite* storage, StockBuffer* stock, int perMove) {
    Plating::Params p;
    // The storage itself is the plating's target, so showing the food means filling places, not
    // adding a part to a dish.
    p.targets = {storage};
    p.accepts = [stock](MSSprite*) { return stock->stocked() < stock->capacity(); };
    p.show = [stock, perMove](MSSprite*, MSSprite*) { stock->fill(perMove); };
    // Clears the recipe and the ready mark so that the storage does not pass for a finished dish.
    p.plated = [](MSSprite* box, MSSprite*) {
        box->setReceipe(-1);
        box->setIsItemReady(false);
    };
    return p;
}

Station holdingSpriteRow(TruckLayer* layer, HoldingSpriteRowOptions o) {
    StockBuffer* stock = o.stock;
    const int perMove = o.perMove;
    const ToppingRule& rule = o.rule;
    auto tap = [layer, stock, perMove, dishes = rowOf(o.plates), &rule, show = std::move(o.show),
                sound = o.sound, hop = o.hop](MSSprite* box) {
        if (refuseBusyTap(box)) return;
        // An empty stock and a lack of plates that take the part both end as null here. They get
        // the same no-space sign and leave stock, plate and lesson as they were.
        MSSprite* plate = stock->isEmpty() ? nullptr : firstDish(dishes, [&rule](MSSprite* d) {
            return !d->getIsBusy() && rule.accepts(d);
        });
        if (!plate) {
            showNoSpace(box, 2, engine::Vec2(0, 0));
            return;
        }
        // The look marks the part present, so it has to come before updateRecipe works out the
        // dish.
        show(plate);
        playSound(sound, false);
        plate->setActionStep(plate->getActionStep() + 1);
        layer->updateRecipe(plate);
        // One part on the plate uses up perMove portions: with perMove 2 and 6 stocked, 4 remain.
        for (int n = 0; n < perMove; ++n) stock->take();
        layer->nextHintStep(box);
        hopStorage(box, hop);
    };
    return toppingRow({.storage = o.storage,
                       .dishes = o.plates,
                       .rule = rule,
                       .tap = std::move(tap),
                       .reset = {.kind = SlotReset::StateOnly,
                                 .after =
                                     [stock, perMove](MSSprite*) {
                                         for (int n = 0; n < perMove; ++n) stock->take();
                                     }},
                       .stock = {.portions = stock}});
}
