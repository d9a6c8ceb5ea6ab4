#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What lies on a sausage-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t15parts {

// Juice glasses.
constexpr int kJuice = 1010;
// The starter plate.
constexpr int kStrawberry = 1011;
constexpr int kIceCream = 1012;
constexpr int kWaffle = 1013;
// Kofta plates.
constexpr int kKofta = 1014;
constexpr int kLemon = 1015;
constexpr int kRedSauce = 1016;
// Sausage plates.
constexpr int kSausage = 1017;
constexpr int kMayonnaise = 1018;
constexpr int kChutney = 1019;
constexpr int kCabbage = 1020;

inline const std::vector<RecipeRule> kJuiceRules = {{506, {kJuice}, {}}};
// Kofta first, then the red sauce, then the lemon.
inline const std::vector<RecipeRule> kKoftaRules = {{509, {kKofta, kRedSauce, kLemon}, {}},
                                                    {508, {kKofta, kRedSauce}, {kLemon}},
                                                    {507, {kKofta}, {kRedSauce, kLemon}}};
// The sausage first, one of the two sauces, then the cabbage on the sauce.
inline const std::vector<RecipeRule> kSausageRules = {
    {504, {kSausage, kMayonnaise, kCabbage}, {kChutney}},
    {505, {kSausage, kChutney, kCabbage}, {kMayonnaise}},
    {502, {kSausage, kMayonnaise}, {kChutney, kCabbage}},
    {503, {kSausage, kChutney}, {kMayonnaise, kCabbage}},
    {501, {kSausage}, {kMayonnaise, kChutney, kCabbage}}};
// The starter plate has no main part: any of its seven mixes is a dish.
inline const std::vector<RecipeRule> kStarterRules = {
    {516, {kWaffle, kIceCream, kStrawberry}, {}}, {513, {kWaffle, kStrawberry}, {kIceCream}},
    {514, {kIceCream, kStrawberry}, {kWaffle}},   {515, {kWaffle, kIceCream}, {kStrawberry}},
    {510, {kStrawberry}, {kWaffle, kIceCream}},   {511, {kWaffle}, {kIceCream, kStrawberry}},
    {512, {kIceCream}, {kWaffle, kStrawberry}}};

inline const ToppingRule kRedSauceRule{kRedSauce, {kKofta}, {}, 1};
inline const ToppingRule kLemonRule{kLemon, {kKofta, kRedSauce}, {}, 1};
inline const ToppingRule kMayonnaiseRule{kMayonnaise, {kSausage}, {kChutney}, 1};
inline const ToppingRule kChutneyRule{kChutney, {kSausage}, {kMayonnaise}, 1};
// Cabbage goes on a sausage that has one of the sauces.
inline const ToppingRule kCabbageRule{
    .part = kCabbage, .needs = {kSausage}, .needsOneOf = {kMayonnaise, kChutney}};
inline const ToppingRule kWaffleRule{kWaffle, {}, {}, 1};
inline const ToppingRule kIceCreamRule{kIceCream, {}, {}, 1};
inline const ToppingRule kStrawberryRule{kStrawberry, {}, {}, 1};

}  // namespace t15parts
