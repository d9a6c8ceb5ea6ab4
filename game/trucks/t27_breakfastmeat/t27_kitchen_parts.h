#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"

// What lies on a breakfast-meat plate, glass, waffle plate or combo plate:
// the part tags of a dish's children, the recipe each row's dishes make and
// where the toppings go.
namespace t27parts {

// Waffle plates.
constexpr int kWaffle = 1010;
constexpr int kIceCream = 1011;
constexpr int kStrawberry = 1012;
// Meat plates.
constexpr int kMeat = 1013;
constexpr int kCabbage = 1014;
constexpr int kFries = 1015;
constexpr int kCheese = 1016;
constexpr int kMustard = 1017;
// The combo plate.
constexpr int kCupCake = 1018;
constexpr int kBiscuit = 1019;
constexpr int kChips = 1020;
// Smoothie glasses.
constexpr int kSmoothie = 1021;

inline const std::vector<RecipeRule> kSmoothieRules = {{505, {kSmoothie}, {}}};
// Cabbage first, the meat on it; fries or mustard, not both; cheese on the fries.
inline const std::vector<RecipeRule> kMeatRules = {
    {504, {kMeat, kCabbage, kFries, kCheese}, {kMustard}},
    {502, {kMeat, kCabbage, kFries}, {kCheese, kMustard}},
    {503, {kMeat, kCabbage, kMustard}, {kFries, kCheese}},
    {501, {kMeat, kCabbage}, {kFries, kCheese, kMustard}}};
// Ice cream and strawberries go on a waffle in either order.
inline const std::vector<RecipeRule> kWaffleRules = {{509, {kWaffle, kIceCream, kStrawberry}, {}},
                                                     {507, {kWaffle, kIceCream}, {kStrawberry}},
                                                     {508, {kWaffle, kStrawberry}, {kIceCream}},
                                                     {506, {kWaffle}, {kIceCream, kStrawberry}}};
// Any set of the three makes its dish, in any order.
inline const std::vector<RecipeRule> kComboRules = {
    {516, {kCupCake, kBiscuit, kChips}, {}}, {512, {kCupCake, kBiscuit}, {kChips}},
    {514, {kBiscuit, kChips}, {kCupCake}},   {515, {kCupCake, kChips}, {kBiscuit}},
    {510, {kCupCake}, {kBiscuit, kChips}},   {511, {kBiscuit}, {kCupCake, kChips}},
    {513, {kChips}, {kCupCake, kBiscuit}}};

// Everything on a meat plate needs the cabbage on it first.
inline const ToppingRule kCabbageRule{kCabbage, {}, {}, 1};
inline const ToppingRule kMeatRule{kMeat, {kCabbage}, {}, 1};
inline const ToppingRule kFriesRule{kFries, {kCabbage}, {kMustard}, 1};
inline const ToppingRule kMustardRule{kMustard, {kCabbage}, {kFries}, 1};
inline const ToppingRule kCheeseRule{kCheese, {kCabbage, kFries}, {}, 1};
inline const ToppingRule kIceCreamRule{kIceCream, {kWaffle}, {}, 1};
inline const ToppingRule kStrawberryRule{kStrawberry, {kWaffle}, {}, 1};
inline const ToppingRule kCupCakeRule{kCupCake, {}, {}, 1};
inline const ToppingRule kBiscuitRule{kBiscuit, {}, {}, 1};
inline const ToppingRule kChipsRule{kChips, {}, {}, 1};

// Every plate squashes about its rest scale once for each piece laid on it.
constexpr DishAnswer kPulse = DishAnswer::EachPiece;

// A storage's feedback: it squashes while its pieces from..to (in child
// order from 1, 0: the first / the last) that are not moving hop `height`
// high over 0.2 s, `stagger` apart, the first at once.
inline StorageHop storageFeedback(float height, float stagger, int from, int to) {
    return {.stagger = stagger,
            .time = 0.2f,
            .height = height,
            .firstAtOnce = true,
            .from = from,
            .to = to,
            .body = StorageHop::Body::Squash};
}

}  // namespace t27parts
