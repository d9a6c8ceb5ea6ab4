// The meatball kitchen's scenery: the background and its three counters,
// then the side decorations, placed by their lower-left corner: trees, a
// coffin, the cross and pumpkin, a swinging lamp and candles whose flames
// flicker a little, 2 to 4 small swings a cycle; and the dustbin off the
// screen.
#include <string_view>
#include <vector>

#include "core/ms_sprite.h"
#include "core/style.h"
#include "engine/actions_ease.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/t08_meatball/t8_meatball.h"

using namespace engine;

namespace {

void swingLamp(Node* lamp) {
    lamp->runAction(
        RepeatForever::create(Sequence::create(EaseSineInOut::create(RotateTo::create(2, 5)),
                                               EaseSineInOut::create(RotateTo::create(2, -5)))));
}

// A turn to `first` and back, then 2 to 4 (drawn once) turns to `pair` and
// back, 0.2 s each, eased.
void flicker(Node* s, float first, float pair) {
    const int n = 2 + int(Random::get().rand() % 3);
    std::vector<FiniteTimeAction*> steps;
    steps.push_back(EaseSineInOut::create(RotateTo::create(0.2f, first)));
    steps.push_back(EaseSineInOut::create(RotateTo::create(0.2f, 0)));
    for (int i = 0; i < n; ++i) {
        steps.push_back(EaseSineInOut::create(RotateTo::create(0.2f, pair)));
        steps.push_back(EaseSineInOut::create(RotateTo::create(0.2f, 0)));
    }
    s->runAction(RepeatForever::create(Sequence::create(steps)));
}
void lampFlame(Node* s) { flicker(s, -5, -3); }
void candleFlame(Node* s) { flicker(s, 5, 3); }

constexpr int kLamp = 5;
constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"T8MBBG.png", kOnScene, {568, 320}, 0},
    {"T8MBBase1.png", kPlay, {568, 320}, 1},
    {"T8MBBase2.png", kPlay, {568, 320}, 2},
    {"T8MBBase3.png", kPlay, {568, 320}, 3},
    {"T8MBLDTree1.png", kPlay, {-150, 94}, 0, corner()},
    {"T8MBLDLamp1.png", kPlay, {-68, 419}, 0, corner(0, 1), Flip::None, swingLamp},
    {"T8MBLDLamp2.png", onRow(kLamp), {0, 0}, 1, corner(0.45f, 0.15f), Flip::None, lampFlame},
    {"T8MBLDLamp3.png", onRow(kLamp), {0, 0}, 1, corner()},
    {"T8MBLDKoffin1.png", kPlay, {-149, 41}, 2, corner()},
    {"T8MBRDBase.png", kPlay, {988, 51}, 2, corner()},
    {"T8MBLDTree1.png", kPlay, {989, 93}, 2, corner(), Flip::Picture},
    {"T8MBRDCross.png", kPlay, {988, 51}, 3, corner()},
    {"T8MBRDPumpkin.png", kPlay, {988, 51}, 3, corner()},
    {"T8MBRDCandle1.png", kPlay, {1121, 361}, 3, corner()},
    {"T8MBRDCandle2.png", kPlay, {1121, 361}, 3, corner(0.45f, 0.45f), Flip::None, candleFlame},
    {"T8MBRDCandle21.png", kPlay, {1079, 216}, 4, corner()},
    {"T8MBRDCandle22.png", kPlay, {1079, 216}, 4, corner(0.48f, 0.5f), Flip::None, candleFlame},
    {"T8Dustbin.png", kPlay, style::kOffScreen, 1, kCentred, Flip::None, parkedDustbin},
};
// clang-format on
static_assert(std::string_view(kDecorations[kLamp].picture) == "T8MBLDLamp1.png");

}  // namespace

std::span<const DecorRow> T8_Meatball::decorations() const { return kDecorations; }
