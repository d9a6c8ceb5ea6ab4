#pragma once

#include <utility>
#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t03_sushi/t3_item_ids.h"

// What lies on a sushi-truck plate: the part tags of a plate's children, the
// recipe each line's plates make, where the toppings go and which item each
// part is.
namespace t3parts {

constexpr int kSausage = 1010;
constexpr int kBun = 1011;
constexpr int kPesto = 1012;
constexpr int kSoup = 1013;
constexpr int kSushi = 1014;
constexpr int kCrab = 1015;
constexpr int kLettuce = 1016;
constexpr int kCrabPesto = 1017;
// A grill's food holder (its raw, cooked and burnt looks are the holder's
// children) and a pan's oil bubbles.
constexpr int kGrillFood = 1018;
constexpr int kBubbles = 1019;

// Which recipe a plate holds, by its line.
inline const std::vector<RecipeRule> kSausageRules = {{504, {kSausage, kBun, kPesto}, {}},
                                                      {502, {kSausage, kBun}, {kPesto}},
                                                      {503, {kSausage, kPesto}, {kBun}},
                                                      {501, {kSausage}, {kBun, kPesto}}};
inline const std::vector<RecipeRule> kSoupRules = {{505, {kSoup}, {}}};
inline const std::vector<RecipeRule> kSushiRules = {{506, {kSushi}, {}}};
inline const std::vector<RecipeRule> kCrabRules = {{509, {kCrab, kCrabPesto, kLettuce}, {}},
                                                   {508, {kCrab, kCrabPesto}, {kLettuce}},
                                                   {507, {kCrab}, {kCrabPesto, kLettuce}}};

// A hotdog takes a bun, pesto or both, in either order, once it has its
// sausage; a crab takes its pesto topping first, then the lettuce.
inline const ToppingRule kBunRule{kBun, {kSausage}, {}, 1};
inline const ToppingRule kPestoRule{kPesto, {kSausage}, {}, 1};
inline const ToppingRule kCrabPestoRule{kCrabPesto, {kCrab}, {}, 1};
inline const ToppingRule kLettuceRule{kLettuce, {kCrab, kCrabPesto}, {}, 1};

// The raw-sausage and bun storages hop their pieces from the second on,
// 0.05 s apart, as they swell; the pesto and lettuce storages swell after
// 0.05 s and hop their pieces from the fourth on; the crab storage hops one
// crab in place.
inline const StorageHop kFromSecondPiece{.stagger = 0.05f, .from = 2};
inline const StorageHop kFromFourthPiece{.bodyWait = 0.05f, .stagger = 0.05f, .from = 4};
inline const StorageHop kOneCrabHops = piecesHop(2, 2, 20, 0);

// Part tag -> the item it is (the truck's item table).
inline const std::vector<std::pair<int, int>> kSausageItems = {
    {kSausage, t3item::kTangySausage}, {kBun, t3item::kCreepyHotdog}, {kPesto, t3item::kPesto}};
inline const std::vector<std::pair<int, int>> kSoupItems = {{kSoup, t3item::kGarlicSoup}};
inline const std::vector<std::pair<int, int>> kSushiItems = {{kSushi, t3item::kGhostSushi}};
inline const std::vector<std::pair<int, int>> kCrabItems = {{kCrab, t3item::kCrispyCrab},
                                                            {kCrabPesto, t3item::kCrispyPestoCrab},
                                                            {kLettuce, t3item::kLettuces}};

}  // namespace t3parts
