#pragma once

#include <vector>

#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a cream roll truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make, where the toppings go and the
// two skewers of the grill.
namespace t20parts {

// Glasses, pastry plates and kebab plates.
constexpr int kSmoothie = 1010;
constexpr int kSmoothieTop = 1011;  // shown with the smoothie, not a part of its own
constexpr int kPastry = 1015;
constexpr int kPaneerKebab = 1030, kVeggieKebab = 1031;
// Cream roll plates.
constexpr int kShell = 1024, kMeatRoll = 1025, kEgg = 1026, kSpinach = 1027;

// A grill stick's skewers, raw, cooked and burnt.
constexpr int kPaneerRaw = 1032, kPaneerCooked = 1033, kPaneerBurnt = 1034;
constexpr int kVeggieRaw = 1035, kVeggieCooked = 1036, kVeggieBurnt = 1037;
// A pan's oil, under the meat.
constexpr int kPanOil = 1029;
// The smoothie machine's idle look; the oven's idle and baking looks and glow.
constexpr int kMachineIdle = 1013;
constexpr int kOvenIdle = 1016, kOvenBaking = 1017, kOvenGlow = 1023;

// What a grill stick carries while it grills paneer or veggies.
constexpr int kPaneerFood = 506, kVeggieFood = 507;

inline const std::vector<RecipeRule> kSmoothieRules = {{505, {kSmoothie}, {}}};
inline const std::vector<RecipeRule> kPastryRules = {{508, {kPastry}, {}}};
inline const std::vector<RecipeRule> kKebabRules = {{506, {kPaneerKebab}, {kVeggieKebab}},
                                                    {507, {kVeggieKebab}, {kPaneerKebab}}};
// The egg and the spinach go on in either order.
inline const std::vector<RecipeRule> kRollRules = {
    {504, {kShell, kMeatRoll, kEgg, kSpinach}, {}},
    {502, {kShell, kMeatRoll, kEgg}, {kSpinach}},
    {503, {kShell, kMeatRoll, kSpinach}, {kEgg}},
    {501, {kShell, kMeatRoll}, {kEgg, kSpinach}},
};

// The shell goes on an empty plate; the pan's meat only on a shell; the
// fillings on the meat.
inline const ToppingRule kShellRule{kShell, {}, {}, 1};
inline const ToppingRule kMeatRule{kMeatRoll, {kShell}, {}, 1};
inline const ToppingRule kEggRule{kEgg, {kShell, kMeatRoll}, {}, 1};
inline const ToppingRule kSpinachRule{kSpinach, {kShell, kMeatRoll}, {}, 1};

}  // namespace t20parts
