// The chicken kitchen's scenery: the background and its two counters,
// swaying leaves on both sides, a skeleton that waves now and then, the carts
// with their candles and the pumpkin eye, and the dustbin off the screen.
#include <string_view>

#include "core/ms_sprite.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/t10_chicken/t10_chicken.h"

using namespace engine;

namespace {

// Forever: every 0.3 s a turn over 0.3 s to a whole angle of -7 to 7 degrees.
void sway(Node* leaf) {
    leaf->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.3f), CallFunc::create([leaf] {
                             const int angle = int(unsigned(Random::get().rand()) % 15u) - 7;
                             leaf->runAction(RotateTo::create(0.3f, float(angle)));
                         }))));
}

// Every 3 or 4 s (drawn once) the skeleton plays its second animation once,
// then goes back to its idle loop.
void wave(Node* s) {
    alternateSkeleton(static_cast<SkeletonAnimation*>(s), float(Random::get().uniformInt(3, 4)),
                      "animation1", "animation2");
}

void flicker(Node* n) { drawnFlicker(n, {70, 80, 200, 220, 0.2f, 0.3f}); }

void wobble(Node* flame) { breatheAfter(flame, {5, 0.6f, 0.94f, 0.97f, 1.0f}, 1.5f); }

constexpr int kLeftCart = 21, kRightCart = 44;  // the rows the candles stand on
constexpr Flip kMirror = Flip::Scale;           // the right skeleton: x scale -1
constexpr Flip kLeafMirror = Flip::Picture;     // the right leaves: their pictures mirrored

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"T10_MainBG.png", kOnScene, {568, 480}, 0},
    {"T10_BasePart0.png", kOnPlayArea, {568, 320}, 1},
    {"T10_BasePart1.png", kOnPlayArea, {568, 138}, 5},
    {"T10RC_Leaf0.png", kOnPlayArea, {-139, 379}, 2, corner(0.58f, 0.9f), Flip::None, sway},
    {"T10RC_Leaf1.png", kOnPlayArea, {-139, 379}, 2, corner(0.59f, 0.9f), Flip::None, sway},
    {"T10RC_Leaf2.png", kOnPlayArea, {-139, 379}, 2, corner(0.47f, 0.76f), Flip::None, sway},
    {"T10RC_Leaf3.png", kOnPlayArea, {-139, 379}, 1, corner(0.68f, 0.3f), Flip::None, sway},
    {"T10RC_Leaf4.png", kOnPlayArea, {-139, 379}, 1, corner(0.81f, 0.08f), Flip::None, sway},
    {"T10RC_Leaf5.png", kOnPlayArea, {-139, 379}, 1, corner(0.805f, 0.08f), Flip::None, sway},
    {"T10RC_Leaf6.png", kOnPlayArea, {-139, 379}, 1, corner(0.94f, 0.18f), Flip::None, sway},
    {"T10RC_Leaf7.png", kOnPlayArea, {-139, 379}, 1, corner(0.62f, 0.01f), Flip::None, sway},
    {"T10RC_Leaf8.png", kOnPlayArea, {-139, 379}, 1, corner(0.61f, 0.0f), Flip::None, sway},
    {"T10RC_Leaf9.png", kOnPlayArea, {-139, 379}, 1, corner(0.82f, 0.4f), Flip::None, sway},
    {"T10RC_Leaf10.png", kOnPlayArea, {-139, 379}, 2, corner(0.15f, 0.87f), Flip::None, sway},
    {"T10RC_Leaf11.png", kOnPlayArea, {-139, 379}, 2, corner(0.63f, 0.57f), Flip::None, sway},
    {"T10RC_Leaf12.png", kOnPlayArea, {-139, 379}, 2, corner(0.44f, 0.49f), Flip::None, sway},
    {"T10RC_Leaf13.png", kOnPlayArea, {-139, 379}, 1, corner(0.7f, 0.645f), Flip::None, sway},
    {"T10RC_Leaf14.png", kOnPlayArea, {-139, 379}, 1, corner(0.7f, 0.65f), Flip::None, sway},
    {"T10RC_Leaf15.png", kOnPlayArea, {-139, 379}, 2, corner(0.5f, 0.48f), Flip::None, sway},
    {"T10RC_Leaf16.png", kOnPlayArea, {-139, 379}, 1, corner(0.52f, 0.2f), Flip::None, sway},
    {"Skeleton Left.skel", kOnPlayArea, {38, 358}, 1, kCentred, Flip::None, wave},
    {"T10RC_DecorLCart.png", kOnPlayArea, {-36, 336}, 1},
    {"T10RC_DecorLCandle1.png", onRow(kLeftCart), {5, 77}, 0, corner(), Flip::None, flicker},
    {"T10RC_DecorLCandle2.png", onRow(kLeftCart), {5, 77}, 0, corner()},
    {"T10RC_DecorLCandle3.png", onRow(kLeftCart), {5, 77}, 0, corner(0.26f, 0.42f), Flip::None, wobble},
    {"T10RC_DecorLPimkinEye.png", onRow(kLeftCart), {108, 131}, 1, kCentred, Flip::None, flicker},
    {"T10RC_Leaf0.png", kOnPlayArea, {1064, 379}, 2, corner(0.42f, 0.89f), kLeafMirror, sway},
    {"T10RC_Leaf1.png", kOnPlayArea, {1064, 379}, 2, corner(0.42f, 0.9f), kLeafMirror, sway},
    {"T10RC_Leaf2.png", kOnPlayArea, {1064, 379}, 2, corner(0.53f, 0.76f), kLeafMirror, sway},
    {"T10RC_Leaf3.png", kOnPlayArea, {1064, 379}, 1, corner(0.32f, 0.3f), kLeafMirror, sway},
    {"T10RC_Leaf4.png", kOnPlayArea, {1064, 379}, 1, corner(0.2f, 0.08f), kLeafMirror, sway},
    {"T10RC_Leaf5.png", kOnPlayArea, {1064, 379}, 1, corner(0.195f, 0.08f), kLeafMirror, sway},
    {"T10RC_Leaf6.png", kOnPlayArea, {1064, 379}, 1, corner(0.07f, 0.18f), kLeafMirror, sway},
    {"T10RC_Leaf7.png", kOnPlayArea, {1064, 379}, 1, corner(0.38f, 0.01f), kLeafMirror, sway},
    {"T10RC_Leaf8.png", kOnPlayArea, {1064, 379}, 1, corner(0.38f, 0.005f), kLeafMirror, sway},
    {"T10RC_Leaf9.png", kOnPlayArea, {1064, 379}, 1, corner(0.19f, 0.4f), kLeafMirror, sway},
    {"T10RC_Leaf10.png", kOnPlayArea, {1064, 379}, 2, corner(0.86f, 0.86f), kLeafMirror, sway},
    {"T10RC_Leaf11.png", kOnPlayArea, {1064, 379}, 2, corner(0.37f, 0.57f), kLeafMirror, sway},
    {"T10RC_Leaf12.png", kOnPlayArea, {1064, 379}, 2, corner(0.43f, 0.48f), kLeafMirror, sway},
    {"T10RC_Leaf13.png", kOnPlayArea, {1064, 379}, 1, corner(0.3f, 0.645f), kLeafMirror, sway},
    {"T10RC_Leaf14.png", kOnPlayArea, {1064, 379}, 1, corner(0.31f, 0.65f), kLeafMirror, sway},
    {"T10RC_Leaf15.png", kOnPlayArea, {1064, 379}, 2, corner(0.5f, 0.48f), kLeafMirror, sway},
    {"T10RC_Leaf16.png", kOnPlayArea, {1064, 379}, 1, corner(0.48f, 0.205f), kLeafMirror, sway},
    {"Skeleton Left.skel", kOnPlayArea, {1097, 358}, 1, kCentred, kMirror, wave},
    {"T10RC_DecorRCart.png", kOnPlayArea, {1185, 300}, 1},
    {"T10RC_DecorRCandle1.png", onRow(kRightCart), {-79, 68}, 0, corner(), Flip::None, flicker},
    {"T10RC_DecorRCandle2.png", onRow(kRightCart), {-79, 68}, 0, corner()},
    {"T10RC_DecorRCandle3.png", onRow(kRightCart), {-79, 68}, 0, corner(0.78f, 0.41f), Flip::None, wobble},
    {"T10_Dustbin1.png", kOnPlayArea, {100000, 100000}, 3, kCentred, Flip::None, parkedDustbin},
};
// clang-format on
static_assert(std::string_view(kDecorations[kLeftCart].picture) == "T10RC_DecorLCart.png");
static_assert(std::string_view(kDecorations[kRightCart].picture) == "T10RC_DecorRCart.png");

}  // namespace

// The bars build in one frame with the mojitos, toast and sausages, the
// chicken in the next: the frames set the draws of the random looks.
T10_Chicken::T10_Chicken() : KitchenScene(10, {.barsWithStations = true}) {}

std::span<const DecorRow> T10_Chicken::decorations() const { return kDecorations; }
