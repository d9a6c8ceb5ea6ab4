#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a donut plate or a juice glass, and how the donut kitchen
// tells its dishes apart.
namespace t1parts {

// Part tags of a dish's children (present when their action step is 1).
constexpr int kDonutPart = 1021;
constexpr int kChocolatePart = 1022;
constexpr int kSprinklesPart = 1023;
constexpr int kCherryPart = 1024;
constexpr int kJuicePart = 1025;
constexpr int kIcePart = 1026;
// Toppings go on in one order, so every donut is a step further along the
// same chain: plain, chocolate, sprinkles, cherry.
const std::vector<RecipeRule> kDonutRules = {
    {506, {kDonutPart, kChocolatePart, kSprinklesPart, kCherryPart}, {}},
    {504, {kDonutPart, kChocolatePart, kSprinklesPart}, {kCherryPart}},
    {503, {kDonutPart, kChocolatePart}, {kSprinklesPart, kCherryPart}},
    {501, {kDonutPart}, {kChocolatePart, kSprinklesPart, kCherryPart}},
};
const std::vector<RecipeRule> kJuiceRules = {
    {505, {kJuicePart, kIcePart}, {}},
    {502, {kJuicePart}, {kIcePart}},
};

// Toppings by the same chain: each needs the ones before it.
const std::vector<ToppingRule> kDonutToppings = {
    {kChocolatePart, {kDonutPart}, {}, 1},
    {kSprinklesPart, {kDonutPart, kChocolatePart}, {}, 1},
    {kCherryPart, {kDonutPart, kChocolatePart, kSprinklesPart}, {}, 1},
};
// Ice goes on a full glass only.
const ToppingRule kIceTopping = {kIcePart, {kJuicePart}, {}, 1};

}  // namespace t1parts
