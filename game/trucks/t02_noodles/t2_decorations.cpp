// The noodles kitchen's scenery: its backgrounds and a corner decoration, a
// pumpkin stack whose top pumpkin blinks, whose second part dims and whose
// parts squash and hop now and then.
#include <string_view>

#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/t02_noodles/t2_noodles.h"

using namespace engine;

namespace {

constexpr int kBase = 4;
constexpr int kPartOne = 5, kPartThree = 7;

// The blink over the third part: in and out, to an opacity drawn once.
void blinkToDrawn(Node* n) {
    const int high = Random::get().uniformInt(150, 255);
    n->setOpacity(0);
    n->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(0.3f, float(high)), FadeTo::create(0.3f, 0))));
}

// The second part dims to 50, comes back and rests.
void dimAndRest(Node* n) {
    n->setOpacity(0);
    n->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(1, 50), FadeTo::create(1, 255), DelayTime::create(2))));
}

constexpr DecorAnchor kFoot = anchor(0.5f, 0);

// clang-format off
// picture, parent, position, z, anchor, flip, idle look
constexpr DecorRow kDecorations[] = {
    {"T2_MainBg.png", kOnScene, {568, 320}, 0},
    {"T2_BGBase1.png", kOnPlayArea, {568, 320}, 3},
    {"T2_BGBase2.png", kOnPlayArea, {568, 320}, 4},
    {"T2_BaseDecorPart5.png", kOnPlayArea, {-118, 371}, 4},
    {"T2_BaseDecorPart0.png", kOnPlayArea, {3, 227}, 4},
    {"T2_BaseDecorPart1.png", onRow(kBase), {113, 195}, 1, kFoot},
    {"T2_BaseDecorPart2.png", onRow(kBase), {187, 269}, 1, kFoot, Flip::None, dimAndRest},
    {"T2_BaseDecorPart3.png", onRow(kBase), {160, 202}, 0, kFoot},
    {"T2_BaseDecorPart4.png", onRow(kBase), {113, 282}, 0, kFoot},
    {"T2_BaseDecorPartPumkinBlink.png", centredOn(kPartThree), {0, 0}, 0, kCentred, Flip::None, blinkToDrawn},
};
// clang-format on

}  // namespace

static_assert(std::string_view(kDecorations[kBase].picture) == "T2_BaseDecorPart0.png");
static_assert(std::string_view(kDecorations[kPartOne].picture) == "T2_BaseDecorPart1.png");
static_assert(std::string_view(kDecorations[kPartThree].picture) == "T2_BaseDecorPart3.png");

T2_Noodles::T2_Noodles() : KitchenScene(2) {}

std::span<const DecorRow> T2_Noodles::decorations() const { return kDecorations; }

// The stack's parts 1 to 4 take idle rounds from 15 s in, once a second.
void T2_Noodles::decorationsPlaced(const std::vector<Node*>& placed) {
    for (int i = 1; i <= 4; ++i) decorParts[i] = placed[kPartOne + i - 1];
    schedule([this](float) { BaseDecorIdleAnim(); }, 1.0f, kRepeatForever, 15.0f,
             "BaseDecorIdleAnim");
}

// One round of the stack's idle: the first part stretches, the fourth
// squashes and hops, the third settles after it. A round still running is
// left to finish.
void T2_Noodles::BaseDecorIdleAnim() {
    Node* one = decorParts[1];
    Node* three = decorParts[3];
    Node* four = decorParts[4];
    if (!one || !three || !four || four->getNumberOfRunningActions() > 0) return;
    const Vec2 p = four->getPosition();
    one->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.3f, 1, 1.15f),
                                    ScaleTo::create(0.3f, 1)));
    four->runAction(
        Sequence::create(ScaleTo::create(0.3f, 1.1f, 0.8f), JumpTo::create(0.6f, p, 60, 1)));
    four->runAction(
        Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.3f, 0.8f, 1.2f),
                         ScaleTo::create(0.3f, 1.1f, 0.8f), MoveTo::create(0.15f, p - Vec2(0, 10)),
                         Spawn::create(ScaleTo::create(0.3f, 1), MoveTo::create(0.15f, p))));
    three->runAction(Sequence::create(DelayTime::create(0.9f), ScaleTo::create(0.15f, 1.05f, 0.9f),
                                      ScaleTo::create(0.15f, 1)));
}
