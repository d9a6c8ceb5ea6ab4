#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a valentine-truck glass or plate: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t18parts {

// Milkshake glasses.
constexpr int kMilkshake = 1010;
// The milkshake machine's children that move while it pours (tags of the
// machine's own children, apart from the glasses').
constexpr int kPourShake = 1010;  // the shake rising in the machine
constexpr int kShaker = 1011;     // the part that shakes
// Pancake plates.
constexpr int kPancake = 1012;
constexpr int kKiwi = 1013;
constexpr int kCherry = 1014;
constexpr int kChocolateSyrup = 1015;
// Rose-apple plates.
constexpr int kTart = 1022;
constexpr int kApple = 1023;
constexpr int kIceCream = 1024;
// The sweets plate.
constexpr int kChocolate = 1019;
constexpr int kBiscuit = 1020;
constexpr int kMarshmallow = 1021;

inline const std::vector<RecipeRule> kMilkshakeRules = {{508, {kMilkshake}, {}}};
// The pancake and any of its toppings, each combination its own dish; kiwi
// makes a dish only with chocolate syrup or cherry.
inline const std::vector<RecipeRule> kPancakeRules = {
    {501, {kPancake}, {kChocolateSyrup, kCherry, kKiwi}},
    {502, {kPancake, kChocolateSyrup}, {kCherry, kKiwi}},
    {503, {kPancake, kCherry}, {kChocolateSyrup, kKiwi}},
    {504, {kPancake, kChocolateSyrup, kKiwi}, {kCherry}},
    {505, {kPancake, kChocolateSyrup, kCherry}, {kKiwi}},
    {506, {kPancake, kCherry, kKiwi}, {kChocolateSyrup}},
    {507, {kPancake, kChocolateSyrup, kCherry, kKiwi}, {}},
};
inline const std::vector<RecipeRule> kRoseAppleRules = {{509, {kTart}, {kIceCream, kApple}},
                                                        {510, {kTart, kIceCream}, {kApple}},
                                                        {511, {kTart, kIceCream, kApple}, {}}};
// Sweets go on the plate in any order, one of each.
inline const std::vector<RecipeRule> kSweetRules = {
    {512, {kBiscuit}, {kMarshmallow, kChocolate}},   {513, {kMarshmallow}, {kBiscuit, kChocolate}},
    {514, {kChocolate}, {kBiscuit, kMarshmallow}},   {515, {kChocolate, kMarshmallow}, {kBiscuit}},
    {516, {kChocolate, kBiscuit}, {kMarshmallow}},   {517, {kMarshmallow, kBiscuit}, {kChocolate}},
    {518, {kChocolate, kMarshmallow, kBiscuit}, {}},
};

inline const ToppingRule kKiwiRule{kKiwi, {kPancake}, {}, 1};
inline const ToppingRule kCherryRule{kCherry, {kPancake}, {}, 1};
inline const ToppingRule kChocolateSyrupRule{kChocolateSyrup, {kPancake}, {}, 1};
inline const ToppingRule kIceCreamRule{kIceCream, {kTart}, {}, 1};
// The apple goes on the ice cream.
inline const ToppingRule kAppleRule{kApple, {kTart, kIceCream}, {}, 1};
// Cold assembly: the sweets need nothing on the plate first.
inline const ToppingRule kBiscuitRule{kBiscuit, {}, {}, 1};
inline const ToppingRule kMarshmallowRule{kMarshmallow, {}, {}, 1};
inline const ToppingRule kChocolateRule{kChocolate, {}, {}, 1};

}  // namespace t18parts
