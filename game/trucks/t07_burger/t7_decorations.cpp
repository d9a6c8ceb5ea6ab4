// The burger kitchen's side decorations: the pumpkin stack on the left, the
// pumpkin and the meatball figure on the right, each of layered pictures.
#include "trucks/framework/decorations.h"
#include "trucks/t07_burger/t7_burger.h"

namespace {

constexpr int kLeftRoot = 0, kRightRoot = 7;
constexpr DecorParent kPlay = kOnPlayArea;
constexpr DecorParent kOnLeft = centredOn(kLeftRoot);
constexpr DecorParent kOnRight = centredOn(kRightRoot);

// clang-format off
// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"T7_LDecorPumkin0.png", kPlay, {-121, 382}, 200},
    {"T7_LDecorPumkin1.png", kOnLeft, {0, 0}, 1},
    {"T7_LDecorPumkin2.png", kOnLeft, {0, 0}, 1},
    {"T7_LDecorPumkin3.png", kOnLeft, {0, 0}, 1},
    {"T7_LDecorPumkin4.png", kOnLeft, {0, 0}, 1},
    {"T7_LDecorPumkin5.png", kOnLeft, {0, 0}, 1},
    {"T7_RDecorPumkin.png", kPlay, {1105, 432}, 2},
    {"T7_RDecorMBall1.png", kPlay, {1185, 479}, 2},
    {"T7_RDecorMBall2.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall3.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall4.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall5.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall6.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall7.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall8.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall9.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall10.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall11.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall12.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall13.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall14.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall15.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall16.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall17.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall18.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall19.png", kOnRight, {0, 0}, 1},
};
// clang-format on

}  // namespace

void T7_Burger::buildDecorations() { placeDecorations(this, playArea, kDecorations); }
