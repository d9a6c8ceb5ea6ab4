#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a dhuleti-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t19parts {

// Thandai glasses: the drink, and its top layer (not a part).
constexpr int kThandai = 1010;
constexpr int kThandaiTop = 1019;
// The samosa plate.
constexpr int kSamosa = 1011;
constexpr int kChole = 1012;
constexpr int kChutney = 1013;
constexpr int kChilly = 1014;
// Kachori plates.
constexpr int kKachori = 1015;
constexpr int kTomato = 1016;
constexpr int kOnion = 1017;
// Malpua plates.
constexpr int kMalpua = 1018;
// A machine's oil or liquid overlay and its bubble containers.
constexpr int kOil = 1019;
constexpr int kBubblesMax = 1211;
constexpr int kBubbles = 1212;

inline const std::vector<RecipeRule> kThandaiRules = {{513, {kThandai}, {}}};
inline const std::vector<RecipeRule> kMalpuaRules = {{514, {kMalpua}, {}}};
// Chole, chutney and chilly go on a samosa in any order.
inline const std::vector<RecipeRule> kSamosaRules = {
    {504, {kSamosa, kChutney, kChilly, kChole}, {}}, {503, {kSamosa, kChutney, kChilly}, {kChole}},
    {505, {kSamosa, kChutney, kChole}, {kChilly}},   {508, {kSamosa, kChilly, kChole}, {kChutney}},
    {502, {kSamosa, kChutney}, {kChilly, kChole}},   {506, {kSamosa, kChole}, {kChutney, kChilly}},
    {507, {kSamosa, kChilly}, {kChutney, kChole}},   {501, {kSamosa}, {kChutney, kChilly, kChole}}};
// Tomato sauce and onion go on a kachori in either order.
inline const std::vector<RecipeRule> kKachoriRules = {{512, {kKachori, kTomato, kOnion}, {}},
                                                      {510, {kKachori, kTomato}, {kOnion}},
                                                      {511, {kKachori, kOnion}, {kTomato}},
                                                      {509, {kKachori}, {kTomato, kOnion}}};

inline const ToppingRule kCholeRule{kChole, {kSamosa}, {}, 1};
inline const ToppingRule kChutneyRule{kChutney, {kSamosa}, {}, 1};
inline const ToppingRule kChillyRule{kChilly, {kSamosa}, {}, 1};
inline const ToppingRule kTomatoRule{kTomato, {kKachori}, {}, 1};
inline const ToppingRule kOnionRule{kOnion, {kKachori}, {}, 1};

}  // namespace t19parts
