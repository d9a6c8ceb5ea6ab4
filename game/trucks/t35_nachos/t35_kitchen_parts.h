#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a nachos-truck plate or glass: the part tags of a dish's
// children and the recipe each row's dishes make.
namespace t35parts {

// Pie plates and kiwi punch glasses.
constexpr int kPie = 1010;
constexpr int kPunch = 1015;
constexpr int kPunchTop = 1016;  // the glass's last picture, shown with the punch
// Nachos plates: chips, then at most two of the three toppings.
constexpr int kChips = 1017;
constexpr int kDip = 1018;
constexpr int kOlives = 1019;
constexpr int kSauce = 1020;
// Pancake plates.
constexpr int kPancake = 1022;
constexpr int kSyrup = 1023;
constexpr int kBoo = 1024;

inline const std::vector<RecipeRule> kPieRules = {{513, {kPie}, {}}};
inline const std::vector<RecipeRule> kPunchRules = {{512, {kPunch}, {}}};
// Chips with three toppings can never arise (the cap), and would be no dish.
inline const std::vector<RecipeRule> kNachosRules = {
    {505, {kChips}, {kSauce, kDip, kOlives}}, {506, {kChips, kSauce}, {kDip, kOlives}},
    {507, {kChips, kDip}, {kSauce, kOlives}}, {508, {kChips, kOlives}, {kSauce, kDip}},
    {509, {kChips, kDip, kSauce}, {kOlives}}, {510, {kChips, kDip, kOlives}, {kSauce}},
    {511, {kChips, kOlives, kSauce}, {kDip}}};
// Syrup and the topping go on the pancake in either order.
inline const std::vector<RecipeRule> kPancakeRules = {{504, {kPancake, kSyrup, kBoo}, {}},
                                                      {502, {kPancake, kSyrup}, {kBoo}},
                                                      {503, {kPancake, kBoo}, {kSyrup}},
                                                      {501, {kPancake}, {kSyrup, kBoo}}};

// A plate of chips takes two of its three toppings at most.
inline const std::vector<int> kNachosToppings = {kSauce, kDip, kOlives};
inline const ToppingRule kSauceRule{
    .part = kSauce, .needs = {kChips}, .capOf = kNachosToppings, .capMost = 2};
inline const ToppingRule kDipRule{
    .part = kDip, .needs = {kChips}, .capOf = kNachosToppings, .capMost = 2};
inline const ToppingRule kOlivesRule{
    .part = kOlives, .needs = {kChips}, .capOf = kNachosToppings, .capMost = 2};
inline const ToppingRule kSyrupRule{kSyrup, {kPancake}, {}, 1};
inline const ToppingRule kBooRule{kBoo, {kPancake}, {}, 1};

}  // namespace t35parts
