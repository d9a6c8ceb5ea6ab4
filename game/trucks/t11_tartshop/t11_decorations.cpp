// The tart kitchen's scenery: the background, the three kitchen bases, the
// decorations in the margins of wider screens (a jiggling one on the left)
// and a skeleton between the boxes on the right.
#include <string_view>

#include "engine/skeleton.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/t11_tartshop/t11_looks.h"
#include "trucks/t11_tartshop/t11_tart_shop.h"

using namespace engine;

namespace {

// The right-hand skeleton loops its animation on track 1.
void loopOnTrackOne(Node* n) {
    if (auto* s = dynamic_cast<SkeletonAnimation*>(n)) loopSkeletonAfter(s, 0, 1);
}

constexpr int kLeftTop = 8;
constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z, anchor, flip, idle, scale
constexpr DecorRow kDecorations[] = {
    {"QorT11TA_BG.png", kOnScene, {568, 320}, 0},
    {"QorT11TA_Base1.png", kPlay, {568, 320}, 1},
    {"QorT11TA_Base2.png", kPlay, {568, 320}, 2},
    {"QorT11TA_Base3.png", kPlay, {568, 320}, 3},
    {"QorT11_LDeco1.png", kPlay, {-20, 252}, 1},
    {"QorT11_LDeco2.png", kPlay, {11, 330}, 1},
    {"QorT11_LDeco3.png", kPlay, {-66, 242}, 1},
    {"QorT11_LDeco4.png", kPlay, {-2, 398}, 1},
    {"QorT11_LDeco5.png", kPlay, {-40, 517}, 1},
    {"QorT11_LDeco6.png", onRow(kLeftTop), {0, 0}, 1, corner(0.45f, 0.45f), Flip::None, t11looks::jiggle},
    {"QorT11_RBox1.png", kPlay, {1182, 419}, 1},
    {"skeleton.skel", kPlay, {1155, 306}, 1, kCentred, Flip::None, loopOnTrackOne, 0.9f},
    {"QorT11_RBox2.png", kPlay, {1182, 419}, 1},
    {"QorT11_RPumkin.png", kPlay, {1217, 224}, 1},
};
// clang-format on
static_assert(std::string_view(kDecorations[kLeftTop].picture) == "QorT11_LDeco5.png");

}  // namespace

std::span<const DecorRow> QorT11_TartShop::decorations() const { return kDecorations; }
