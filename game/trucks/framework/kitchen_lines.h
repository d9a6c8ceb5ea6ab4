#pragma once

#include <vector>

class MSSprite;

// What a kitchen makes and where, in terms a player (or the level bot) can
// act on: each line turns taps into the dishes of its recipes. A dish on a
// line gets its ingredients in recipe order, one fill step each, so a dish's
// action step says how far along it is.
struct LineStep {
    int item = -1;                   // ingredient item id
    MSSprite* source = nullptr;      // tapped to add it (or to start cooking it)
    std::vector<MSSprite*> cookers;  // empty: the source puts it on the dish at once;
                                     // else it cooks here and a tap on a cooked slot plates it
};

struct KitchenLine {
    std::vector<int> recipes;
    std::vector<MSSprite*> dishes;
    std::vector<LineStep> steps;  // empty: the line fills its dishes by itself
    bool throwable = true;        // dishes that may go to the dustbin
};
