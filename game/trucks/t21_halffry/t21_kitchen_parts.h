#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a half-fry-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t21parts {

// Juice glasses: the juice, and the layers that show with it.
constexpr int kJuice = 1010;
constexpr int kJuiceLook = 1027;  // not a part
// Sausage plates.
constexpr int kTamarind = 1013;
constexpr int kSausage = 1014;
constexpr int kMint = 1015;
// Egg-bread plates.
constexpr int kSpinach = 1023;
constexpr int kBread = 1024;
constexpr int kOmelette = 1025;
constexpr int kTomato = 1026;

inline const std::vector<RecipeRule> kJuiceRules = {{517, {kJuice}, {}}};
// Mint and tamarind on the sausages, in either order.
inline const std::vector<RecipeRule> kSausageRules = {{504, {kSausage, kMint, kTamarind}, {}},
                                                      {502, {kSausage, kMint}, {kTamarind}},
                                                      {503, {kSausage, kTamarind}, {kMint}},
                                                      {501, {kSausage}, {kMint, kTamarind}}};
// Bread and an omelette in either order, tomato and spinach on either.
inline const std::vector<RecipeRule> kEggBreadRules = {
    {514, {kOmelette, kBread, kTomato, kSpinach}, {}},
    {516, {kOmelette, kBread, kTomato}, {kSpinach}},
    {515, {kOmelette, kBread, kSpinach}, {kTomato}},
    {509, {kOmelette, kBread}, {kTomato, kSpinach}},
    {512, {kOmelette, kTomato, kSpinach}, {kBread}},
    {511, {kOmelette, kTomato}, {kBread, kSpinach}},
    {510, {kOmelette, kSpinach}, {kBread, kTomato}},
    {513, {kOmelette}, {kBread, kTomato, kSpinach}},
    {505, {kBread, kTomato, kSpinach}, {kOmelette}},
    {508, {kBread, kTomato}, {kOmelette, kSpinach}},
    {507, {kBread, kSpinach}, {kOmelette, kTomato}},
    {506, {kBread}, {kOmelette, kTomato, kSpinach}}};

inline const ToppingRule kMintRule{kMint, {kSausage}, {}, 1};
inline const ToppingRule kTamarindRule{kTamarind, {kSausage}, {}, 1};
// Tomato and spinach go on a plate that holds bread or an omelette.
inline const ToppingRule kTomatoRule{.part = kTomato, .needsOneOf = {kBread, kOmelette}};
inline const ToppingRule kSpinachRule{.part = kSpinach, .needsOneOf = {kBread, kOmelette}};
// The pans' bread and omelette each go onto a plate without theirs.
inline const ToppingRule kBreadTakes{kBread, {}, {}, 1};
inline const ToppingRule kOmeletteTakes{kOmelette, {}, {}, 1};

// The plate's omelette sits lower while it lies alone, in the middle once
// bread, tomato or spinach joins it.
void settleOmelette(MSSprite* plate);

}  // namespace t21parts
