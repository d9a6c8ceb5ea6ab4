// The surf and turf kitchen's scenery: the background, the two base parts and
// a candle flame that breathes on the left.
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/t12_surfturf/t12_surf_turf.h"

using namespace engine;

namespace {

void candle(Node* n) { breathe(n, {5, 0.4f, 0.8f, 0.9f, 1.0f}); }

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT12_MainBg.png", kOnScene, {568, 320}, 0},
    {"QorT12_BasePart0.png", kOnPlayArea, {568, 320}, 1},
    {"QorT12_BasePart1.png", kOnPlayArea, {568, 320}, 2},
    {"QorT12_CandleFlame.png", kOnPlayArea, {-65, 293}, 2, anchor(0.6f, 0.1f), Flip::None, candle},
};
// clang-format on

}  // namespace

// The bars stand in the stations' frame, as the kitchen always built them.
QorT12_SurfTurf::QorT12_SurfTurf() : KitchenScene(12, {.barsWithStations = true}) {}

std::span<const DecorRow> QorT12_SurfTurf::decorations() const { return kDecorations; }
