#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a spiral-truck glass or plate: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t16parts {

constexpr int kPotion = 1010;
// Spiral-fries plates.
constexpr int kFries = 1011;
constexpr int kGreenSauce = 1012;
constexpr int kTamarind = 1013;
// Soup plates.
constexpr int kSoup = 1014;
constexpr int kSausage = 1015;
constexpr int kSpider = 1016;
// Confit plates.
constexpr int kConfit = 1017;
constexpr int kBeet = 1018;
constexpr int kChips = 1019;
constexpr int kRice = 1020;
// The bubbling oil of a fryer slot or a confit pan (not a part).
constexpr int kOilBubbles = 1210;
// The oil that rises over a frying confit and its fried and burnt looks.
constexpr int kOilUp = 1211;

inline const std::vector<RecipeRule> kPotionRules = {{501, {kPotion}, {}}};
// The fries first, then either sauce or both, in either order.
inline const std::vector<RecipeRule> kFriesRules = {{509, {kFries, kGreenSauce, kTamarind}, {}},
                                                    {507, {kFries, kGreenSauce}, {kTamarind}},
                                                    {508, {kFries, kTamarind}, {kGreenSauce}},
                                                    {506, {kFries}, {kGreenSauce, kTamarind}}};
// The soup first, then sausage, spider or both.
inline const std::vector<RecipeRule> kSoupRules = {{505, {kSoup, kSausage, kSpider}, {}},
                                                   {503, {kSoup, kSausage}, {kSpider}},
                                                   {504, {kSoup, kSpider}, {kSausage}},
                                                   {502, {kSoup}, {kSausage, kSpider}}};
// Confit is a dish once the rice is on it too; beet and chips choose which.
inline const std::vector<RecipeRule> kConfitRules = {{513, {kConfit, kRice, kBeet, kChips}, {}},
                                                     {511, {kConfit, kRice, kBeet}, {kChips}},
                                                     {512, {kConfit, kRice, kChips}, {kBeet}},
                                                     {510, {kConfit, kRice}, {kBeet, kChips}}};

inline const ToppingRule kGreenSauceRule{kGreenSauce, {kFries}, {}, 1};
inline const ToppingRule kTamarindRule{kTamarind, {kFries}, {}, 1};
inline const ToppingRule kSausageRule{kSausage, {kSoup}, {}, 1};
inline const ToppingRule kSpiderRule{kSpider, {kSoup}, {}, 1};
inline const ToppingRule kBeetRule{kBeet, {kConfit}, {}, 1};
inline const ToppingRule kChipsRule{kChips, {kConfit}, {}, 1};
inline const ToppingRule kRiceRule{kRice, {kConfit}, {}, 1};

}  // namespace t16parts
