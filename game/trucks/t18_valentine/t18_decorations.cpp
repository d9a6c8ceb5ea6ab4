// The valentine kitchen's scenery: trees and side decorations that sway, the
// counter, a cat, and two strings of lights whose last two bulbs take turns.
#include <string_view>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/t18_valentine/t18_valentine.h"

using namespace engine;

namespace {

// Forever: every 0.3 s a turn over 0.3 s to an angle drawn from [-3, 3).
void sway(Node* n) {
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.3f), CallFunc::create([n] {
                             const float angle = float(Random::get().uniformReal(-3, 3));
                             n->runAction(RotateTo::create(0.3f, angle));
                         }))));
}
// The fourth bulb lights, goes out and rests; the fifth rests first.
void bulbFirst(Node* n) {
    n->setOpacity(0);
    n->runAction(RepeatForever::create(Sequence::create(
        FadeTo::create(0.2f, 255), FadeTo::create(0.2f, 0), DelayTime::create(0.4f))));
}
void bulbSecond(Node* n) {
    n->setOpacity(0);
    fadeLoop(n, 0.2f, 255, 0.2f, 0, 0.4f);
}

constexpr DecorParent kPlay = kOnPlayArea;
constexpr Vec2 kTrees{-161, 308}, kLeft{-236, 67}, kLights{67, 536}, kRightLights{1072, 536};

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"T18_BG.png", kOnScene, {568, 320}, 0},
    {"T18_TreeInBG1.png", kPlay, kTrees, 1, corner(0.5f, 0.5f), Flip::Scale, sway},
    {"T18_TreeInBG2.png", kPlay, kTrees, 1, corner(0.7f, 0.3f), Flip::Scale, sway},
    {"T18_TreeInBG3.png", kPlay, kTrees, 1, corner(0.65f, 0.5f), Flip::Scale, sway},
    {"T18_TreeInBG4.png", kPlay, kTrees, 1, corner(0.58f, 0.7f), Flip::Scale, sway},
    {"T18_TreeInBG5.png", kPlay, kTrees, 1, corner(0.3f, 0.2f), Flip::Scale, sway},
    {"T18_BGBase1.png", kPlay, {568, 320}, 1},
    {"T18_BGBase2.png", kPlay, {568, 320}, 2},
    {"T18_BGBase3.png", kPlay, {568, 320}, 3},
    {"T18_BGBase4.png", kPlay, {568, 320}, 4},
    {"T18_LD_1.png", kPlay, kLeft, 5, corner(0.5f, 0.5f)},
    {"T18_LD_2.png", kPlay, kLeft, 5, corner(0.53f, 0.33f), Flip::None, sway},
    {"T18_LD_3.png", kPlay, kLeft, 5, corner(0.47f, 0.2f), Flip::None, sway},
    {"T18_LD_4.png", kPlay, kLeft, 5, corner(0.7f, 0.2f), Flip::None, sway},
    {"T18_LD_5.png", kPlay, kLeft, 5, corner(0.5f, 0.5f)},
    {"T18Cat.skel", kPlay, {5, 238}, 5, kCentred, Flip::None, loopSkeleton},
    {"T18_Light1.png", kPlay, kLights, 5, kCentred, Flip::Picture},
    {"T18_Light2.png", kPlay, kLights, 5, kCentred, Flip::Picture},
    {"T18_Light3.png", kPlay, kLights, 5, kCentred, Flip::Picture},
    {"T18_Light4.png", kPlay, kLights, 5, kCentred, Flip::Picture, bulbFirst},
    {"T18_Light5.png", kPlay, kLights, 5, kCentred, Flip::Picture, bulbSecond},
    {"T18_RD_1.png", kPlay, {1174, 352}, 5},
    {"T18_RD_2.png", kPlay, {1174, 352}, 5},
    {"T18_RD_3.png", kPlay, {1177, 180}, 5},
    {"T18_Light1.png", kPlay, kRightLights, 5},
    {"T18_Light2.png", kPlay, kRightLights, 5},
    {"T18_Light3.png", kPlay, kRightLights, 5},
    {"T18_Light4.png", kPlay, kRightLights, 5, kCentred, Flip::None, bulbFirst},
    {"T18_Light5.png", kPlay, kRightLights, 5, kCentred, Flip::None, bulbSecond},
};
// clang-format on

}  // namespace

// The bars build in the milkshake machine's frame, as the kitchen built them.
QorT18_Valentine::QorT18_Valentine() : KitchenScene(18, {.barsWithStations = true}) {}

std::span<const DecorRow> QorT18_Valentine::decorations() const { return kDecorations; }
