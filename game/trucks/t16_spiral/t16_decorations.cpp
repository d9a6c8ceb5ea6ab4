// The spiral kitchen's scenery: the background, the two counter pictures and
// the dustbin standing off the right edge.
#include "trucks/framework/decorations.h"
#include "trucks/t16_spiral/t16_spiral.h"

namespace {

// clang-format off
// picture, parent, position, z, anchor, flip, idle, scale
constexpr DecorRow kDecorations[] = {
    {"QorT16_MainBG.png", kOnScene, {568, 320}, 0},
    {"QorT16_BasePart0.png", kOnPlayArea, {568, 320}, 1},
    {"QorT16_BasePart1.png", kOnPlayArea, {568, 320}, 2},
    {"QorT16_Dustbin1.png", kOnPlayArea, {1500, 54}, 1},
};
// clang-format on

}  // namespace

// A thrown dish lifts its food with it. The scenery, the bars and the
// juice build in one frame, the spiral fries in the next, then the soup,
// the confit, the tap lists and the lessons.
QorT16_Spiral::QorT16_Spiral()
    : KitchenScene(16, {.dustbinLiftsChildren = true,
                        .barsWithStations = true,
                        .decorationsWithStations = true,
                        .servesWithStations = true}) {}

std::span<const DecorRow> QorT16_Spiral::decorations() const { return kDecorations; }
