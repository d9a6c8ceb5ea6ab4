#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"

// What lies on a waffle-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t28parts {

// Strawberry mojito glasses.
constexpr int kJuice = 1010;
constexpr int kStraw = 1011;
// Egg-bread plates: the bread and one topping.
constexpr int kBread = 1013;
constexpr int kAvocado = 1014;
constexpr int kBreadChocolate = 1015;
// Crescent-roll plates.
constexpr int kRoll = 1016;
constexpr int kRollChocolate = 1017;
// Waffle plates.
constexpr int kWaffle = 1018;
constexpr int kStrawberry = 1019;
constexpr int kBlueberry = 1020;
constexpr int kChocolate = 1021;

inline const std::vector<RecipeRule> kJuiceRules = {{509, {kJuice, kStraw}, {}},
                                                    {508, {kJuice}, {kStraw}}};
// A bread takes one topping only.
inline const std::vector<RecipeRule> kBreadRules = {{510, {kBread, kAvocado}, {kBreadChocolate}},
                                                    {511, {kBread, kBreadChocolate}, {kAvocado}}};
inline const std::vector<RecipeRule> kRollRules = {{513, {kRoll, kRollChocolate}, {}},
                                                   {512, {kRoll}, {kRollChocolate}}};
// A waffle with strawberry alone is no dish: it wants blueberry or chocolate too.
inline const std::vector<RecipeRule> kWaffleRules = {
    {507, {kWaffle, kStrawberry, kBlueberry, kChocolate}, {}},
    {506, {kWaffle, kStrawberry, kBlueberry}, {kChocolate}},
    {505, {kWaffle, kStrawberry, kChocolate}, {kBlueberry}},
    {504, {kWaffle, kBlueberry, kChocolate}, {kStrawberry}},
    {503, {kWaffle, kBlueberry}, {kChocolate, kStrawberry}},
    {502, {kWaffle, kChocolate}, {kBlueberry, kStrawberry}},
    {501, {kWaffle}, {kChocolate, kBlueberry, kStrawberry}}};

inline const ToppingRule kStrawRule{kStraw, {kJuice}, {}, 1};
inline const ToppingRule kAvocadoRule{kAvocado, {kBread}, {kBreadChocolate}, 1};
inline const ToppingRule kBreadChocolateRule{kBreadChocolate, {kBread}, {kAvocado}, 1};
inline const ToppingRule kRollChocolateRule{kRollChocolate, {kRoll}, {}, 1};
inline const ToppingRule kStrawberryRule{kStrawberry, {kWaffle}, {}, 1};
inline const ToppingRule kBlueberryRule{kBlueberry, {kWaffle}, {}, 1};
inline const ToppingRule kChocolateRule{kChocolate, {kWaffle}, {}, 1};

// A piece that grows in place over 0.14 s.
inline const PartEntry kGrowIn{.grow = {.time = 0.14f, .ease = Easing::Plain}};

}  // namespace t28parts
