// The fish shop's background: the counter panels, flickering lamps and
// skulls on both sides and a burning torch at each end.
#include "core/style.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/t06_fishshop/t6_fish_shop.h"

using namespace engine;

namespace {

void lampFlicker(Node* n) { randomFadeLoop(n, 40, 255, 0.3f); }
void skullFlicker(Node* n) { randomFadeLoop(n, 100, 255, 0.3f); }
void torch(Node* n) { n->runAction(frameLoop("T6_FireAni", 1, 15)); }

constexpr DecorParent kPlay = kOnPlayArea;
constexpr Flip kMirror = Flip::Picture;

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"T6_BG.png", kOnScene, {568, 320}, 0},
    {"T6_Base1.png", kPlay, {568, 320}, 1},
    {"T6_Base2.png", kPlay, {887, 13}, 2},
    {"T6_Base3.png", kPlay, {568, 215}, 3},
    {"T6_Base4.png", kPlay, {317, 272}, 4},
    {"T6_Base5.png", kPlay, {317, 272}, 8},
    {"T6_Light1.png", kPlay, {1020, 495}, 4, kCentred, Flip::None, lampFlicker},
    {"T6_Light2.png", kPlay, {1020, 495}, 4, kCentred, Flip::None, lampFlicker},
    {"T6_Skull1.png", kPlay, {37, 503}, 4},
    {"T6_Skull2.png", kPlay, {37, 503}, 4, kCentred, Flip::None, skullFlicker},
    {"T6_Skull3.png", kPlay, {37, 503}, 4},
    {"T6_FireAni1.png", kPlay, {35, 526}, 4, kCentred, Flip::None, torch},
    {"T6_Light1.png", kPlay, {116, 495}, 4, kCentred, kMirror, lampFlicker},
    {"T6_Light2.png", kPlay, {116, 495}, 4, kCentred, kMirror, lampFlicker},
    {"T6_Skull1.png", kPlay, {1098, 503}, 4, kCentred, kMirror},
    {"T6_Skull2.png", kPlay, {1098, 503}, 4, kCentred, kMirror, skullFlicker},
    {"T6_Skull3.png", kPlay, {1098, 503}, 4, kCentred, kMirror},
    {"T6_FireAni1.png", kPlay, {1098, 526}, 4, kCentred, kMirror, torch},
    {"T6_DustBin.png", kPlay, style::kOffScreen, 2, kCentred, Flip::None, parkedDustbin},
};
// clang-format on

}  // namespace

// The bars stand in the stations' frame, as the kitchen always built them.
T6_FishShop::T6_FishShop() : KitchenScene(6, {.barsWithStations = true}) {}

std::span<const DecorRow> T6_FishShop::decorations() const { return kDecorations; }
