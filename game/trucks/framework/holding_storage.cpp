#include "trucks/framework/holding_storage.h"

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
        if (r != Plating::Result::Plated && r != Plating::Result::Busy)
            layer->nextHintStep(1, place);
    };
    return s;
}
