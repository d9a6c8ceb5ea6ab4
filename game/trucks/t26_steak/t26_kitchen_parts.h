#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a steak-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t26parts {

// Red tea glasses: five tea pictures.
constexpr int kTea = 1010;
// Pastry plates.
constexpr int kPastry = 1014;
// Sandwich plates: three bread pictures, two of ham.
constexpr int kBread = 1018;
constexpr int kHam = 1019;
// Steak plates: two steak pictures, three of pineapple, the mint dip.
constexpr int kSteak = 1021;
constexpr int kPineapple = 1022;
constexpr int kMintDip = 1023;
// Wonton plates: six wonton pictures and the sauce.
constexpr int kWontons = 1025;
constexpr int kSauce = 1026;

inline const std::vector<RecipeRule> kTeaRules = {{505, {kTea}, {}}};
inline const std::vector<RecipeRule> kPastryRules = {{508, {kPastry}, {}}};
inline const std::vector<RecipeRule> kSandwichRules = {{507, {kBread, kHam}, {}},
                                                       {506, {kBread}, {kHam}}};
// Pineapple and mint dip go on a steak in either order.
inline const std::vector<RecipeRule> kSteakRules = {{504, {kSteak, kPineapple, kMintDip}, {}},
                                                    {502, {kSteak, kMintDip}, {kPineapple}},
                                                    {503, {kSteak, kPineapple}, {kMintDip}},
                                                    {501, {kSteak}, {kPineapple, kMintDip}}};
inline const std::vector<RecipeRule> kWontonRules = {{510, {kWontons, kSauce}, {}},
                                                     {509, {kWontons}, {kSauce}}};

inline const ToppingRule kHamRule{kHam, {kBread}, {}, 1};
inline const ToppingRule kPineappleRule{kPineapple, {kSteak}, {}, 1};
inline const ToppingRule kMintDipRule{kMintDip, {kSteak}, {}, 1};
inline const ToppingRule kSauceRule{kSauce, {kWontons}, {}, 1};

}  // namespace t26parts
