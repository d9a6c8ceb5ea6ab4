// The steak kitchen's scenery: the background and two counters, seven
// flowers in a vase of which five sway, a mirror, a radio that pulses, and
// the griller's back and hood (shown whether or not the steak is owned).
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/t26_steak/t26_steak.h"

using namespace engine;

namespace {

// For ever, every 0.7 s: a turn over 1.0 s to a whole number of degrees up
// to 3 from where the flower first stood, so it never drifts.
void sway(Node* flower) {
    const float r = flower->getRotation();
    Action* a =
        RepeatForever::create(Sequence::create(CallFunc::create([flower, r] {
                                                   const float d =
                                                       float(Random::get().uniformInt(-3, 3));
                                                   flower->runAction(RotateTo::create(1.0f, r + d));
                                               }),
                                               DelayTime::create(0.7f)));
    a->setTag(111);
    flower->runAction(a);
}

void pulse(Node* radio) {
    radio->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.2f, 0.95f), EaseBackOut::create(ScaleTo::create(0.2f, 1.0f)))));
}

constexpr DecorParent kPlay = kOnPlayArea;
constexpr DecorAnchor kVase = corner(0.5f, 0.2f);

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT26_BG.png", kOnScene, {568, 320}, 0},
    {"QorT26_Base1.png", kPlay, {568, 320}, 1},
    {"QorT26_Base2.png", kPlay, {576, 127}, 2},
    {"QorT26_LD_Flower0.png", kPlay, {-38, 383}, 2, kVase},
    {"QorT26_LD_Flower1.png", kPlay, {-38, 383}, 2, kVase},
    {"QorT26_LD_Flower2.png", kPlay, {-38, 383}, 2, kVase, Flip::None, sway},
    {"QorT26_LD_Flower3.png", kPlay, {-38, 383}, 2, kVase, Flip::None, sway},
    {"QorT26_LD_Flower4.png", kPlay, {-38, 383}, 2, kVase, Flip::None, sway},
    {"QorT26_LD_Flower5.png", kPlay, {-38, 383}, 2, kVase, Flip::None, sway},
    {"QorT26_LD_Flower6.png", kPlay, {-38, 383}, 2, kVase, Flip::None, sway},
    {"QorT26_LD_Mirror.png", kPlay, {41, 394}, 2},
    {"QorT26_RD_Radio.png", kPlay, {1078, 171}, 3, corner(0.5f, 0), Flip::None, pulse},
    {"QorT26_Meat_GrillerBack.png", kPlay, {605, 245}, 2},
    {"QorT26_Meat_GrillerUp.png", kPlay, {605, 245}, 2},
    {"QorT26_Meat_GrillerUp2.png", kPlay, {605, 245}, 3},
};
// clang-format on

}  // namespace

QorT26_Steak::QorT26_Steak() : KitchenScene(26, {.barsWithStations = true}) {}

std::span<const DecorRow> QorT26_Steak::decorations() const { return kDecorations; }
