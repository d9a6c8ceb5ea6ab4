// The donut kitchen's scenery: the background and the counter.
#include "trucks/framework/decorations.h"
#include "trucks/t01_donut/t1_donut.h"

namespace {

// clang-format off
// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"T1_MainBg.png", kOnScene, {568, 320}, 0},
    {"T1_Counter.png", kOnPlayArea, {568, 100}, 1},
};
// clang-format on

}  // namespace

// The bars build with the stations, in one frame.
T1_Donut::T1_Donut()
    : KitchenScene(1, {.tutorialZ = kTutorialZ, .hidesBanner = false, .barsWithStations = true}) {}

std::span<const DecorRow> T1_Donut::decorations() const { return kDecorations; }
