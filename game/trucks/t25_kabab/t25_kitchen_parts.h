#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a kabab-truck plate: the part tags of a plate's children, the
// recipe each row's plates make and which plate a topping goes on.
namespace t25parts {

// Rose mehalabya plates.
constexpr int kDrink = 1012;
constexpr int kHalva = 1013;
// Kabab plates.
constexpr int kKabab = 1017;
constexpr int kTomato = 1018;
constexpr int kOnion = 1019;
constexpr int kChoco = 1020;
// Chicken and cheeseball plates.
constexpr int kKorma = 1021;
constexpr int kCheeseball = 1022;
constexpr int kKoboos = 1023;
// A cooker's two stages between raw and cooked, a station's top layer, the
// chicken pan's raw and cooked cheeseballs and the halva pan's spoon.
constexpr int kStageOne = 1014;
constexpr int kStageTwo = 1015;
constexpr int kTop = 1016;
constexpr int kRawBalls = 1024;
constexpr int kCookedBalls = 1025;
constexpr int kPanExtra = 1026;
constexpr int kSpoon = 1027;

inline const std::vector<RecipeRule> kDrinkRules = {{507, {kDrink, kHalva}, {}},
                                                    {506, {kDrink}, {kHalva}}};
// Tomato comes before chocolate or onion make a dish; the toppings go on in
// any order.
// clang-format off
inline const std::vector<RecipeRule> kKababRules = {
    {505, {kKabab, kTomato, kChoco, kOnion}, {}},
    {503, {kKabab, kTomato, kChoco}, {kOnion}},
    {504, {kKabab, kTomato, kOnion}, {kChoco}},
    {502, {kKabab, kTomato}, {kChoco, kOnion}},
    {501, {kKabab}, {kTomato, kChoco, kOnion}},
};
// clang-format on
inline const std::vector<RecipeRule> kKormaRules = {{509, {kKorma, kKoboos}, {}},
                                                    {508, {kKorma}, {kKoboos}}};
inline const std::vector<RecipeRule> kCheeseballRules = {{510, {kCheeseball}, {}}};

inline const ToppingRule kHalvaRule{kHalva, {kDrink}, {}, 1};
inline const ToppingRule kTomatoRule{kTomato, {kKabab}, {}, 1};
inline const ToppingRule kChocoRule{kChoco, {kKabab}, {}, 1};
inline const ToppingRule kOnionRule{kOnion, {kKabab}, {}, 1};
inline const ToppingRule kKoboosRule{kKoboos, {kKorma}, {}, 1};

}  // namespace t25parts
