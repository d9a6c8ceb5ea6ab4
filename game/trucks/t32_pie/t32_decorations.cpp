// The pie kitchen's scenery: the background, four counter bases, curtains
// and a string of skulls on the right that sway.
#include <string_view>

#include "engine/actions_interval.h"
#include "trucks/framework/decorations.h"
#include "trucks/t32_pie/t32_pie.h"

using namespace engine;

namespace {

// For ever: a turn to -degrees and then to +degrees, `time` s each.
template <int Degrees, int Tenths>
void sway(Node* n) {
    // The divisor is a float because Tenths is an int: 5 gives 0.5 s and 6 gives 0.6 s, where an
    // int division would give 0.
    constexpr float time = Tenths / 10.0f;
    // Both turns aim at fixed angles, not at steps from the last one, so the swing cannot drift
    // however long it runs. sway<3, 6> goes to -3 in 0.6 s and to +3 in the next 0.6 s, a 1.2 s
    // cycle.
    n->runAction(RepeatForever::create(Sequence::create(RotateTo::create(time, -float(Degrees)),
                                                        RotateTo::create(time, float(Degrees)))));
}

constexpr DecorParent kPlay = kOnPlayArea;
// Every skull picture sits at this one point; the rows differ only in picture, z, anchor and idle.
constexpr Vec2 kSkulls{1109, 182};
// The pivot of skulls 3 to 9, which turn 1 degree each way.
constexpr DecorAnchor kNear = corner(0.15f, 0.2f);
// The pivot of the skulls that turn 3 degrees each way. At 0.7 it lies above the middle of the
// picture.
constexpr DecorAnchor kLow = corner(0.5f, 0.7f);
// For skulls 1, 2 and 12, which have no idle.
constexpr DecorAnchor kStill = corner(0.5f, 0.5f);

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"T32_BG.png", kOnScene, {568, 320}, 0},
    {"T32_Base1.png", kPlay, {568, 320}, 1},
    {"T32_Base2.png", kPlay, {568, 320}, 2},
    {"T32_Base3.png", kPlay, {568, 320}, 3},
    {"T32_Base4.png", kPlay, {568, 320}, 4},
    {"T32_Curtain1.png", kPlay, {-77, 505}, 1},
    {"T32_Curtain2.png", kPlay, {1207, 446}, 1},
    {"T32_Curtain3.png", kPlay, {1207, 446}, 1},
    {"T32_Skull1.png", kPlay, kSkulls, 1, kStill},
    {"T32_Skull2.png", kPlay, kSkulls, 2, kStill},
    {"T32_Skull3.png", kPlay, kSkulls, 2, kNear, Flip::None, sway<1, 5>},
    {"T32_Skull4.png", kPlay, kSkulls, 2, kNear, Flip::None, sway<1, 5>},
    {"T32_Skull5.png", kPlay, kSkulls, 2, kNear, Flip::None, sway<1, 5>},
    {"T32_Skull6.png", kPlay, kSkulls, 2, kNear, Flip::None, sway<1, 5>},
    {"T32_Skull7.png", kPlay, kSkulls, 2, kNear, Flip::None, sway<1, 5>},
    {"T32_Skull8.png", kPlay, kSkulls, 2, kNear, Flip::None, sway<1, 5>},
    {"T32_Skull9.png", kPlay, kSkulls, 2, kNear, Flip::None, sway<1, 5>},
    {"T32_Skull10.png", kPlay, kSkulls, 2, kLow, Flip::None, sway<3, 6>},
    {"T32_Skull11.png", kPlay, kSkulls, 2, kLow, Flip::None, sway<3, 6>},
    {"T32_Skull12.png", kPlay, kSkulls, 2, kStill},
    {"T32_Skull13.png", kPlay, kSkulls, 2, kLow, Flip::None, sway<3, 6>},
    {"T32_Skull14.png", kPlay, kSkulls, 2, kLow, Flip::None, sway<3, 6>},
    {"T32_Skull15.png", kPlay, kSkulls, 2, kLow, Flip::None, sway<3, 6>},
    {"T32_Skull16.png", kPlay, kSkulls, 2, kLow, Flip::None, sway<3, 6>},
    {"T32_Skull17.png", kPlay, kSkulls, 2, kLow, Flip::None, sway<3, 6>},
};
// clang-format on

}  // namespace

QorT32_Pie::QorT32_Pie() : KitchenScene(32) {}

// The span only points at the table, which is static and so outlives any scene that reads it.
std::span<const DecorRow> QorT32_Pie::decorations() const { return kDecorations; }
