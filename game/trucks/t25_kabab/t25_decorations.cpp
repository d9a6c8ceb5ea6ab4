// The kabab kitchen's scenery: the background, four counters and a piece of
// decor on each side, and the dustbin with its two lid pictures.
#include "core/ms_sprite.h"
#include "trucks/framework/decorations.h"
#include "trucks/t25_kabab/t25_kabab.h"

namespace {

constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"QorT25BG.png", kOnScene, {568, 320}, 0},
    {"QorT25Base1.png", kPlay, {568, 320}, 1},
    {"QorT25Base2.png", kPlay, {233, 48}, 2},
    {"QorT25Base3.png", kPlay, {858, 80}, 3},
    {"QorT25Base4.png", kPlay, {568, 320}, 4},
    {"QorT25BaseLObj1.png", kPlay, {-19, 407}, 1},
    {"QorT25BaseRObj1.png", kPlay, {1179, 405}, 1},
    {"T1DNDustbin1.png", kPlay, {1083, 243}, 5},
    {"T1DNDustbin2.png", kPlay, {1083, 243}, 5},
    {"T1DNDustbin3.png", kPlay, {1083, 243}, 5},
};
// clang-format on

}  // namespace

// The bars build in the juice's frame, as the kitchen always built them.
QorT25_Kabab::QorT25_Kabab()
    : KitchenScene(25, SceneParams{.dustbinReport = 0.2f, .barsWithStations = true}) {}

// Picture 2 shows and picture 3 waits unseen until a throw swaps them.
std::span<const DecorRow> QorT25_Kabab::decorations() const { return kDecorations; }

void QorT25_Kabab::decorationsPlaced(const std::vector<engine::Node*>& placed) {
    setDustbinLids(dynamic_cast<MSSprite*>(placed[8]), dynamic_cast<MSSprite*>(placed[9]));
}
