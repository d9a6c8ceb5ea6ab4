#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a noodles-truck glass or plate: the part tags of a dish's
// children, the recipe each line's dishes make and where the toppings go.
namespace t2parts {

constexpr int kSmoothie = 1010;
constexpr int kApple = 1011;
constexpr int kNoodles = 1012;
constexpr int kSauce = 1013;
constexpr int kEgg = 1014;
constexpr int kBread = 1015;
constexpr int kGravy = 1016;
constexpr int kChatani = 1017;
constexpr int kJam = 1018;

// Which recipe a dish holds, by its line.
inline const std::vector<RecipeRule> kDrinkRules = {{501, {kSmoothie}, {}}};
inline const std::vector<RecipeRule> kAppleRules = {{507, {kApple}, {}}};
inline const std::vector<RecipeRule> kNoodleRules = {{503, {kNoodles, kSauce, kEgg}, {}},
                                                     {502, {kNoodles, kSauce}, {kEgg}}};
inline const std::vector<RecipeRule> kBreadRules = {{506, {kBread, kGravy, kJam, kChatani}, {}},
                                                    {505, {kBread, kGravy, kJam}, {kChatani}},
                                                    {504, {kBread, kGravy}, {kJam, kChatani}}};

// Each topping needs the ones before it on the dish.
inline const ToppingRule kSauceRule{kSauce, {kNoodles}, {}, 1};
inline const ToppingRule kEggRule{kEgg, {kNoodles, kSauce}, {}, 1};
inline const ToppingRule kGravyRule{kGravy, {kBread}, {}, 1};
inline const ToppingRule kJamRule{kJam, {kBread, kGravy}, {}, 1};
inline const ToppingRule kChataniRule{kChatani, {kBread, kGravy, kJam}, {}, 1};

}  // namespace t2parts
