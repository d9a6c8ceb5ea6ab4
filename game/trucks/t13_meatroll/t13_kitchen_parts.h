#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a meat-roll-truck plate, glass or bowl: the part tags of a
// dish's children, the recipe each row's dishes make and where the toppings go.
namespace t13parts {

// Smoothie glasses and soup bowls.
constexpr int kSmoothie = 1010;
constexpr int kSoup = 1011;
// Fish plates.
constexpr int kFish = 1012;
constexpr int kCabbage = 1013;
constexpr int kEggplant = 1014;
constexpr int kMayo = 1015;
// Meat plates.
constexpr int kMeat = 1016;
constexpr int kNoodle = 1017;
constexpr int kSauce = 1018;

inline const std::vector<RecipeRule> kSmoothieRules = {{504, {kSmoothie}, {}}};
inline const std::vector<RecipeRule> kSoupRules = {{510, {kSoup}, {}}};
// Fish first, then cabbage, then eggplant and mayo in either order.
inline const std::vector<RecipeRule> kFishRules = {{509, {kFish, kCabbage, kEggplant, kMayo}, {}},
                                                   {508, {kFish, kCabbage, kEggplant}, {kMayo}},
                                                   {507, {kFish, kCabbage, kMayo}, {kEggplant}},
                                                   {506, {kFish, kCabbage}, {kEggplant, kMayo}},
                                                   {505, {kFish}, {kCabbage, kEggplant, kMayo}}};
// Meat and noodles in either order, the sauce last.
inline const std::vector<RecipeRule> kMeatRules = {{503, {kMeat, kNoodle, kSauce}, {}},
                                                   {502, {kMeat, kNoodle}, {kSauce}},
                                                   {501, {kMeat}, {kNoodle, kSauce}}};

inline const ToppingRule kCabbageRule{kCabbage, {kFish}, {}, 1};
inline const ToppingRule kEggplantRule{kEggplant, {kFish, kCabbage}, {}, 1};
inline const ToppingRule kMayoRule{kMayo, {kFish, kCabbage}, {}, 1};
inline const ToppingRule kSauceRule{kSauce, {kMeat, kNoodle}, {}, 1};

}  // namespace t13parts
