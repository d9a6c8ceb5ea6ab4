#pragma once

#include <vector>

#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"

// What lies on an easter-truck plate or glass: the part tags of a dish's
// children, the recipe each row's dishes make and where the toppings go.
namespace t22parts {

// Milkshake glasses.
constexpr int kShake = 1010;
// Meat plates: the ham and the fried egg, in either order.
constexpr int kHam = 1011;
constexpr int kEgg = 1012;
// Churros plates: the dish and its five pieces.
constexpr int kChurros = 1013;
constexpr int kChurrosPiece = 1025;
// Bread plates.
constexpr int kBread = 1014;
constexpr int kCream = 1015;
constexpr int kRedEgg = 1016;
constexpr int kBlueEgg = 1017;
// Pastry plates: the slice and its nests (five pieces of one tag).
constexpr int kSlice = 1018;
constexpr int kNests = 1019;

inline const std::vector<RecipeRule> kShakeRules = {{502, {kShake}, {}}};
inline const std::vector<RecipeRule> kMeatRules = {{501, {kHam, kEgg}, {}}};
inline const std::vector<RecipeRule> kChurrosRules = {{509, {kChurros}, {}}};
inline const std::vector<RecipeRule> kBreadRules = {{505, {kBread, kCream, kRedEgg}, {kBlueEgg}},
                                                    {506, {kBread, kCream, kBlueEgg}, {kRedEgg}},
                                                    {504, {kBread, kCream}, {kRedEgg, kBlueEgg}},
                                                    {503, {kBread}, {kCream, kRedEgg, kBlueEgg}}};
inline const std::vector<RecipeRule> kPastryRules = {{508, {kSlice, kNests}, {}},
                                                     {507, {kSlice}, {kNests}}};

// The ham goes onto the first plate without ham, the egg onto every plate
// without an egg, whatever else they hold.
inline const ToppingRule kHamRule{kHam, {}, {}, 1};
inline const ToppingRule kEggRule{kEgg, {}, {}, 1};
// Bread onto every empty plate; cream on bread; one egg, of either colour, on cream.
inline const ToppingRule kBreadRule{kBread, {}, {kCream, kRedEgg, kBlueEgg}, 1};
inline const ToppingRule kCreamRule{kCream, {kBread}, {}, 1};
inline const ToppingRule kRedEggRule{kRedEgg, {kBread, kCream}, {kBlueEgg}, 1};
inline const ToppingRule kBlueEggRule{kBlueEgg, {kBread, kCream}, {kRedEgg}, 1};
inline const ToppingRule kNestsRule{kNests, {kSlice}, {}, 1};

// A piece put on a plate (a slice, nests, an egg): from scale 0 to 1 in
// 0.08 s with one hop 10 high over 0.2 s.
inline const PartEntry kSmallHopIn{.grow = {.time = 0.08f, .ease = Easing::Plain},
                                   .jump = {.time = 0.2f, .height = 10}};

// A storage that squashes while each of its "Jump" pieces not moving hops
// 20 high over 0.2 s, the first at once and each next `stagger` later.
inline StorageHop squashHop(float stagger) {
    return {.stagger = stagger,
            .time = 0.2f,
            .height = 20,
            .firstAtOnce = true,
            .only = "Jump",
            .body = StorageHop::Body::Squash};
}

// Food lands on a plate after `delay`: the plate squashes at its home
// scale and the part arrives with a little rocking turn (landingTurns, 20).
void landOn(MSSprite* plate, int tag, float scale, float delay);

// The home scales of the pastry plates and the bread plates, front to back.
inline constexpr float kPastryScales[3] = {1.0f, 0.92f, 0.85f};
inline constexpr float kBreadPlateScales[3] = {1.0f, 0.92f, 0.85f};

}  // namespace t22parts
