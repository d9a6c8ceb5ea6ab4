#pragma once

#include <utility>
#include <vector>

#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t04_cottoncandy/t4_item_ids.h"

// What lies on a cotton-candy-truck dish: the part tags of its children, the
// recipes each row makes and where the toppings go.
namespace t4parts {

// Shake plates.
constexpr int kShake = 1010;
constexpr int kStrawberry = 1011;
constexpr int kStraw = 1012;
// Candy plates.
constexpr int kCandy = 1013;
// Roll plates.
constexpr int kRoll = 1014;
constexpr int kCream = 1015;
constexpr int kStick = 1016;

// The base alone, with the first topping, the second or both.
inline const std::vector<RecipeRule> kShakeRules = {{504, {kShake, kStrawberry, kStraw}, {}},
                                                    {502, {kShake, kStrawberry}, {kStraw}},
                                                    {503, {kShake, kStraw}, {kStrawberry}},
                                                    {501, {kShake}, {kStrawberry, kStraw}}};
inline const std::vector<RecipeRule> kRollRules = {{509, {kRoll, kCream, kStick}, {}},
                                                   {507, {kRoll, kCream}, {kStick}},
                                                   {508, {kRoll, kStick}, {kCream}},
                                                   {506, {kRoll}, {kCream, kStick}}};
inline const std::vector<RecipeRule> kCandyRules = {{505, {kCandy}, {}}};

// Which kitchen item each part is (milk, strawberry, straw; ice-cream,
// cream, stick; the candy).
inline const std::vector<std::pair<int, int>> kShakeItems = {
    {kShake, t4item::kMilk},
    {kStrawberry, t4item::kMonsterStrawberry},
    {kStraw, t4item::kSkullStraw}};
inline const std::vector<std::pair<int, int>> kRollItems = {
    {kRoll, t4item::kIceCream}, {kCream, t4item::kBlackBatCream}, {kStick, t4item::kBatStick}};
inline const std::vector<std::pair<int, int>> kCandyItems = {{kCandy, t4item::kMonsterCandy}};

// Each topping needs only the base, so both go on in either order.
inline const ToppingRule kStrawberryRule{kStrawberry, {kShake}, {}, 1};
inline const ToppingRule kStrawRule{kStraw, {kShake}, {}, 1};
inline const ToppingRule kCreamRule{kCream, {kRoll}, {}, 1};
inline const ToppingRule kStickRule{kStick, {kRoll}, {}, 1};

}  // namespace t4parts
