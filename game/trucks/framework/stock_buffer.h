#pragma once

#include <functional>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/portion_stock.h"
#include "trucks/framework/stations.h"

class TruckConfig;

// A storage that holds ready portions in places (a tray of cooked patties, a
// rack of buns): a producer fills its empty places, a tap takes one. How many
// places one fill covers follows the item's count at its upgrade level.
// A place is full while its ready flag is set; a place may be hidden while
// empty (the portion appears when it is made), only a locked one (opacity
// 254) never fills.
class StockBuffer : public PortionStock {
public:
    struct Hooks {
        std::function<void(MSSprite* place)> show;   // a portion appears
        std::function<void(MSSprite* place)> clear;  // a portion was taken
    };
    StockBuffer() = default;
    StockBuffer(TruckConfig* cfg, int item, SpriteRow places, Hooks hooks);

    // Fills empty open places, as many as the item's count at its level
    // (every empty one when the item has no count); returns how many.
    int fill();
    // Fills at most n empty open places; returns how many.
    int fill(int n);
    // Not locked: a place that can hold a portion.
    bool isOpen(const MSSprite* place) const;
    // Open places, full or empty.
    int capacity() const override;
    // Takes the portion of the last full place (the first with takeFirst);
    // false when none is full.
    bool take() override;
    int stocked() const override;
    const std::vector<MSSprite*>& getPlaces() const { return places; }
    // Taps take from the first full place (a row emptied from its front).
    bool takeFirst = false;

private:
    TruckConfig* cfg = nullptr;
    int item = -1;
    std::vector<MSSprite*> places;
    Hooks hooks;
};
