#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a burger-truck plate, glass or bowl: the part tags of a
// dish's children, the recipe each line's dishes make and where the toppings
// go.
namespace t7parts {

constexpr int kTacos = 1010;
constexpr int kMozzarella = 1011;
constexpr int kSauce = 1012;
constexpr int kBurger = 1013;
constexpr int kCabbage = 1014;
constexpr int kCheese = 1015;
constexpr int kJuice = 1016;
constexpr int kSoup = 1017;

// Which recipe a dish holds, by its line: a topping without its base makes
// no dish.
inline const std::vector<RecipeRule> kJuiceRules = {{510, {kJuice}, {}}};
inline const std::vector<RecipeRule> kSoupRules = {{501, {kSoup}, {}}};
inline const std::vector<RecipeRule> kTacosRules = {{509, {kTacos, kMozzarella, kSauce}, {}},
                                                    {507, {kTacos, kMozzarella}, {kSauce}},
                                                    {508, {kTacos, kSauce}, {kMozzarella}},
                                                    {506, {kTacos}, {kMozzarella, kSauce}}};
inline const std::vector<RecipeRule> kBurgerRules = {{505, {kBurger, kCabbage, kCheese}, {}},
                                                     {504, {kBurger, kCabbage}, {kCheese}},
                                                     {503, {kBurger, kCheese}, {kCabbage}},
                                                     {502, {kBurger}, {kCabbage, kCheese}}};

// Each topping goes on a plate that holds its base, once, in any order.
inline const ToppingRule kMozzarellaRule{kMozzarella, {kTacos}, {}, 1};
inline const ToppingRule kSauceRule{kSauce, {kTacos}, {}, 1};
inline const ToppingRule kCabbageRule{kCabbage, {kBurger}, {}, 1};
inline const ToppingRule kCheeseRule{kCheese, {kBurger}, {}, 1};

}  // namespace t7parts
