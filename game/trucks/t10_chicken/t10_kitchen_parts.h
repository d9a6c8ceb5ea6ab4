#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"

// What lies on a chicken-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t10parts {

// A grill slot's own fire.
constexpr int kGrillFire = 1212;
// Mojito glasses.
constexpr int kMojito = 1010;
// Toast plates.
constexpr int kToast = 1011;
constexpr int kPumpkinSauce = 1012;
constexpr int kTomato = 1013;
// Sausage plates.
constexpr int kSausage = 1014;
constexpr int kSauce = 1015;
// Chicken plates.
constexpr int kChicken = 1019;
constexpr int kLemon = 1020;
constexpr int kCherry = 1021;

// Every combination of toppings on a base food is a dish.
inline const std::vector<RecipeRule> kMojitoRules = {{501, {kMojito}, {}}};
inline const std::vector<RecipeRule> kToastRules = {{505, {kToast, kPumpkinSauce, kTomato}, {}},
                                                    {503, {kToast, kPumpkinSauce}, {kTomato}},
                                                    {504, {kToast, kTomato}, {kPumpkinSauce}},
                                                    {502, {kToast}, {kPumpkinSauce, kTomato}}};
inline const std::vector<RecipeRule> kChickenRules = {{509, {kChicken, kLemon, kCherry}, {}},
                                                      {508, {kChicken, kLemon}, {kCherry}},
                                                      {507, {kChicken, kCherry}, {kLemon}},
                                                      {506, {kChicken}, {kLemon, kCherry}}};
inline const std::vector<RecipeRule> kSausageRules = {{511, {kSausage, kSauce}, {}},
                                                      {510, {kSausage}, {kSauce}}};

// Each topping needs only its plate's base food, in either order.
inline const ToppingRule kPumpkinSauceRule{kPumpkinSauce, {kToast}, {}, 1};
inline const ToppingRule kTomatoRule{kTomato, {kToast}, {}, 1};
inline const ToppingRule kLemonRule{kLemon, {kChicken}, {}, 1};
inline const ToppingRule kCherryRule{kCherry, {kChicken}, {}, 1};
inline const ToppingRule kSauceRule{kSauce, {kSausage}, {}, 1};

// The bread and raw chicken storages hop their pieces 0.015 s apart.
constexpr StorageHop kStorageHop{.stagger = 0.015f};

}  // namespace t10parts
