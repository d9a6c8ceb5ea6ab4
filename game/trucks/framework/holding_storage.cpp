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
    if (rule)
        p.accepts = [rule](MSSprite* plate) { return !plate->getIsBusy() && rule->accepts(plate); };
    p.show = std::move(show);
    return p;
}

Station holdingRow(TruckLayer* layer, StockBuffer* stock, int item, SpriteRow plates, int part,
                   const ToppingRule* rule, Plating* plating) {
    Station s{rule ? StationRole::Topping : StationRole::Cooker, stock->getPlaces(), item};
    s.stock = stock;
    s.targets = rowOf(plates);
    s.part = rule ? rule->part : part;
    s.topping = rule;
    s.tap = [layer, plating](MSSprite* place) {
        const Plating::Result r = plating->tap(place);
        if (r != Plating::Result::Plated && r != Plating::Result::Busy) layer->nextHintStep(place);
    };
    return s;
}

Plating::Params intoHoldingStorage(MSSprite* storage, StockBuffer* stock, int perMove) {
    Plating::Params p;
    p.targets = {storage};
    p.accepts = [stock](MSSprite*) { return stock->stocked() < stock->capacity(); };
    p.show = [stock, perMove](MSSprite*, MSSprite*) { stock->fill(perMove); };
    p.plated = [](MSSprite* box, MSSprite*) {
        box->setReceipe(-1);
        box->setIsItemReady(false);
    };
    return p;
}

Station holdingSpriteRow(TruckLayer* layer, MSSprite* storage, StockBuffer* stock, int perMove,
                         SpriteRow plates, const ToppingRule& rule,
                         std::function<void(MSSprite* plate)> show, const char* sound,
                         StorageHop hop) {
    Station s = toppingRow(storage, plates, rule);
    s.stock = stock;
    s.reset = SlotReset::StateOnly;
    s.afterReset = [stock, perMove](MSSprite*) {
        for (int n = 0; n < perMove; ++n) stock->take();
    };
    s.tap = [layer, stock, perMove, dishes = rowOf(plates), &rule, show = std::move(show), sound,
             hop](MSSprite* box) {
        if (refuseBusyTap(box)) return;
        MSSprite* plate = stock->isEmpty() ? nullptr : firstDish(dishes, [&rule](MSSprite* d) {
            return !d->getIsBusy() && rule.accepts(d);
        });
        if (!plate) {
            showNoSpace(box, 2, engine::Vec2(0, 0));
            return;
        }
        show(plate);
        playSound(sound, false);
        plate->setActionStep(plate->getActionStep() + 1);
        layer->updateRecipe(plate);
        for (int n = 0; n < perMove; ++n) stock->take();
        layer->nextHintStep(box);
        hopStorage(box, hop);
    };
    return s;
}
