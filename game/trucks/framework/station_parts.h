#pragma once

#include <utility>
#include <vector>

#include "trucks/framework/station_registry.h"

class TruckLayer;

// Stations as most kitchens register them.

// A row of dishes: a tap serves the dish (or throws it on a double tap when
// throwable); its recipe rules and the item each part is.
Station dishRow(TruckLayer* layer, std::vector<MSSprite*> dishes, int item, bool throwable,
                const char* pickUpSound, const std::vector<RecipeRule>& rules,
                const std::vector<std::pair<int, int>>& partItems = {});
// A topping storage that puts its rule's part on the first dish that takes it.
Station toppingRow(MSSprite* storage, std::vector<MSSprite*> dishes, const ToppingRule& rule);
