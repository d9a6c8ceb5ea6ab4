// The biryani kitchen's scenery: the background, the two counters, a candle
// whose flame breathes and hanging decor that sways on both sides.
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/t23_biryani/t23_biryani.h"

using namespace engine;

namespace {

void candle(Node* n) { breathe(n, {5, 0.6f, 0.95f, 0.98f, 1.0f}); }

// For ever: a turn to -1 degree and to +1 degree, each taking a time drawn
// once from [from, to) tenths of a second.
template <int From, int To>
void sway(Node* n) {
    Random& rnd = Random::get();
    const float left = float(rnd.uniformReal(From / 10.0, To / 10.0));
    const float right = float(rnd.uniformReal(From / 10.0, To / 10.0));
    n->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(left, -1), RotateTo::create(right, 1))));
}

constexpr DecorParent kPlay = kOnPlayArea;
constexpr DecorAnchor kHanging = corner(0.5f, 1.0f);

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT23_MainBG.png", kOnScene, {568, 320}, 0},
    {"QorT23_Basepart0.png", kPlay, {568, 320}, 1},
    {"QorT23_Basepart1.png", kPlay, {568, 320}, 2},
    {"QorT23_BaseCandleFlam.png", kPlay, {-101, 380}, 2, anchor(0.5f, 0.26f), Flip::None, candle},
    {"QorT23_LDecor0.png", kPlay, {-111, 525}, 2, kHanging, Flip::None, sway<8, 14>},
    {"QorT23_LDecor1.png", kPlay, {-111, 525}, 2, kHanging, Flip::None, sway<8, 14>},
    {"QorT23_LDecor2.png", kPlay, {-111, 525}, 2, kHanging, Flip::None, sway<8, 14>},
    {"QorT23_RDecor0.png", kPlay, {1037, 538}, 2, kHanging, Flip::None, sway<12, 15>},
    {"QorT23_RDecor1.png", kPlay, {1037, 538}, 2, kHanging, Flip::None, sway<12, 15>},
    {"QorT23_RDecor2.png", kPlay, {1037, 538}, 2, kHanging, Flip::None, sway<12, 15>},
};
// clang-format on

}  // namespace

QorT23_Biryani::QorT23_Biryani() : KitchenScene(23, {.dustbinSound = "DUSTBIN THROW_COMMON.mp3"}) {}

std::span<const DecorRow> QorT23_Biryani::decorations() const { return kDecorations; }
