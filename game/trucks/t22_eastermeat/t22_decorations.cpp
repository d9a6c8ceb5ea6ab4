// The easter kitchen's scenery: its background behind the play area and
// the two base pictures the stations stand on.
#include "trucks/framework/decorations.h"
#include "trucks/t22_eastermeat/t22_easter_meat.h"

namespace {

// clang-format off
// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"QorT22_BG.png", kOnScene, {568, 320}, 0},
    {"QorT22_Base0.png", kOnPlayArea, {568, 320}, 1},
    {"QorT22_Base1.png", kOnPlayArea, {568, 320}, 2},
};
// clang-format on

}  // namespace

QorT22_EasterMeat::QorT22_EasterMeat()
    : KitchenScene(22, {.dustbinSound = "DUSTBIN THROW_COMMON.mp3"}) {}

std::span<const DecorRow> QorT22_EasterMeat::decorations() const { return kDecorations; }
