#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a noodles-truck glass or plate: the part tags of a dish's
// children, the recipe each line's dishes make and where the toppings go.
namespace t2parts {

constexpr int kSmoothie = 1010;
constexpr int kApple = 1011;
constexpr int kNoodles = 1012;
constexpr int kSauce = 1013;
constexpr int kEgg = 1014;
constexpr int kBread = 1015;
constexpr int kGravy = 1016;
constexpr int kChatani = 1017;
constexpr int kJam = 1018;

// The kitchen's own pieces, found by tag on their station: a full glass's
// finishing pieces, a mixer's liquid and stream, the fryer's apple, cream and
// the bowl parts that hop, a pan's boiling water, a noodle plate's egg
// spoons and sauce-spoon liquids, and an oven door's light.
constexpr int kGlassPiece = 1020;
constexpr int kMixerLiquid = 1021;
constexpr int kMixerStream = 1022;
constexpr int kFryerApple = 1023;
constexpr int kFryerCream = 1024;
constexpr int kFryerHopper = 1025;
constexpr int kBoilingWater = 1026;
constexpr int kDoorLight = 1027;
constexpr int kEggSpoon = 1028;
constexpr int kSpoonLiquid = 1029;
// An oven slot's steam and smoke in the oven's body: these plus the slot.
constexpr int kOvenSteam = 1030;
constexpr int kOvenSmoke = 1040;

// Which recipe a dish holds, by its line.
inline const std::vector<RecipeRule> kDrinkRules = {{501, {kSmoothie}, {}}};
inline const std::vector<RecipeRule> kAppleRules = {{507, {kApple}, {}}};
inline const std::vector<RecipeRule> kNoodleRules = {{503, {kNoodles, kSauce, kEgg}, {}},
                                                     {502, {kNoodles, kSauce}, {kEgg}}};
inline const std::vector<RecipeRule> kBreadRules = {{506, {kBread, kGravy, kJam, kChatani}, {}},
                                                    {505, {kBread, kGravy, kJam}, {kChatani}},
                                                    {504, {kBread, kGravy}, {kJam, kChatani}}};

// Each topping needs the ones before it on the dish.
inline const ToppingRule kSauceRule{kSauce, {kNoodles}, {}, 1};
inline const ToppingRule kEggRule{kEgg, {kNoodles, kSauce}, {}, 1};
inline const ToppingRule kGravyRule{kGravy, {kBread}, {}, 1};
inline const ToppingRule kJamRule{kJam, {kBread, kGravy}, {}, 1};
inline const ToppingRule kChataniRule{kChatani, {kBread, kGravy, kJam}, {}, 1};

// Which dishes a topping goes on: those its rule takes.
inline auto accepts(const ToppingRule& rule) {
    return [&rule](MSSprite* d) { return rule.accepts(d); };
}

}  // namespace t2parts
