#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a tart-shop glass, confit plate or tart plate: the part tags
// of a dish's children, the recipe each row's dishes make and where the
// toppings go.
namespace t11parts {

// Tang glasses.
constexpr int kTang = 1010;
constexpr int kLemon = 1011;
// Tart plates.
constexpr int kTart = 1012;
constexpr int kSyrup = 1013;
constexpr int kPaneer = 1014;
constexpr int kMint = 1015;
constexpr int kMarsh = 1016;
// Confit plates.
constexpr int kConfit = 1017;
constexpr int kSpinach = 1018;
constexpr int kMustard = 1019;
// An oven's door, open while it waits and shut while it bakes, and its glow.
constexpr int kDoorOpen = 1020;
constexpr int kDoorShut = 1021;
constexpr int kOvenGlow = 1201;
// The marshmallow storage's layers that stay still when it hops.
constexpr int kStill = 1200;

inline const std::vector<RecipeRule> kTangRules = {{511, {kTang, kLemon}, {}},
                                                   {510, {kTang}, {kLemon}}};
inline const std::vector<RecipeRule> kConfitRules = {{508, {kConfit, kSpinach}, {kMustard}},
                                                     {509, {kConfit, kMustard}, {kSpinach}}};
// Sweet syrup and paneer make one family, mint syrup and marshmallow the
// other; a tart takes toppings of one family only.
inline const std::vector<RecipeRule> kTartRules = {
    {504, {kTart, kSyrup, kPaneer}, {kMint, kMarsh}},
    {502, {kTart, kSyrup}, {kPaneer, kMint, kMarsh}},
    {503, {kTart, kPaneer}, {kSyrup, kMint, kMarsh}},
    {507, {kTart, kMint, kMarsh}, {kSyrup, kPaneer}},
    {505, {kTart, kMint}, {kSyrup, kPaneer, kMarsh}},
    {506, {kTart, kMarsh}, {kSyrup, kPaneer, kMint}},
    {501, {kTart}, {kSyrup, kPaneer, kMint, kMarsh}}};

inline const ToppingRule kLemonRule{kLemon, {kTang}, {}, 1};
inline const ToppingRule kSpinachRule{kSpinach, {kConfit}, {kMustard}, 1};
inline const ToppingRule kMustardRule{kMustard, {kConfit}, {kSpinach}, 1};
// The base goes on an empty plate: it needs nothing.
inline const ToppingRule kDoughRule{kTart, {}, {}, 1};
inline const ToppingRule kSyrupRule{kSyrup, {kTart}, {kMint, kMarsh}, 1};
inline const ToppingRule kPaneerRule{kPaneer, {kTart}, {kMint, kMarsh}, 1};
inline const ToppingRule kMintRule{kMint, {kTart}, {kSyrup, kPaneer}, 1};
inline const ToppingRule kMarshRule{kMarsh, {kTart}, {kSyrup, kPaneer}, 1};

}  // namespace t11parts
