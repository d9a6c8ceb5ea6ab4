#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a bento-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t30parts {

constexpr int kMocktail = 1010;  // mocktail glasses
constexpr int kCupcake = 1011;   // cupcake plates
constexpr int kCream = 1012;
constexpr int kDecoration = 1013;
constexpr int kTiki = 1014;  // bento plates
constexpr int kRice = 1015;
constexpr int kCabbage = 1016;
constexpr int kEgg = 1017;
constexpr int kSalmon = 1018;  // salmon plates
constexpr int kPineapple = 1019;
constexpr int kGreenSauce = 1020;

inline const std::vector<RecipeRule> kMocktailRules = {{508, {kMocktail}, {}}};
// Rice, cabbage and egg go on the tiki in any order; cabbage and egg
// without rice make no dish.
inline const std::vector<RecipeRule> kBentoRules = {
    {507, {kTiki, kRice, kCabbage, kEgg}, {}}, {503, {kTiki, kRice, kEgg}, {kCabbage}},
    {504, {kTiki, kRice, kCabbage}, {kEgg}},   {502, {kTiki, kRice}, {kCabbage, kEgg}},
    {505, {kTiki, kEgg}, {kRice, kCabbage}},   {506, {kTiki, kCabbage}, {kRice, kEgg}},
    {501, {kTiki}, {kRice, kCabbage, kEgg}}};
inline const std::vector<RecipeRule> kSalmonRules = {{512, {kSalmon, kPineapple, kGreenSauce}, {}},
                                                     {511, {kSalmon, kPineapple}, {kGreenSauce}},
                                                     {510, {kSalmon, kGreenSauce}, {kPineapple}},
                                                     {509, {kSalmon}, {kPineapple, kGreenSauce}}};
inline const std::vector<RecipeRule> kCupcakeRules = {{516, {kCupcake, kCream, kDecoration}, {}},
                                                      {514, {kCupcake, kCream}, {kDecoration}},
                                                      {515, {kCupcake, kDecoration}, {kCream}},
                                                      {513, {kCupcake}, {kCream, kDecoration}}};

// Every topping, and the rice, goes on a dish that holds its food first.
inline const ToppingRule kRiceRule{kRice, {kTiki}, {}, 1};
inline const ToppingRule kCabbageRule{kCabbage, {kTiki}, {}, 1};
inline const ToppingRule kEggRule{kEgg, {kTiki}, {}, 1};
inline const ToppingRule kPineappleRule{kPineapple, {kSalmon}, {}, 1};
inline const ToppingRule kGreenSauceRule{kGreenSauce, {kSalmon}, {}, 1};
inline const ToppingRule kCreamRule{kCream, {kCupcake}, {}, 1};
inline const ToppingRule kDecorationRule{kDecoration, {kCupcake}, {}, 1};

}  // namespace t30parts
