#include "trucks/framework/station_parts.h"

#include <algorithm>

#include "trucks/framework/truck_layer.h"

Station dishRow(TruckLayer* layer, std::vector<MSSprite*> dishes, int item, bool throwable,
                const char* pickUpSound, const std::vector<RecipeRule>& rules,
                const std::vector<std::pair<int, int>>& partItems) {
    Station s{StationRole::Dish, std::move(dishes), item};
    s.tap = [layer, throwable](MSSprite* dish) { layer->serveOrThrow(dish, throwable); };
    s.throwable = throwable;
    s.pickUpSound = pickUpSound;
    s.rules = &rules;
    s.partItems = partItems;
    return s;
}

Station toppingRow(MSSprite* storage, std::vector<MSSprite*> dishes, const ToppingRule& rule) {
    Station s{StationRole::Topping, {storage}};
    s.targets = std::move(dishes);
    s.topping = &rule;
    s.part = rule.part;
    return s;
}

std::vector<int> ruleItems(const Station& dishes, const RecipeRule& rule) {
    std::vector<int> items;
    for (int tag : rule.need) {
        int item = -1;
        for (const auto& [part, id] : dishes.partItems)
            if (part == tag) item = id;
        items.push_back(item);
    }
    std::sort(items.begin(), items.end());
    return items;
}
