#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a biryani-truck plate, glass or cake plate: the part tags of
// a dish's children, the recipe each row's dishes make and where the
// toppings go.
namespace t23parts {

// Faluda glasses.
constexpr int kFaluda = 1010;
// Maamoul plates.
constexpr int kMaamoul = 1011;
constexpr int kChoco = 1012;
constexpr int kKiwi = 1013;
// Biryani plates.
constexpr int kBiryani = 1014;
constexpr int kBeans = 1015;
constexpr int kEgg = 1016;
constexpr int kChicken = 1017;
// The cake plate: three layer pictures, the cream on each layer and the
// berries share one tag each.
constexpr int kLayer = 1018;
constexpr int kCream = 1019;
constexpr int kBerries = 1020;

inline const std::vector<RecipeRule> kFaludaRules = {{505, {kFaluda}, {}}};
// Chocolate and kiwi go on a maamoul in either order.
inline const std::vector<RecipeRule> kMaamoulRules = {{509, {kMaamoul, kChoco, kKiwi}, {}},
                                                      {507, {kMaamoul, kChoco}, {kKiwi}},
                                                      {508, {kMaamoul, kKiwi}, {kChoco}},
                                                      {506, {kMaamoul}, {kChoco, kKiwi}}};
// Beans first; then chicken or egg, not both.
inline const std::vector<RecipeRule> kBiryaniRules = {{503, {kBiryani, kBeans, kChicken}, {kEgg}},
                                                      {504, {kBiryani, kBeans, kEgg}, {kChicken}},
                                                      {502, {kBiryani, kBeans}, {kChicken, kEgg}},
                                                      {501, {kBiryani}, {kBeans, kChicken, kEgg}}};
// One, two or three layers pick the cake; cream and berries in either order.
inline const std::vector<RecipeRule> kCakeRules = {
    {510, {kLayer}, {kCream, kBerries}, {{kLayer, 1}}},
    {511, {kLayer, kCream}, {kBerries}, {{kLayer, 1}}},
    {512, {kLayer, kBerries}, {kCream}, {{kLayer, 1}}},
    {513, {kLayer, kCream, kBerries}, {}, {{kLayer, 1}}},
    {514, {kLayer}, {kCream, kBerries}, {{kLayer, 2}}},
    {515, {kLayer, kCream}, {kBerries}, {{kLayer, 2}}},
    {516, {kLayer, kBerries}, {kCream}, {{kLayer, 2}}},
    {517, {kLayer, kCream, kBerries}, {}, {{kLayer, 2}}},
    {518, {kLayer}, {kCream, kBerries}, {{kLayer, 3}}},
    {519, {kLayer, kCream}, {kBerries}, {{kLayer, 3}}},
    {520, {kLayer, kBerries}, {kCream}, {{kLayer, 3}}},
    {521, {kLayer, kCream, kBerries}, {}, {{kLayer, 3}}}};

inline const ToppingRule kChocoRule{kChoco, {kMaamoul}, {}, 1};
inline const ToppingRule kKiwiRule{kKiwi, {kMaamoul}, {}, 1};
inline const ToppingRule kBeansRule{kBeans, {kBiryani}, {}, 1};
inline const ToppingRule kChickenRule{kChicken, {kBiryani, kBeans}, {kEgg}, 1};
inline const ToppingRule kEggRule{kEgg, {kBiryani, kBeans}, {kChicken}, 1};
// Layers go on while no cream and no berries are on the cake, three at most.
inline const ToppingRule kLayerRule{kLayer, {}, {kCream, kBerries}, 3, true};
inline const ToppingRule kCreamRule{kCream, {kLayer}, {}, 1};
inline const ToppingRule kBerriesRule{kBerries, {kLayer}, {}, 1};

}  // namespace t23parts
