#pragma once

#include <initializer_list>

#include "core/ms_sprite.h"
#include "engine/geometry.h"

class TruckLayer;

// How a drink comes into the glass (or a food into the holder) its machine
// has just filled, as data; a truck's fill hook calls one with its own tags
// and numbers. Each lays the part with enterPart; a pour ends with the
// glass's step on and its recipe worked out.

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

// The holder's pieces of `part` hop onto its centre as hopsToCentre lays them
// (from scale 0, grown in 0.1 s while they jump 30 high over 0.2 s), each
// `stagger` after the one before; the holder plays the add sound and the tap
// effect, its step goes on by one and its dish is worked out.
struct HolderFill {
    int part = -1;
    float stagger = 0;
    // The holder's other layers show at full size at once (a holder whose
    // look beside the part is hidden while it stands empty).
    bool showsTheRest = false;
};
void hopIntoHolder(TruckLayer* layer, MSSprite* holder, const HolderFill& fill);
