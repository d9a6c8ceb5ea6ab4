#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"

// What lies on a shrimp-truck glass or plate: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t31parts {

// A tapped storage's bounce: each piece not moving and not named "NoJump"
// hops 20 high over 0.2 s with its own squash, the first at once and each
// next 0.03 s later.
inline const StorageHop kBounce = kHoppingLayerMotion.hop;
// A topping's layers grow in, each hopping, 0.05 s apart, while its
// storage bounces.
inline const ToppingMotion kToppingIn = kHoppingLayerMotion;

// Juice glasses.
constexpr int kJuice = 1012;
constexpr int kBlueberry = 1018;
constexpr int kLemon = 1019;
// The mixer's pour stream and pour particles.
constexpr int kPourStream = 1010;
constexpr int kPourParticles = 1011;
// Meat plates.
constexpr int kSpinach = 1015;
constexpr int kFries = 1016;
constexpr int kMeat = 1017;
// The meat grill's spatula.
constexpr int kSpatula = 1014;
// The mix plate and the four cooked-food storages.
constexpr int kAvocado = 1020;
constexpr int kFish = 1021;
constexpr int kCorn = 1022;
constexpr int kShrimp = 1023;
// A cooking station's food as laid on it, shown for the whole run.
constexpr int kLaid = 1210;
// The corn grill's tool, the avocado pan's water, the fryer's bubbles and
// the grills' fire.
constexpr int kCornTool = 1019;
constexpr int kWater = 1024;
constexpr int kBubblesMax = 1211;
constexpr int kBubblesMin = 1212;
constexpr int kGrillFire = 1213;

inline const std::vector<RecipeRule> kJuiceRules = {{519, {kJuice, kBlueberry, kLemon}, {}},
                                                    {517, {kJuice, kBlueberry}, {kLemon}},
                                                    {518, {kJuice, kLemon}, {kBlueberry}},
                                                    {516, {kJuice}, {kBlueberry, kLemon}}};
inline const std::vector<RecipeRule> kMeatRules = {{523, {kMeat, kFries, kSpinach}, {}},
                                                   {522, {kMeat, kFries}, {kSpinach}},
                                                   {521, {kMeat, kSpinach}, {kFries}},
                                                   {520, {kMeat}, {kFries, kSpinach}}};
// Every non-empty set of the four cooked portions is a dish.
// clang-format off
inline const std::vector<RecipeRule> kMixRules = {
    {515, {kAvocado, kShrimp, kCorn, kFish}, {}},
    {511, {kAvocado, kShrimp, kFish}, {kCorn}},
    {512, {kAvocado, kCorn, kFish}, {kShrimp}},
    {513, {kAvocado, kShrimp, kCorn}, {kFish}},
    {514, {kShrimp, kCorn, kFish}, {kAvocado}},
    {505, {kAvocado, kShrimp}, {kCorn, kFish}},
    {506, {kShrimp, kFish}, {kAvocado, kCorn}},
    {507, {kCorn, kFish}, {kAvocado, kShrimp}},
    {508, {kAvocado, kFish}, {kShrimp, kCorn}},
    {509, {kShrimp, kCorn}, {kAvocado, kFish}},
    {510, {kAvocado, kCorn}, {kShrimp, kFish}},
    {501, {kAvocado}, {kShrimp, kCorn, kFish}},
    {502, {kShrimp}, {kAvocado, kCorn, kFish}},
    {503, {kCorn}, {kAvocado, kShrimp, kFish}},
    {504, {kFish}, {kAvocado, kShrimp, kCorn}},
};
// clang-format on

inline const ToppingRule kBlueberryRule{kBlueberry, {kJuice}, {}, 1};
inline const ToppingRule kLemonRule{kLemon, {kJuice}, {}, 1};
inline const ToppingRule kFriesRule{kFries, {kMeat}, {}, 1};
inline const ToppingRule kSpinachRule{kSpinach, {kMeat}, {}, 1};
// The cooked portions go on the mix plate in any order, once each.
inline const ToppingRule kAvocadoRule{kAvocado, {}, {}, 1};
inline const ToppingRule kFishRule{kFish, {}, {}, 1};
inline const ToppingRule kCornRule{kCorn, {}, {}, 1};
inline const ToppingRule kShrimpRule{kShrimp, {}, {}, 1};

}  // namespace t31parts
