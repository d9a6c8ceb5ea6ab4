#pragma once

#include <initializer_list>

#include "core/ms_sprite.h"
#include "engine/geometry.h"

class TruckLayer;

// How a drink comes into the glass its machine has just filled, as data;
// a truck's fill hook calls one with its own tags and numbers. Both lay the
// drink with enterPart; a pour ends with the glass's step on and its recipe
// worked out.

// The glass answers with the tap effect; each drink picture grows from
// `from` past `over` in `rise` seconds and settles at full size in `settle`
// (a drink rising from the glass's foot starts at (1, 0)).
struct RisingDrink {
    int tag = -1;
    engine::Vec2 from{0, 0};
    engine::Vec2 over{1.0f, 1.2f};
    float rise = 0.2f;
    float settle = 0.1f;
};
void riseIntoGlass(TruckLayer* layer, MSSprite* glass, const RisingDrink& drink);

// The glass's drink pictures (any of `tags`) show `delay` after the run's
// start and land squashing with a hop 20 high: flat at (0.9, 0.3), tall,
// wide, then whole. The glass goes to step 1.
void squashIntoGlass(TruckLayer* layer, MSSprite* glass, std::initializer_list<int> tags,
                     float delay);
