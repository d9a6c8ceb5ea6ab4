/*
 * Keeps the stock as a number in the storage's action step and lets the pictures follow, each with
 * an action step of 1 while it shows. refill and take change both, while stocked reads the number
 * alone.
 */
#include "trucks/framework/counted_stock.h"

#include <algorithm>

#include "core/truck_config.h"
#include "trucks/framework/cook_rules.h"

CountedStock::CountedStock(TruckConfig* cfg, int item, MSSprite* storage, SpriteRow portions,
                           Hooks hooks)
    : cfg(cfg), item(item), storage(storage), portions(rowOf(portions)), hooks(std::move(hooks)) {}

int CountedStock::capacity() const {
    if (!cfg || !storage) return 0;
    const Item it = cfg->getItemDetails(item);
    // A level outside the list counts as one portion. The upper bound keeps the index in refill
    // inside the row of pictures.
    return std::clamp(listAt(it.count, it.level, 1), 0, int(portions.size()));
}

int CountedStock::stocked() const { return storage ? std::max(storage->getActionStep(), 0) : 0; }

int CountedStock::refill() {
    const int n = capacity();
    const int before = stocked();
    int shown = 0;
    for (int k = 0; k < n; ++k) {
        MSSprite* p = portions[k];
        if (!p || p->getActionStep() > 0) continue;
        p->setActionStep(1);
        if (hooks.show) hooks.show(p, shown);
        ++shown;
    }
    // Refilling never lowers the count. With 2 left and a capacity of 5 it becomes 5 and the call
    // returns 3; a full stock returns 0.
    if (storage) storage->setActionStep(std::max(n, before));
    return stocked() - before;
}

bool CountedStock::take() {
    if (stocked() < 1) return false;
    storage->setActionStep(stocked() - 1);
    for (MSSprite* p : portions) {
        if (!p || p->getActionStep() == 0) continue;
        p->setActionStep(0);
        if (hooks.clear) hooks.clear(p);
        break;
    }
    return true;
}
