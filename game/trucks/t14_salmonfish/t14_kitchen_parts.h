#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a salmon-truck plate, glass or bowl: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t14parts {

// Shake glasses: the layers that fill in, and the ones shown at once.
constexpr int kShake = 1010;
constexpr int kShakeLook = 1024;  // not a part
// Cendol bowls.
constexpr int kCendol = 1011;
// Nasi kandar plates.
constexpr int kChicken = 1012;
constexpr int kRice = 1013;
constexpr int kDip = 1014;
// Salmon plates.
constexpr int kSalmon = 1015;
constexpr int kBeans = 1016;
constexpr int kFries = 1017;
// A fries box's pieces.
constexpr int kFriesPiece = 1023;

inline const std::vector<RecipeRule> kShakeRules = {{504, {kShake}, {}}};
inline const std::vector<RecipeRule> kCendolRules = {{509, {kCendol}, {}}};
// Rice and dip go on a chicken in either order.
inline const std::vector<RecipeRule> kNasiKandarRules = {{507, {kChicken, kDip, kRice}, {}},
                                                         {506, {kChicken, kDip}, {kRice}},
                                                         {508, {kChicken, kRice}, {kDip}},
                                                         {505, {kChicken}, {kRice, kDip}}};
// Salmon first, then fries, then beans.
inline const std::vector<RecipeRule> kSalmonRules = {{503, {kSalmon, kFries, kBeans}, {}},
                                                     {502, {kSalmon, kFries}, {kBeans}},
                                                     {501, {kSalmon}, {kFries, kBeans}}};

inline const ToppingRule kRiceRule{kRice, {kChicken}, {}, 1};
inline const ToppingRule kDipRule{kDip, {kChicken}, {}, 1};
inline const ToppingRule kFriesRule{kFries, {kSalmon}, {}, 1};
inline const ToppingRule kBeansRule{kBeans, {kSalmon, kFries}, {}, 1};

}  // namespace t14parts
