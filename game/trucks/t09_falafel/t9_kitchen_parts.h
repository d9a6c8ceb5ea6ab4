#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a falafel-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t9parts {

// Falafel plates.
constexpr int kFalafel = 1010;
constexpr int kCucumberSauce = 1011;
constexpr int kCucumber = 1012;
// Bread plates.
constexpr int kToast = 1013;
constexpr int kRedSauce = 1014;
constexpr int kCheese = 1015;
// Roll plates and glasses.
constexpr int kRoll = 1016;
constexpr int kRollDecor = 1017;
constexpr int kPotion = 1020;
constexpr int kWobble = 1022;        // a glass's part that wobbles
constexpr int kBigBubbles = 1211;    // a fryer's oil bubbles while it fries
constexpr int kSmallBubbles = 1212;  // and those it always shows

inline const std::vector<RecipeRule> kRollRules = {{508, {kRoll}, {}}};
inline const std::vector<RecipeRule> kPotionRules = {{507, {kPotion}, {}}};
// Base + third layer without the second makes no dish.
inline const std::vector<RecipeRule> kBreadRules = {{503, {kToast, kRedSauce, kCheese}, {}},
                                                    {502, {kToast, kRedSauce}, {kCheese}},
                                                    {501, {kToast}, {kRedSauce, kCheese}}};
inline const std::vector<RecipeRule> kFalafelRules = {
    {506, {kFalafel, kCucumberSauce, kCucumber}, {}},
    {505, {kFalafel, kCucumberSauce}, {kCucumber}},
    {504, {kFalafel}, {kCucumberSauce, kCucumber}}};

// A topping needs only the base: cheese goes on toast without red sauce too,
// and that plate holds no dish until the sauce follows.
inline const ToppingRule kRedSauceRule{kRedSauce, {kToast}, {}, 1};
inline const ToppingRule kCheeseRule{kCheese, {kToast}, {}, 1};
inline const ToppingRule kCucumberSauceRule{kCucumberSauce, {kFalafel}, {}, 1};
inline const ToppingRule kCucumberRule{kCucumber, {kFalafel}, {}, 1};

}  // namespace t9parts
