/*
 * Keeps the stock as ready flags on the place sprites, with no separate total: filling sets flags
 * from the front, taking clears one, and each count walks the row afresh.
 */
#include "trucks/framework/stock_buffer.h"

#include "core/truck_config.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/stations.h"

StockBuffer::StockBuffer(TruckConfig* cfg, int item, SpriteRow places, Hooks hooks)
    : cfg(cfg), item(item), places(rowOf(places)), hooks(std::move(hooks)) {}

int StockBuffer::fill() {
    const Item it = cfg->getItemDetails(item);
    return fill(listAt(it.count, it.level, int(places.size())));
}

// With n = 3 and places full, empty, locked, empty, two are filled and 2 is returned; n of 0 fills
// none.
int StockBuffer::fill(int n) {
    int filled = 0;
    for (MSSprite* p : places) {
        if (filled >= n) break;
        if (!isOpen(p) || p->getIsItemReady()) continue;
        p->setIsItemReady(true);
        p->setActionStep(1);
        if (hooks.show) hooks.show(p);
        ++filled;
    }
    return filled;
}

bool StockBuffer::take() {
    const int n = static_cast<int>(places.size());
    for (int k = 0; k < n; ++k) {
        // From the back by default: of three places, k = 0 looks at index 2.
        MSSprite* p = places[takeFirst ? k : n - 1 - k];
        if (!p || !p->getIsItemReady()) continue;
        p->setIsItemReady(false);
        p->setActionStep(0);
        if (hooks.clear) hooks.clear(p);
        return true;
    }
    return false;
}

bool StockBuffer::isOpen(const MSSprite* place) const {
    return place && place->getOpacity() == 255;
}

int StockBuffer::capacity() const {
    int n = 0;
    for (const MSSprite* p : places) n += isOpen(p);
    return n;
}

int StockBuffer::stocked() const {
    int n = 0;
    // Opacity is not checked, so a full place that gets locked still counts here but not in
    // capacity.
    for (const MSSprite* p : places) n += p && p->getIsItemReady();
    return n;
}
