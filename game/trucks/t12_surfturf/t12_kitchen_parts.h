#pragma once

#include <vector>

#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a surf and turf plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make, where the toppings go and the
// two foods of the grillers.
namespace t12parts {

// Mixer pictures that move while it blends, and its jar's particles.
constexpr int kMixerGlass = 1037, kMixerFill = 1038, kMixerSpin = 1039, kMixerJar = 1040;
constexpr int kMixerDropA = 1045, kMixerDropB = 1046;
constexpr int kParticlesWhite = 1041, kParticlesStrawberry = 1043;
// Fridge pictures: the inside seen while it runs, the door, the snow.
constexpr int kFridgeInside = 1047, kFridgeDoor = 1048, kSnow = 1207;

// Smoothie glasses.
constexpr int kSmoothie = 1010;
constexpr int kStrawberry = 1011;
// Ice-cream plates.
constexpr int kIceCream = 1012;
// Food plates: a taco or a surf and turf, and their toppings.
constexpr int kSurfTurf = 1013;
constexpr int kTaco = 1014;
constexpr int kShrimp = 1015;
constexpr int kAsparagus = 1016;
constexpr int kCabbage = 1017;
constexpr int kOnion = 1018;

// A griller's food: raw, cooked and burnt sausage and meat, and its flames.
constexpr int kSausageRaw = 1031, kSausageCooked = 1029, kSausageBurnt = 1033;
constexpr int kMeatRaw = 1032, kMeatCooked = 1030, kMeatBurnt = 1034;
constexpr int kGrillFlames = 1049;

// What a griller carries while it grills sausage or meat.
constexpr int kTacoFood = 501, kSurfTurfFood = 507;

inline const std::vector<RecipeRule> kSmoothieRules = {{506, {kSmoothie, kStrawberry}, {}},
                                                       {505, {kSmoothie}, {kStrawberry}}};
inline const std::vector<RecipeRule> kIceCreamRules = {{511, {kIceCream}, {}}};
// A taco row keeps the surf and turf parts off, and the other way round.
inline const std::vector<RecipeRule> kGrillRules = {
    {504, {kTaco, kCabbage, kOnion}, {kSurfTurf, kShrimp, kAsparagus}},
    {502, {kTaco, kCabbage}, {kOnion, kSurfTurf, kShrimp, kAsparagus}},
    {503, {kTaco, kOnion}, {kCabbage, kSurfTurf, kShrimp, kAsparagus}},
    {501, {kTaco}, {kCabbage, kOnion, kSurfTurf, kShrimp, kAsparagus}},
    {510, {kSurfTurf, kShrimp, kAsparagus}, {kTaco, kCabbage, kOnion}},
    {508, {kSurfTurf, kShrimp}, {kAsparagus, kTaco, kCabbage, kOnion}},
    {509, {kSurfTurf, kAsparagus}, {kShrimp, kTaco, kCabbage, kOnion}},
    {507, {kSurfTurf}, {kShrimp, kAsparagus, kTaco, kCabbage, kOnion}},
};

inline const ToppingRule kStrawberryRule{kStrawberry, {kSmoothie}, {}, 1};
inline const ToppingRule kShrimpRule{kShrimp, {kSurfTurf}, {}, 1};
inline const ToppingRule kAsparagusRule{kAsparagus, {kSurfTurf}, {}, 1};
inline const ToppingRule kCabbageRule{kCabbage, {kTaco}, {}, 1};
inline const ToppingRule kOnionRule{kOnion, {kTaco}, {}, 1};

}  // namespace t12parts
