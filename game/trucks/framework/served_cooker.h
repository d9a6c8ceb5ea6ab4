#pragma once

#include "core/ms_sprite.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/station_registry.h"

class TruckLayer;

// A cooker that is served and thrown away like a dish (an oven a tart is
// baked in and served from; its food comes from a DishTransfer and keeps the
// dish's recipe). A tap on a cooking slot does nothing; on a cooked one it
// serves the food to a customer who wants it and stops the slot's bar; a
// double tap throws the food away. Burnt food is never served: a single tap
// on it shows no space, only a double tap empties the slot. Its
// `cooking.served` is always set.
struct ServedCookerRowOptions {
    SpriteRow slots;
    int item = -1;
    Station::Reset reset{};
    Station::Cooking cooking{};  // its hintCook: how long it cooks while a lesson shows
};
Station servedCookerRow(TruckLayer* layer, ServedCookerRowOptions options);

// What a tap on one slot of such a cooker does.
void tapServedSlot(TruckLayer* layer, MSSprite* slot);
