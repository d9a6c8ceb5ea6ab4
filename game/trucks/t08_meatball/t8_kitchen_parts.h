#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a meatball-truck plate or glass: the part tags of a dish's
// children, the recipe each line's dishes make and where the toppings go.
namespace t8parts {

constexpr int kJuice = 1012;
constexpr int kPourStream = 1011, kPouringPart = 1010;  // the juicer's pouring looks
constexpr int kBroccoli = 1013;
constexpr int kRice = 1014;
constexpr int kMeatball = 1015;
constexpr int kBeans = 1020;
constexpr int kBread = 1021;
constexpr int kSausage = 1022;
constexpr int kPumpkin = 1023;
constexpr int kPastry = 1024;

// Which recipe a dish holds, by its line: a topping without its base makes
// no dish, and a pumpkin makes none until its bread is on.
inline const std::vector<RecipeRule> kJuiceRules = {{509, {kJuice}, {}}};
inline const std::vector<RecipeRule> kPastryRules = {{510, {kPastry}, {}}};
inline const std::vector<RecipeRule> kMeatballRules = {{504, {kMeatball, kRice, kBroccoli}, {}},
                                                       {503, {kMeatball, kRice}, {kBroccoli}},
                                                       {502, {kMeatball, kBroccoli}, {kRice}},
                                                       {501, {kMeatball}, {kRice, kBroccoli}}};
inline const std::vector<RecipeRule> kPumpkinRules = {
    {508, {kPumpkin, kBread, kBeans, kSausage}, {}},
    {506, {kPumpkin, kBread, kBeans}, {kSausage}},
    {507, {kPumpkin, kBread, kSausage}, {kBeans}},
    {505, {kPumpkin, kBread}, {kBeans, kSausage}}};

// Each topping goes once on a plate that holds its base, in any order.
inline const ToppingRule kBroccoliRule{kBroccoli, {kMeatball}, {}, 1};
inline const ToppingRule kRiceRule{kRice, {kMeatball}, {}, 1};
inline const ToppingRule kBreadRule{kBread, {kPumpkin}, {}, 1};
inline const ToppingRule kBeansRule{kBeans, {kPumpkin}, {}, 1};
inline const ToppingRule kSausageRule{kSausage, {kPumpkin}, {}, 1};

}  // namespace t8parts
