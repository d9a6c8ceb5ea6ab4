#pragma once

#include <vector>

#include "engine/actions_interval.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"

// What lies on a cheese-burger truck plate or glass: the part tags of a
// dish's children, the recipe each row's dishes make and where the toppings
// go.
namespace t29parts {

// Juice glasses; their garnish shows with the juice.
constexpr int kJuice = 1010;
constexpr int kGarnish = 1200;
// Sandwich plates; the plate's crumbs show a moment after the bread.
constexpr int kBread = 1011;
constexpr int kApple = 1012;
constexpr int kSauce = 1013;
constexpr int kCrumbs = 1210;
// Burger plates.
constexpr int kPatty = 1014;
constexpr int kCabbage = 1015;
constexpr int kCheese = 1016;
constexpr int kTomato = 1017;
// Cupcake plates.
constexpr int kCupCake = 1018;
constexpr int kScaryPaste = 1019;
constexpr int kCream = 1020;

inline const std::vector<RecipeRule> kJuiceRules = {{507, {kJuice}, {}}};
// Apple and sauce go on the bread in either order.
inline const std::vector<RecipeRule> kSandwichRules = {{514, {kBread, kApple, kSauce}, {}},
                                                       {512, {kBread, kApple}, {kSauce}},
                                                       {513, {kBread, kSauce}, {kApple}},
                                                       {511, {kBread}, {kApple, kSauce}}};
// Cabbage and cheese on the patty in either order; tomato only on cabbage.
inline const std::vector<RecipeRule> kBurgerRules = {
    {504, {kPatty, kCabbage, kCheese, kTomato}, {}}, {503, {kPatty, kCabbage, kCheese}, {kTomato}},
    {505, {kPatty, kCabbage, kTomato}, {kCheese}},   {502, {kPatty, kCabbage}, {kCheese, kTomato}},
    {506, {kPatty, kCheese}, {kCabbage, kTomato}},   {501, {kPatty}, {kCabbage, kCheese, kTomato}}};
// A cupcake takes one cream: scary paste or smoothie cream.
inline const std::vector<RecipeRule> kCupCakeRules = {{509, {kCupCake, kScaryPaste}, {kCream}},
                                                      {510, {kCupCake, kCream}, {kScaryPaste}},
                                                      {508, {kCupCake}, {kScaryPaste, kCream}}};

inline const ToppingRule kAppleRule{kApple, {kBread}, {}, 1};
inline const ToppingRule kSauceRule{kSauce, {kBread}, {}, 1};
inline const ToppingRule kCabbageRule{kCabbage, {kPatty}, {}, 1};
inline const ToppingRule kCheeseRule{kCheese, {kPatty}, {}, 1};
inline const ToppingRule kTomatoRule{kTomato, {kPatty, kCabbage}, {}, 1};
inline const ToppingRule kScaryPasteRule{kScaryPaste, {kCupCake}, {kCream}, 1};
inline const ToppingRule kCreamRule{kCream, {kCupCake}, {kScaryPaste}, 1};

// Every plate squashes about its rest scale once for each piece laid on it.
constexpr DishAnswer kPulse = DishAnswer::EachPiece;

// A tapped storage squashes; its pieces named "Jump" that are not moving
// then hop `height` high over 0.2 s, 0.05 s apart, the first at once.
inline StorageHop jumpersHop(float height) {
    return {.stagger = 0.05f,
            .time = 0.2f,
            .height = height,
            .firstAtOnce = true,
            .only = "Jump",
            .body = StorageHop::Body::Squash};
}

// The smoothie cream's top swings as it lands: to -50, back, to 20, a
// pause, upright; the scary paste's pieces swing so as they hop.
inline const std::vector<TurnTo> kTopSwing = {
    {-50, 0.07f}, {0, 0.03f}, {20, 0.01f}, {0, 0.02f, 0.07f}};

}  // namespace t29parts
