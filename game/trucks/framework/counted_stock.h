#pragma once

#include <functional>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/portion_stock.h"
#include "trucks/framework/stations.h"

class TruckConfig;

// Ready portions kept as a count on one storage sprite, its action step (a
// rice cooker's rice): the portion pictures only show it. A cooking sets the
// count to the item's count at its upgrade level, showing the empty pictures
// among the first that many; a tap takes one, hiding the first picture that
// shows.
class CountedStock : public PortionStock {
public:
    struct Hooks {
        std::function<void(MSSprite* portion, int nth)> show;  // nth: 0 for the first shown
        std::function<void(MSSprite* portion)> clear;
    };
    CountedStock() = default;
    CountedStock(TruckConfig* cfg, int item, MSSprite* storage, SpriteRow portions, Hooks hooks);

    // The count up to the item's count at its level; returns how many
    // portions it added.
    int refill();
    // One portion less; false when there is none.
    bool take() override;
    int stocked() const override;
    // The item's count at its level, at most the portion pictures.
    int capacity() const override;

private:
    TruckConfig* cfg = nullptr;
    int item = -1;
    MSSprite* storage = nullptr;
    std::vector<MSSprite*> portions;
    Hooks hooks;
};
