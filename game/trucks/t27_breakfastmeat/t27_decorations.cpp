// The breakfast meat kitchen's scenery: the background, the four counter
// pictures and the stove under the frying pans.
#include "trucks/framework/decorations.h"
#include "trucks/t27_breakfastmeat/t27_breakfast_meat.h"

namespace {

constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"QorT27_MainBg.png", kOnScene, {568, 320}, 0},
    {"QorT27_Base0.png", kPlay, {568, 320}, 1},
    {"QorT27_Base1.png", kPlay, {568, 320}, 2},
    {"QorT27_Base2.png", kPlay, {568, 320}, 3},
    {"QorT27_Base3.png", kPlay, {568, 320}, 4},
    {"QorT27_MeatPanStove.png", kPlay, {260, 256}, 6},
};
// clang-format on

}  // namespace

QorT27_BreakfastMeat::QorT27_BreakfastMeat()
    : KitchenScene(27, {.dustbinSound = "DUSTBIN THROW_COMMON.mp3"}) {}

std::span<const DecorRow> QorT27_BreakfastMeat::decorations() const { return kDecorations; }
