// The cream roll kitchen's scenery: the background, a left decoration, five
// base parts and eleven hanging decorations, seven of which sway.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/t20_creamroll/t20_cream_roll.h"

using namespace engine;

namespace {

// For ever, every 0.7 s: a turn over 1 s towards an angle drawn in [-3, 3),
// started over the turn still running, so it drifts between tilts.
void sway(Node* n) {
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.7f), CallFunc::create([n] {
            n->runAction(RotateTo::create(1.0f, float(Random::get().uniformReal(-3, 3))));
        }))));
}

constexpr DecorParent kPlay = kOnPlayArea;
constexpr Vec2 kHanging{949, -92};

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT20_BG.png", kOnScene, {568, 320}, 0},
    {"QorT20_LD1.png", kPlay, {18, 238}, 1},
    {"QorT20_Base1.png", kPlay, {568, 320}, 1},
    {"QorT20_Base2.png", kPlay, {871, 81}, 2},
    {"QorT20_Base3.png", kPlay, {886, 226}, 3},
    {"QorT20_Base4.png", kPlay, {217, 227}, 4},
    {"QorT20_Base5.png", kPlay, {506, 322}, 5},
    {"QorT20_RD1.png", kPlay, kHanging, 1, corner()},
    {"QorT20_RD2.png", kPlay, kHanging, 1, corner(), Flip::None, sway},
    {"QorT20_RD3.png", kPlay, kHanging, 1, corner()},
    {"QorT20_RD4.png", kPlay, kHanging, 1, corner(), Flip::None, sway},
    {"QorT20_RD5.png", kPlay, kHanging, 1, corner(), Flip::None, sway},
    {"QorT20_RD6.png", kPlay, kHanging, 1, corner()},
    {"QorT20_RD7.png", kPlay, kHanging, 1, corner(), Flip::None, sway},
    {"QorT20_RD8.png", kPlay, kHanging, 1, corner(), Flip::None, sway},
    {"QorT20_RD9.png", kPlay, kHanging, 1, corner()},
    {"QorT20_RD10.png", kPlay, kHanging, 1, corner(), Flip::None, sway},
    {"QorT20_RD11.png", kPlay, kHanging, 1, corner(), Flip::None, sway},
};
// clang-format on

}  // namespace

QorT20_CreamRoll::QorT20_CreamRoll() : KitchenScene(20) {}

std::span<const DecorRow> QorT20_CreamRoll::decorations() const { return kDecorations; }
