// The burger kitchen's backdrop and counter, then its side decorations: the
// pumpkin stack on the left with its leaves and a second skeleton, the
// pumpkin and the meatball figure on the right, whose glass ball holds
// falling stars and dots.
#include <string_view>
#include <vector>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/t07_burger/t7_burger.h"

using namespace engine;

namespace {

constexpr int kLeftRoot = 3, kRightRoot = 12;

// The third pumpkin breathes: seven scalings of one drawn length about the
// root's scale, between two drawn waits.
void breathePumpkin(Node* n) {
    Random& rnd = Random::get();
    const float first = float(rnd.uniformReal(0.05, 0.2));
    const float t = float(rnd.uniformReal(0.1, 0.2));
    const float last = float(rnd.uniformReal(0.05, 0.2));
    const Node* root = n->getParent();
    const float sx = root ? root->getScaleX() : 1, sy = root ? root->getScaleY() : 1;
    const Vec2 offsets[] = {{0.01f, 0.1f},  {0, 0.02f}, {0.05f, -0.05f}, {0.01f, 0.05f},
                            {-0.02f, 0.1f}, {0, 0},     {0.01f, 0.03f}};
    std::vector<FiniteTimeAction*> steps{DelayTime::create(first)};
    for (const Vec2& d : offsets) steps.push_back(ScaleTo::create(t, sx + d.x, sy + d.y));
    steps.push_back(DelayTime::create(last));
    n->runAction(RepeatForever::create(Sequence::create(steps)));
}

// The meatball's second layer dims now and then.
void dimNowAndThen(Node* n) {
    Random& rnd = Random::get();
    const int low = 200 + rnd.rand() % 11;
    const float down = float(rnd.uniformReal(0.2, 0.3));
    const float wait = float(rnd.uniformReal(0.2, 0.3));
    const float rest = float(rnd.uniformInt(6, 8));
    n->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(down, float(low)), DelayTime::create(wait),
                         FadeTo::create(0, 255), DelayTime::create(rest))));
}

// Layers 6 and 15 glow up from nothing and fade back.
void glowUpAndFade(Node* n) {
    Random& rnd = Random::get();
    n->setOpacity(0);
    const int high = 210 + rnd.rand() % 21;
    const float up = float(rnd.uniformInt(1, 2));
    const float wait1 = float(rnd.uniformReal(0.1, 0.6));
    const int low = 5 + rnd.rand() % 6;
    const float down = float(rnd.uniformReal(0.3, 0.4));
    const float wait2 = float(rnd.uniformReal(0.1, 0.6));
    n->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(up, float(high)), DelayTime::create(wait1),
                         FadeTo::create(down, float(low)), DelayTime::create(wait2))));
}

// Layer 6 glows so too, and with it the ball gets its glass, where stars
// and dots fall (over layers 2 to 6, under the later ones).
void glowWithBall(Node* n) {
    glowUpAndFade(n);
    Node* ball = n->getParent();
    if (!ball) return;
    ClippingNode* clip = pictureClip(ball, "T7_RDecorMBallClip.png", Vec2(205, 307), 1, 0.1f);
    emitter(clip, "T7_MBallStar.plist", {.at = Vec2(3, -2), .z = 1, .running = true});
    emitter(clip, "T7_MBallDot.plist", {.at = Vec2(3, -2), .z = 1, .running = true});
}

// Layer 16 turns slowly to 30 degrees and back.
void turnSlowly(Node* n) {
    Random& rnd = Random::get();
    const float there = float(rnd.uniformInt(6, 7));
    const float back = float(rnd.uniformInt(6, 7));
    n->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(there, 30), RotateTo::create(back, 0))));
}
constexpr DecorParent kPlay = kOnPlayArea;
constexpr DecorParent kOnLeft = centredOn(kLeftRoot);
constexpr DecorParent kOnRight = centredOn(kRightRoot);

// clang-format off
// picture, parent, position, z, anchor, flip, idle look
constexpr DecorRow kDecorations[] = {
    {"T7_MainBG.png", kOnScene, {568, 320}, 0},
    {"T7_BasePart1.png", kPlay, {548, 320}, 1},
    {"T7_BasePart2.png", kPlay, {568, 178}, 4},
    {"T7_LDecorPumkin0.png", kPlay, {-121, 382}, 200},
    {"leaf.skel", onRow(kLeftRoot), {240, 308}, 1, kCentred, Flip::None, loopSkeleton},
    {"T7_LDecorPumkin1.png", kOnLeft, {0, 0}, 1},
    {"T7_LDecorPumkin2.png", kOnLeft, {0, 0}, 1},
    {"T7_LDecorPumkin3.png", onRow(kLeftRoot), {0, 0}, 1, corner(0.7f, 0.58f), Flip::None, breathePumpkin},
    {"T7_LDecorPumkin4.png", kOnLeft, {0, 0}, 1},
    {"Decorationleftside2.skel", onRow(kLeftRoot), {205, 63}, 1, kCentred, Flip::None, loopSkeleton},
    {"T7_LDecorPumkin5.png", kOnLeft, {0, 0}, 1},
    {"T7_RDecorPumkin.png", kPlay, {1105, 432}, 2},
    {"T7_RDecorMBall1.png", kPlay, {1185, 479}, 2},
    {"T7_RDecorMBall2.png", kOnRight, {0, 0}, 1, kCentred, Flip::None, dimNowAndThen},
    {"T7_RDecorMBall3.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall4.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall5.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall6.png", kOnRight, {0, 0}, 1, kCentred, Flip::None, glowWithBall},
    {"T7_RDecorMBall7.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall8.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall9.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall10.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall11.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall12.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall13.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall14.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall15.png", kOnRight, {0, 0}, 1, kCentred, Flip::None, glowUpAndFade},
    {"T7_RDecorMBall16.png", onRow(kRightRoot), {0, 0}, 1, corner(0.65f, 0.61f), Flip::None, turnSlowly},
    {"T7_RDecorMBall17.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall18.png", kOnRight, {0, 0}, 1},
    {"T7_RDecorMBall19.png", kOnRight, {0, 0}, 1},
};
// clang-format on
static_assert(std::string_view(kDecorations[kRightRoot].picture) == "T7_RDecorMBall1.png");

}  // namespace

std::span<const DecorRow> T7_Burger::decorations() const { return kDecorations; }
