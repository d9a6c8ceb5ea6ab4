// The sausage kitchen's scenery: the background, the first counter picture on
// the layer and the two counter pictures of the play area.
#include "trucks/framework/decorations.h"
#include "trucks/t15_sausage/t15_sausage.h"

namespace {

// clang-format off
// picture, parent, position, z, anchor, flip, idle, scale
constexpr DecorRow kDecorations[] = {
    {"QorT15_MainBg.png", kOnScene, {568, 320}, 0},
    {"QorT15_BasePart0_0.png", kOnScene, {568, 320}, 0},
    {"QorT15_BasePart0.png", kOnPlayArea, {568, 320}, 1},
    {"QorT15_BasePart1.png", kOnPlayArea, {533, 181}, 2},
};
// clang-format on

}  // namespace

// The scenery, the bars, the juice and the kofta build in one frame, the
// starters, the sausages, the tap lists and the lessons in the next.
QorT15_Sausage::QorT15_Sausage()
    : KitchenScene(15, {
                           .barsWithStations = true,
                           .decorationsWithStations = true,
                           .servesWithStations = true,
                       }) {}

std::span<const DecorRow> QorT15_Sausage::decorations() const { return kDecorations; }
