#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a fish-shop plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t6parts {

// Juice glasses and cookie plates.
constexpr int kJuice = 1010;
constexpr int kCookie = 1012;
// Sandwich plates.
constexpr int kBread = 1013;
constexpr int kCheese = 1014;
constexpr int kSalmon = 1015;
// Sizzler plates.
constexpr int kFish = 1016;
constexpr int kVegetables = 1017;
constexpr int kRice = 1018;
// Oven and rice-maker children besides the slot tags.
constexpr int kDoorClosed = 1207;
constexpr int kHeat = 1208;
constexpr int kLid = 1019;  // the rice maker's lid while it cooks

inline const std::vector<RecipeRule> kJuiceRules = {{505, {kJuice}, {}}};
inline const std::vector<RecipeRule> kCookieRules = {{506, {kCookie}, {}}};
// Only which parts lie on the plate counts, not the order they went on.
inline const std::vector<RecipeRule> kSandwichRules = {{504, {kBread, kSalmon, kCheese}, {}},
                                                       {502, {kBread, kSalmon}, {kCheese}},
                                                       {503, {kBread, kCheese}, {kSalmon}},
                                                       {501, {kBread}, {kSalmon, kCheese}}};
inline const std::vector<RecipeRule> kSizzlerRules = {{510, {kFish, kRice, kVegetables}, {}},
                                                      {508, {kFish, kRice}, {kVegetables}},
                                                      {509, {kFish, kVegetables}, {kRice}},
                                                      {507, {kFish}, {kRice, kVegetables}}};

// Every topping needs only its plate's base, in any order after it.
inline const ToppingRule kSalmonRule{kSalmon, {kBread}, {}, 1};
inline const ToppingRule kCheeseRule{kCheese, {kBread}, {}, 1};
inline const ToppingRule kVegetableRule{kVegetables, {kFish}, {}, 1};
inline const ToppingRule kRiceRule{kRice, {kFish}, {}, 1};

}  // namespace t6parts
