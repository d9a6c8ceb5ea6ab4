#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/stations.h"

class TruckConfig;
class TruckLayer;

// One pan that several raw inputs share (a pan that cooks chicken or
// cheeseballs): the storage tapped picks the batch's route, and when the
// batch is done it fills every free dish of that route's row, never another
// row's; a batch that finds no free dish of its row is lost. One batch at a
// time; the pan never burns. Each route is a batch machine of its own on the
// same pan, so the pan's busy flag keeps the others out while one cooks.
class RoutedPan {
public:
    struct Route {
        MSSprite* storage = nullptr;
        std::vector<MSSprite*> dishes;
    };
    struct Hooks {
        std::function<void(int route, float t)> onStart;
        std::function<void(int route, MSSprite* dish)> fillDish;  // shows the dish, adds its part
        std::function<void(int route)> onDone;
        bool hintWhenDone = true;  // the lesson steps before onDone, as a batch machine's
    };
    RoutedPan() = default;
    RoutedPan(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* pan,
              std::vector<Route> routes, Hooks hooks);
    // A tap on a route's storage: starts its batch while the pan is free
    // (usable, idle); false when it is not or the storage has no route.
    bool start(MSSprite* storage);
    // The route of the batch now cooking or last cooked, -1 none yet.
    int getRoute() const { return route; }
    // Portions of the last batch that found no free dish of its row.
    int getLostLastBatch() const;
    HintCook hintCook = HintCook::OneSecond;

private:
    MSSprite* pan = nullptr;
    std::vector<Route> routes;
    std::vector<BatchMachine> lines;
    int route = -1;
};
