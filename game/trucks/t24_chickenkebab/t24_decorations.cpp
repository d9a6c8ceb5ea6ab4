// The chicken kebab kitchen's scenery: the background, the three counter
// layers and the four parts of the oven stand (shown whether or not the
// cupcake is owned yet).
#include "trucks/framework/decorations.h"
#include "trucks/t24_chickenkebab/t24_chicken_kebab.h"

namespace {

constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"QorT24_BG.png", kOnScene, {568, 320}, 0},
    {"QorT24_Base1.png", kPlay, {568, 320}, 1},
    {"QorT24_Base2.png", kPlay, {568, 320}, 2},
    {"QorT24_Base3.png", kPlay, {568, 320}, 3},
    {"QorT24_CC_OvenBase1.png", kPlay, {567, 189}, 1},
    {"QorT24_CC_OvenBase2.png", kPlay, {567, 189}, 3},
    {"QorT24_CC_OvenBase3.png", kPlay, {567, 189}, 4},
    {"QorT24_CC_OvenBase4.png", kPlay, {567, 189}, 8},
};
// clang-format on

}  // namespace

// The bars build in one frame with the tandoori station (see
// buildStations).
QorT24_ChickenKebab::QorT24_ChickenKebab() : KitchenScene(24, {.barsWithStations = true}) {}

std::span<const DecorRow> QorT24_ChickenKebab::decorations() const { return kDecorations; }
