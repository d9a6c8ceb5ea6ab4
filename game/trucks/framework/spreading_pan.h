#pragma once

#include "trucks/framework/plating.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

class TruckConfig;
class TruckLayer;

// A topping cooked in its own pan and put onto every dish at once (an egg
// pan: one fried egg goes onto every plate whose egg place is free). The pan
// is its own storage: a tap on the idle pan cooks for the item's time (then
// the food may burn), a tap on the cooked pan puts the part on every dish its
// rule takes, one after another, each dish counting its step and working out
// its recipe, and the pan is empty again. No dish takes it: no space, the
// food waits in the pan. Burnt food goes to the dustbin on a double tap.
class SpreadingPan {
public:
    enum class Result { Started, Busy, NotReady, Thrown, KeptBurnt, NoTarget, Plated };

    SpreadingPan() = default;
    // `plating` gives the look (its show, sound, burnt food, plated hooks);
    // its targets are the dishes and it takes every one the rule accepts.
    SpreadingPan(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* pan, SpriteRow dishes,
                 const ToppingRule& rule, SlotCooker::Hooks cook, Plating::Params plating);

    Result tap();
    MSSprite* getPan() const { return pan; }
    // Its time while a lesson shows.
    void setHintCook(HintCook h) { cooker.hintCook = h; }
    HintCook getHintCook() const { return cooker.hintCook; }

private:
    MSSprite* pan = nullptr;
    SlotCooker cooker;
    Plating plating;
};

// The pan's station: a Topping whose slot is the pan and whose `spreads` is
// set (the level bot cooks it while a dish its rule takes waits, and puts it
// on once that brings a wanted dish closer); a tap moves a waiting lesson on
// unless the pan was busy. It cooks for the pan's time while a lesson shows
// (`cooking.hintCook` is the pan's).
struct SpreadingPanRowOptions {
    SpreadingPan* pan = nullptr;
    int item = -1;
    SpriteRow dishes;
    const ToppingRule& rule;
    Station::Reset reset{};
    Station::Cooking cooking{};
};
Station spreadingPanRow(TruckLayer* layer, SpreadingPanRowOptions options);
