#pragma once

#include <string>
#include <utility>
#include <vector>

#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t05_cake/t5_item_ids.h"

// What lies in a cake-truck glass, bucket or on a cake plate: the part tags
// of a dish's children, the recipe each row's dishes make, the topping rules
// (candy and whip cream never share a cake) and which item each part is.
namespace t5parts {

constexpr int kDrink = 1010;   // the filled drink of a glass
constexpr int kSpoonA = 1011;  // the stirring spoon's parts
constexpr int kSpoonB = 1012;
constexpr int kLid = 1013;      // the popcorn machine's lid
constexpr int kPopcorn = 1014;  // the popcorn of a bucket
constexpr int kCake = 1015;
constexpr int kCream = 1016;
constexpr int kCandy = 1017;
constexpr int kWhip = 1018;
constexpr int kPlateTrim = 1019;
inline const std::vector<RecipeRule> kDrinkRules = {{501, {kDrink}, {}}};
inline const std::vector<RecipeRule> kPopcornRules = {{502, {kPopcorn}, {}}};
// Candy with whip cream makes no dish.
inline const std::vector<RecipeRule> kCakeRules = {
    {508, {kCake, kCream, kWhip}, {kCandy}}, {507, {kCake, kCream, kCandy}, {kWhip}},
    {506, {kCake, kWhip}, {kCream, kCandy}}, {505, {kCake, kCandy}, {kCream, kWhip}},
    {504, {kCake, kCream}, {kCandy, kWhip}}, {503, {kCake}, {kCream, kCandy, kWhip}}};

// Each topping needs the cake first, in any order; candy and whip cream
// exclude each other.
inline const ToppingRule kCreamRule{kCream, {kCake}, {}, 1};
inline const ToppingRule kCandyRule{kCandy, {kCake}, {kWhip}, 1};
inline const ToppingRule kWhipRule{kWhip, {kCake}, {kCandy}, 1};

// Part tag -> the item it is (the truck's item table).
inline const std::vector<std::pair<int, int>> kDrinkItems = {{kDrink, t5item::kMonsterDrinkGlass}};
inline const std::vector<std::pair<int, int>> kPopcornItems = {{kPopcorn, t5item::kPopcornRaw}};
inline const std::vector<std::pair<int, int>> kCakeItems = {{kCake, t5item::kCakeRaw},
                                                            {kCream, t5item::kCream},
                                                            {kCandy, t5item::kCandy},
                                                            {kWhip, t5item::kWhip}};

// An oven place's door or light picture in one of its two states (0 idle,
// 1 baking or baked): "T5C_OvenDoor2_1.png".
inline std::string ovenPicture(const char* stem, int place, int state) {
    return stem + std::to_string(place) + "_" + std::to_string(state) + ".png";
}

}  // namespace t5parts
