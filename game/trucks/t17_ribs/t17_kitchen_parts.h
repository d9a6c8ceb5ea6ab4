#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a ribs-truck cup or plate: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t17parts {

// Coffee cups: the coffee and its foam.
constexpr int kCoffee = 1010;
// Prosciutto plates: the five slices.
constexpr int kProsciutto = 1011;
// Ribs plates.
constexpr int kRibs = 1012;
constexpr int kFries = 1013;
constexpr int kMintDip = 1014;
constexpr int kAvocado = 1015;
constexpr int kPotatoMesh = 1016;
// Corndog plates.
constexpr int kCorndog = 1017;
constexpr int kMustard = 1018;
constexpr int kRedSauce = 1019;

inline const std::vector<RecipeRule> kCoffeeRules = {{501, {kCoffee}, {}}};
inline const std::vector<RecipeRule> kProsciuttoRules = {{502, {kProsciutto}, {}}};
// The ribs and any of the four toppings, fries and potato mesh never together.
inline const std::vector<RecipeRule> kRibsRules = {
    {503, {kRibs}, {kAvocado, kFries, kPotatoMesh, kMintDip}},
    {504, {kRibs, kAvocado}, {kFries, kPotatoMesh, kMintDip}},
    {505, {kRibs, kFries, kAvocado}, {kPotatoMesh, kMintDip}},
    {506, {kRibs, kPotatoMesh, kAvocado}, {kFries, kMintDip}},
    {507, {kRibs, kMintDip}, {kAvocado, kFries, kPotatoMesh}},
    {508, {kRibs, kMintDip, kAvocado}, {kFries, kPotatoMesh}},
    {509, {kRibs, kMintDip, kFries, kAvocado}, {kPotatoMesh}},
    {510, {kRibs, kMintDip, kPotatoMesh, kAvocado}, {kFries}},
    {511, {kRibs, kMintDip, kFries}, {kAvocado, kPotatoMesh}},
    {512, {kRibs, kMintDip, kPotatoMesh}, {kAvocado, kFries}},
    {513, {kRibs, kFries}, {kAvocado, kPotatoMesh, kMintDip}},
    {514, {kRibs, kPotatoMesh}, {kAvocado, kFries, kMintDip}},
};
// The corndog and either sauce or both, in either order.
inline const std::vector<RecipeRule> kCorndogRules = {{515, {kCorndog}, {kMustard, kRedSauce}},
                                                      {517, {kCorndog, kMustard}, {kRedSauce}},
                                                      {516, {kCorndog, kRedSauce}, {kMustard}},
                                                      {518, {kCorndog, kRedSauce, kMustard}, {}}};

// Every ribs topping goes on the ribs, one of each; the sides are one family.
inline const ToppingRule kFriesRule{kFries, {kRibs}, {kPotatoMesh}, 1};
inline const ToppingRule kPotatoMeshRule{kPotatoMesh, {kRibs}, {kFries}, 1};
inline const ToppingRule kMintDipRule{kMintDip, {kRibs}, {}, 1};
inline const ToppingRule kAvocadoRule{kAvocado, {kRibs}, {}, 1};
// A corndog from the storage goes on an empty plate; the sauces need it.
inline const ToppingRule kCorndogRule{kCorndog, {}, {}, 1};
inline const ToppingRule kMustardRule{kMustard, {kCorndog}, {}, 1};
inline const ToppingRule kRedSauceRule{kRedSauce, {kCorndog}, {}, 1};

}  // namespace t17parts
