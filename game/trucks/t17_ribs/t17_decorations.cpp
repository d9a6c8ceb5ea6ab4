// The ribs kitchen's scenery: the background, the counter and its front
// parts, the left wall with its hand decoration and a lamp whose glow blinks.
#include <string_view>

#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/t17_ribs/t17_ribs.h"

using namespace engine;

namespace {

// The lamp's glow dims to 180 and comes back, half a second each way.
void glow(Node* n) { fadeLoop(n, 0.5f, 180, 0.5f, 255); }

constexpr int kLamp = 5;
constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT17_MainBG.png", kOnScene, {568, 320}, 0},
    {"QorT17_BasePart0.png", kPlay, {568, 320}, 1},
    {"QorT17_BasePart1.png", kPlay, {566, 193}, 2},
    {"QorT17_BGLeftFace.png", kPlay, {-45, 480}, 2},
    {"QorT17_BGHanddecor.png", kPlay, {-33, 404}, 2},
    {"QorT17_BGLamp0.png", kPlay, {88, 451}, 2},
    {"QorT17_BGLamp1.png", centredOn(kLamp), {0, 0}, -1},
    {"QorT17_BGLamp2.png", centredOn(kLamp), {0, 0}, -3},
    {"QorT17_BGLamp3.png", centredOn(kLamp), {0, 0}, -2, kCentred, Flip::None, glow},
    // The counter's front parts before the oven and the ribs toppings.
    {"QorT17_BasePartUp1.png", kPlay, {913, 67}, 1},
    {"QorT17_BasePartUp2.png", kPlay, {662, 55}, 1},
};
// clang-format on
static_assert(std::string_view(kDecorations[kLamp].picture) == "QorT17_BGLamp0.png");

}  // namespace

QorT17_Ribs::QorT17_Ribs() : KitchenScene(17, {.dustbinSound = "DUSTBIN THROW_COMMON.mp3"}) {}

std::span<const DecorRow> QorT17_Ribs::decorations() const { return kDecorations; }
