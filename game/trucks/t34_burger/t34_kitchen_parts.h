#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"

// What lies on a burger-truck bowl or plate: the part tags of a dish's
// children and the recipe each row's dishes make.
namespace t34parts {

// A storage's pieces jump one after the other, `step` apart: each is put
// home and hops 25 high over 0.11 s with the tap effect, those named
// "NotJump" staying still.
inline StorageHop piecesJump(float step) { return restartHop(step, 0.11f, 25); }

// Mocktail bowls.
constexpr int kMocktail = 1010;
constexpr int kLemon = 1011;
// Burger plates: the bun goes on first; its top half (kTopBun) waits beside
// it until the tikki is on and is no part of the dish.
constexpr int kBun = 1012;
constexpr int kTikki = 1013;
constexpr int kTomato = 1014;
constexpr int kCucumber = 1015;
constexpr int kTopBun = 1016;
// Churros plates.
constexpr int kChurros = 1017;
constexpr int kChatni = 1018;
constexpr int kCream = 1019;
// Sandwich plates.
constexpr int kSandwich = 1020;
constexpr int kGrapes = 1021;
constexpr int kCabbage = 1022;

inline const std::vector<RecipeRule> kMocktailRules = {{510, {kMocktail, kLemon}, {}},
                                                       {509, {kMocktail}, {kLemon}}};
// Tomato and cucumber go on the tikki in either order. The bun counts too,
// where the design reads the tikki and toppings alone: a rule names the
// parts of exactly its dish's ingredients, the bun one of them, and a tikki
// only ever lands on a bun, so both pick the same dish.
inline const std::vector<RecipeRule> kBurgerRules = {{508, {kBun, kTikki, kTomato, kCucumber}, {}},
                                                     {507, {kBun, kTikki, kTomato}, {kCucumber}},
                                                     {506, {kBun, kTikki, kCucumber}, {kTomato}},
                                                     {505, {kBun, kTikki}, {kTomato, kCucumber}}};
inline const std::vector<RecipeRule> kChurrosRules = {{513, {kChurros, kChatni, kCream}, {}},
                                                      {512, {kChurros, kChatni}, {kCream}},
                                                      {514, {kChurros, kCream}, {kChatni}},
                                                      {511, {kChurros}, {kChatni, kCream}}};
inline const std::vector<RecipeRule> kSandwichRules = {{503, {kSandwich, kGrapes, kCabbage}, {}},
                                                       {504, {kSandwich, kGrapes}, {kCabbage}},
                                                       {502, {kSandwich, kCabbage}, {kGrapes}},
                                                       {501, {kSandwich}, {kGrapes, kCabbage}}};

inline const ToppingRule kLemonRule{kLemon, {kMocktail}, {}, 1};
// The bun starts an empty plate.
inline const ToppingRule kBunRule{kBun, {}, {}, 1};
inline const ToppingRule kTomatoRule{kTomato, {kTikki}, {}, 1};
inline const ToppingRule kCucumberRule{kCucumber, {kTikki}, {}, 1};
inline const ToppingRule kChatniRule{kChatni, {kChurros}, {}, 1};
inline const ToppingRule kCreamRule{kCream, {kChurros}, {}, 1};
inline const ToppingRule kGrapesRule{kGrapes, {kSandwich}, {}, 1};
inline const ToppingRule kCabbageRule{kCabbage, {kSandwich}, {}, 1};

}  // namespace t34parts
