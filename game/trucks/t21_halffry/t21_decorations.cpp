// The half fry kitchen's scenery: the background, three counters and the
// dustbin with its closed and open lids.
#include <string_view>

#include "core/ms_sprite.h"
#include "engine/node.h"
#include "trucks/framework/decorations.h"
#include "trucks/t21_halffry/t21_half_fry.h"

using namespace engine;

namespace {

constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT21BG.png", kOnScene, {568, 320}, 0},
    {"QorT21Base1.png", kPlay, {568, 320}, 1},
    {"QorT21Base2.png", kPlay, {568, 320}, 2},
    {"QorT21Base3.png", kPlay, {568, 320}, 3},
    {"T1DNDustbin1.png", kPlay, {1083, 243}, 5},
    {"T1DNDustbin2.png", kPlay, {1083, 243}, 5},
    {"T1DNDustbin3.png", kPlay, {1083, 243}, 5},
};
// clang-format on

}  // namespace

std::span<const DecorRow> QorT21_HalfFry::decorations() const { return kDecorations; }

// The dustbin's two lids as the table places them.
constexpr int kClosedLid = 5, kOpenLid = 6;
static_assert(kDecorations[kClosedLid].picture == std::string_view("T1DNDustbin2.png"));
static_assert(kDecorations[kOpenLid].picture == std::string_view("T1DNDustbin3.png"));

// The closed lid shows; the open one waits unseen until a throw flaps them.
void QorT21_HalfFry::decorationsPlaced(const std::vector<Node*>& placed) {
    setDustbinLids(dynamic_cast<MSSprite*>(placed[kClosedLid]),
                   dynamic_cast<MSSprite*>(placed[kOpenLid]));
}
