#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a chicken-kebab-truck plate, glass or cupcake plate: the part
// tags of a dish's children, the recipe each row's dishes make and where the
// toppings go.
namespace t24parts {

// Cupcake plates: three cupcake pictures.
constexpr int kCupcake = 1010;
// Kiwi glasses: the mark a pour leaves (the potion itself is the liquid).
constexpr int kPoured = 1013;
// Kebab plates: six kebab pictures, the cabbage, four pineapple pictures.
constexpr int kKebab = 1014;
constexpr int kCabbage = 1015;
constexpr int kPineapple = 1016;
// Chicken plates: the drumsticks, the dip, four cheese slices.
constexpr int kDrumsticks = 1017;
constexpr int kDip = 1018;
constexpr int kCheese = 1019;

inline const std::vector<RecipeRule> kPotionRules = {{505, {kPoured}, {}}};
inline const std::vector<RecipeRule> kCupcakeRules = {{510, {kCupcake}, {}}};
// Cabbage and pineapple go on a kebab in either order.
inline const std::vector<RecipeRule> kKebabRules = {{504, {kKebab, kCabbage, kPineapple}, {}},
                                                    {502, {kKebab, kCabbage}, {kPineapple}},
                                                    {503, {kKebab, kPineapple}, {kCabbage}},
                                                    {501, {kKebab}, {kCabbage, kPineapple}}};
// Dip and cheese go on the drumsticks in either order.
inline const std::vector<RecipeRule> kChickenRules = {{509, {kDrumsticks, kDip, kCheese}, {}},
                                                      {507, {kDrumsticks, kDip}, {kCheese}},
                                                      {508, {kDrumsticks, kCheese}, {kDip}},
                                                      {506, {kDrumsticks}, {kDip, kCheese}}};

inline const ToppingRule kCabbageRule{kCabbage, {kKebab}, {}, 1};
inline const ToppingRule kPineappleRule{kPineapple, {kKebab}, {}, 1};
inline const ToppingRule kDipRule{kDip, {kDrumsticks}, {}, 1};
inline const ToppingRule kCheeseRule{kCheese, {kDrumsticks}, {}, 1};

}  // namespace t24parts
