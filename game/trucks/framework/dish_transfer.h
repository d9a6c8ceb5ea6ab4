#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "trucks/framework/station_registry.h"

class SlotCooker;
class TruckLayer;

// A dish that is finished in a cooker (a tart assembled on its plate, then
// baked in an oven): a tap on the dish puts it into the first free slot of
// the cooker line, which takes the dish's recipe and cooks it, and the dish
// goes home empty. An empty dish ignores taps; a double tap throws the dish's
// food away, also when the first tap of the pair has just put it into a slot:
// then that slot's food is thrown, so a double tap always means the dustbin.
class DishTransfer {
public:
    enum class Result { Busy, Empty, NotReady, NoFreeSlot, Loaded, Thrown };

    DishTransfer() = default;
    DishTransfer(TruckLayer* layer, SlotCooker* line);

    // The tap on a dish of the row.
    Result tap(MSSprite* dish);

private:
    void forgetLoad();

    TruckLayer* layer = nullptr;
    SlotCooker* line = nullptr;
    // The last load, while the double-tap window after it is open.
    MSSprite* loadedFrom = nullptr;
    MSSprite* loadedInto = nullptr;
    std::string windowKey;
};

// The row of dishes that go into the line's cooker: a tap loads (or throws on
// a double tap). Its `dish` names the recipe rules, the item each part is,
// and the cooker's first slot identity (`loadsInto`), which the bot and the
// tests read.
struct LoadingDishRowOptions {
    SpriteRow dishes;
    int item = -1;
    DishTransfer* transfer = nullptr;
    Station::Reset reset{};
    Station::Dish dish{};
};
Station loadingDishRow(LoadingDishRowOptions options);
