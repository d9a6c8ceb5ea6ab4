// The sushi kitchen's backdrop, counter and still decoration, behind every
// station.
#include "trucks/framework/decorations.h"
#include "trucks/t03_sushi/t3_sushi.h"

namespace {

constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z, anchor, flip
constexpr DecorRow kDecorations[] = {
    {"T3_MainBg1.png", kOnScene, {568, 320}, 0},
    {"T3_MainBg3.png", kOnScene, {568, 416}, 1},
    {"T3_MainBgCandle.png", kOnScene, {561, 628}, 1},
    {"T3_BGBaseSideTable.png", kPlay, {-5, 333}, 0},
    {"T3_BGBaseSideTable.png", kPlay, {1137, 333}, 0, kCentred, Flip::Picture},
    {"T3_BGBase1.png", kPlay, {568, 320}, 4},
    {"T3_BaseDecorLeftPumpkin.png", kPlay, {-100, 346}, 0},
    {"T3_BaseDecorRightPumpkin.png", kPlay, {1220, 322}, 0},
    {"T3_BaseDecorMenuBoard.png", kPlay, {-3, 391}, 0},
    {"T3_BaseDecorRightCloth.png", kPlay, {1172, 183}, 0},
};
// clang-format on

}  // namespace

void T3_Sushi::buildDecoration() { placeDecorations(this, playArea, kDecorations); }
