#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a pie-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t32parts {

constexpr int kJuice = 1010;    // juice glasses
constexpr int kPancake = 1012;  // pancake plates
constexpr int kCupcake = 1013;  // cupcake plates
constexpr int kChocolate = 1014;
constexpr int kPie = 1018;  // pie plates
constexpr int kJam = 1019;
constexpr int kCream = 1020;
constexpr int kMisal = 1022;  // misal plates
constexpr int kPav = 1023;

inline const std::vector<RecipeRule> kJuiceRules = {{505, {kJuice}, {}}};
inline const std::vector<RecipeRule> kPancakeRules = {{506, {kPancake}, {}}};
inline const std::vector<RecipeRule> kCupcakeRules = {{510, {kCupcake, kChocolate}, {}},
                                                      {509, {kCupcake}, {kChocolate}}};
// Cream and jam go on a pie in either order.
inline const std::vector<RecipeRule> kPieRules = {{504, {kPie, kCream, kJam}, {}},
                                                  {502, {kPie, kCream}, {kJam}},
                                                  {503, {kPie, kJam}, {kCream}},
                                                  {501, {kPie}, {kCream, kJam}}};
inline const std::vector<RecipeRule> kMisalRules = {{508, {kMisal, kPav}, {}},
                                                    {507, {kMisal}, {kPav}}};

inline const ToppingRule kChocolateRule{kChocolate, {kCupcake}, {}, 1};
inline const ToppingRule kCreamRule{kCream, {kPie}, {}, 1};
inline const ToppingRule kJamRule{kJam, {kPie}, {}, 1};
inline const ToppingRule kPavRule{kPav, {kMisal}, {}, 1};

}  // namespace t32parts
