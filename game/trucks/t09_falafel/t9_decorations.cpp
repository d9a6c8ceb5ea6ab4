// The spooky scenery of the falafel kitchen: the backdrop and the counter,
// water and waves, a rocking boat, drifting petals, candles with flickering
// flames, the ghost and the corner pieces.
#include <string_view>

#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/t09_falafel/t9_falafel.h"

using namespace engine;

namespace {

void water(Node* n) { n->runAction(frameLoop("T9FF_WaterFrame", 0, 15)); }

void waves(Node* n) { n->runAction(frameLoop("T9FF_WaveFrame", 0, 14)); }

// Forever: wait 1 s, then start a 1 s move to the base plus a fresh offset of
// at most r on each axis (it never wanders off). The next wait runs with the
// move, so each move starts as the last one ends.
void drift(Node* n, int r) {
    const Vec2 base = n->getPosition();
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([n, base, r] {
            Random& rnd = Random::get();
            const Vec2 to = base + Vec2(float(rnd.uniformInt(-r, r)), float(rnd.uniformInt(-r, r)));
            n->runAction(MoveTo::create(1.0f, to));
        }))));
}
void petal(Node* n) { drift(n, 5); }
void candle(Node* n) { drift(n, 7); }
void nearCandle(Node* n) { drift(n, 5); }  // the second left candle keeps closer

// Forever: wait 1 s, then start a 1 s turn to a whole angle of -2 to 1
// degrees, the next wait running with it.
void rock(Node* n) {
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.0f), CallFunc::create([n] {
                             const int angle = int(Random::get().uniformReal(-2, 2));
                             n->runAction(RotateTo::create(1.0f, float(angle)));
                         }))));
}

// A flame's flicker: it tilts about all three axes while it breathes.
constexpr Breath kFlame{10, 0.6f, 0.95f, 0.98f, 1.0f};
void flameNow(Node* flame) { breatheAfter(flame, kFlame, 0); }
void flameLater(Node* flame) { breatheAfter(flame, kFlame, 0.5f); }

void ghost(Node* n) { static_cast<SkeletonAnimation*>(n)->setAnimation(1, "animation", true); }

constexpr int kCandleA = 15, kCandleB = 17, kCandleC = 24, kCandleD = 31;  // rows with a flame
constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z, anchor, flip, idle, scale, rotation
constexpr DecorRow kDecorations[] = {
    {"T9FF_BG.png", kOnScene, {568, 320}, 0},
    {"T9_DecorBase0.png", kPlay, {-90, 363}, 1},
    {"T9_DecorBase1.png", kPlay, {1146, 363}, 1},
    {"T9FF_Base1.png", kPlay, {568, 120}, 1},
    {"T9FF_Base2.png", kPlay, {577, 232}, 4},
    {"T9FF_WaterFrame0.png", kPlay, {-7, 250}, 1, kCentred, Flip::None, water},
    {"T9_LPatels0.png", kPlay, {-94, 170}, 1, kCentred, Flip::None, petal},
    {"T9_LPatels1.png", kPlay, {-140, 164}, 1, kCentred, Flip::None, petal},
    {"T9_LPatels2.png", kPlay, {61, 303}, 1, kCentred, Flip::None, petal},
    {"T9_LPatels3.png", kPlay, {-54, 165}, 1, kCentred, Flip::None, petal},
    {"T9_LPatels4.png", kPlay, {44, 351}, 1, kCentred, Flip::None, petal},
    {"T9_LPatels5.png", kPlay, {100, 347}, 1, kCentred, Flip::None, petal},
    {"T9_LPatels6.png", kPlay, {64, 336}, 1, kCentred, Flip::None, petal},
    {"T9FF_WaveFrame0.png", kPlay, {-44, 258}, 1, kCentred, Flip::None, waves, 1, 30},
    {"T9_Boat.png", kPlay, {-103, 248}, 1, anchor(0.55f, 0.33f), Flip::None, rock},
    {"T9_LCandle0.png", kPlay, {-27, 191}, 1, kCentred, Flip::None, candle, 0.9f},
    {"T9_LCandle1.png", onRow(kCandleA), {0, 0}, 2, corner(0.4f, 0.6f), Flip::None, flameNow},
    {"T9_LCandle0.png", kPlay, {-126, 205}, 1, kCentred, Flip::None, nearCandle, 0.75f},
    {"T9_LCandle1.png", onRow(kCandleB), {0, 0}, 2, corner(0.4f, 0.6f), Flip::None, flameLater},
    {"T9_LDecorUP.png", kPlay, {-90, 363}, 1},
    {"T9_LDecorWeb.png", kPlay, {-66, 63}, 1},
    {"T9FF_WaterFrame0.png", kPlay, {1140, 250}, 1, kCentred, Flip::Scale, water},
    {"T9_LPatels0.png", kPlay, {1093, 352}, 1, kCentred, Flip::None, petal},
    {"T9_LPatels1.png", kPlay, {1034, 347}, 1, kCentred, Flip::None, petal},
    {"T9_RCandle0.png", kPlay, {1064, 347}, 1, kCentred, Flip::None, candle, 0.7f},
    {"T9_RCandle1.png", onRow(kCandleC), {0, 0}, 2, corner(0.6f, 0.6f), Flip::None, flameLater},
    {"T9_RPatels2.png", kPlay, {1073, 303}, 1, kCentred, Flip::None, petal},
    {"T9_Ghost.skel", kPlay, {1214, 249}, 1, kCentred, Flip::None, ghost},
    {"T9_LPatels3.png", kPlay, {1186, 166}, 1, kCentred, Flip::None, petal},
    {"T9_LPatels4.png", kPlay, {1239, 169}, 1, kCentred, Flip::None, petal},
    {"T9_LPatels5.png", kPlay, {1274, 163}, 1, kCentred, Flip::None, petal},
    {"T9_RCandle0.png", kPlay, {1161, 192}, 1, kCentred, Flip::None, candle, 0.7f},
    {"T9_RCandle1.png", onRow(kCandleD), {0, 0}, 2, corner(0.6f, 0.6f), Flip::None, flameLater},
    {"T9_RDecorUP.png", kPlay, {1146, 363}, 1},
    {"T9_RDecorWeb.png", kPlay, {1020, 63}, 1},
    {"T9FFDustbin1.png", kPlay, style::kOffScreen, 1, kCentred, Flip::None, parkedDustbin},
    {"T9FFDustbin2.png", kPlay, style::kOffScreen, 1},
};
// clang-format on
static_assert(std::string_view(kDecorations[kCandleA + 1].picture) == "T9_LCandle1.png");
static_assert(std::string_view(kDecorations[kCandleB + 1].picture) == "T9_LCandle1.png");
static_assert(std::string_view(kDecorations[kCandleC + 1].picture) == "T9_RCandle1.png");
static_assert(std::string_view(kDecorations[kCandleD + 1].picture) == "T9_RCandle1.png");

}  // namespace

T9_Falafel::T9_Falafel() : KitchenScene(9) {}

std::span<const DecorRow> T9_Falafel::decorations() const { return kDecorations; }
