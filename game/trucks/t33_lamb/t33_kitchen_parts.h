#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"

// What lies on a lamb-truck glass or plate: the part tags of a dish's
// children and the recipe each row's dishes make.
namespace t33parts {

// A storage's pieces not moving (nor named "NotJump") jump 30 high over
// 0.1 s, the first at once and each next `stagger` later; the storage
// itself keeps still.
inline StorageHop jumps(float stagger) {
    return {.stagger = stagger,
            .height = 30,
            .firstAtOnce = true,
            .stays = "NotJump",
            .body = StorageHop::Body::Still};
}

constexpr int kJuice = 1010;
constexpr int kWaffle = 1011;
constexpr int kPakora = 1012;
constexpr int kSauce = 1013;
constexpr int kCabbage = 1014;
constexpr int kLamb = 1015;
constexpr int kVeg = 1016;
constexpr int kEgg = 1017;

inline const std::vector<RecipeRule> kJuiceRules = {{505, {kJuice}, {}}};
inline const std::vector<RecipeRule> kWaffleRules = {{510, {kWaffle}, {}}};
// Sauce and cabbage go on the pakora in either order.
inline const std::vector<RecipeRule> kPakoraRules = {{509, {kPakora, kSauce, kCabbage}, {}},
                                                     {507, {kPakora, kSauce}, {kCabbage}},
                                                     {508, {kPakora, kCabbage}, {kSauce}},
                                                     {506, {kPakora}, {kSauce, kCabbage}}};
// Egg and asparagus go on the lamb in either order.
inline const std::vector<RecipeRule> kLambRules = {{504, {kLamb, kEgg, kVeg}, {}},
                                                   {502, {kLamb, kEgg}, {kVeg}},
                                                   {503, {kLamb, kVeg}, {kEgg}},
                                                   {501, {kLamb}, {kEgg, kVeg}}};

inline const ToppingRule kSauceRule{kSauce, {kPakora}, {}, 1};
inline const ToppingRule kCabbageRule{kCabbage, {kPakora}, {}, 1};
inline const ToppingRule kVegRule{kVeg, {kLamb}, {}, 1};
inline const ToppingRule kEggRule{kEgg, {kLamb}, {}, 1};

}  // namespace t33parts
