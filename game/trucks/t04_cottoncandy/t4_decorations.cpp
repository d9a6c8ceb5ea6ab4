// The cotton candy kitchen's background: torches, skeletons, the skull, the
// lamps and the side figures, with their idle animations.
#include <string_view>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"

using namespace engine;

namespace {

// Describes the kitchen's background as one constant table and hands it to the scene through
// decorations(). A row gives a picture, its parent, its place and its depth, and may name an idle
// function that receives the row's node and hangs child sprites or endless actions on it. The idle
// functions keep no state of their own, which is what lets them stand in a constexpr table. The
// dustbin is built apart from the table, in setUpDustbin().
constexpr int kBaseZ = 5;

// Drawn once while an action is being built, so a torch keeps its delay, 0.5 to 1.5 s, for as long
// as the loop runs.
float randomDelay() { return float(Random::get().uniformReal(0.5, 1.5)); }

// A torch's glow pulses and fades on its own rhythm; its flame loops.
template <bool Small, bool Mirrored>
void torch(Node* t) {
    MSSprite* g = createTPSprite(
        t, Small ? "T4_MainBg_FireTourchSmallShadow.png" : "T4_MainBg_FireTourchBigShadow.png",
        Vec2(), 0);
    MSSprite* flame = createTPSprite(t, "T4_BgFireAnim1.png", Vec2(), 1);
    // The flame is anchored at its bottom centre, so the 35 degree tilt of a small torch turns it
    // about its base.
    flame->setAnchorPoint(Vec2(0.5f, 0));
    if (Small) {
        // The anchor is mirrored along with the picture: 1 - 0.28 = 0.72 keeps the glow rooted at
        // the matching spot.
        g->setAnchorPoint(Mirrored ? Vec2(0.72f, 0.16f) : Vec2(0.28f, 0.16f));
        g->setPosition(Mirrored ? Vec2(16, 53) : Vec2(20, 53));
        flame->setRotation(Mirrored ? -35 : 35);
        flame->setPosition(Mirrored ? Vec2(14, 54) : Vec2(22, 56));
        flame->setScale(0.3f);
    } else {
        g->setAnchorPoint(Vec2(0.5f, 0.13f));
        g->setPosition(Vec2(31, 124));
        flame->setPosition(Vec2(31, 116));
        flame->setScale(0.8f);
    }
    g->setFlippedX(Mirrored);
    // With a delay of 1 s the pulse repeats every 1.4 s. The fade below draws a delay of its own,
    // so the two drift against each other.
    g->runAction(RepeatForever::create(Sequence::create(DelayTime::create(randomDelay()),
                                                        ScaleTo::create(0.2f, 0.9f),
                                                        ScaleTo::create(0.2f, 1.0f))));
    fadeLoop(g, 0.2f, 200, 0.2f, 255, randomDelay());
    flame->runAction(RepeatForever::create(framesOnce("T4_BgFireAnim", 1, 16, 0.08f)));
}

// The two skeletons play their animation now and then, each on its own beat.
void firstBeat(Node* s) {
    // The cast is unchecked, so this idle may stand only in a row whose picture is a skeleton. The
    // interval falls between 4 and 6 s.
    playSkeletonEvery(static_cast<SkeletonAnimation*>(s),
                      4 + 2 * float(Random::get().uniformReal(0, 1)));
}
void secondBeat(Node* s) {
    // Between 6 and 8 s, so this skeleton's interval is not shorter than the first one's.
    playSkeletonEvery(static_cast<SkeletonAnimation*>(s),
                      6 + 2 * float(Random::get().uniformReal(0, 1)));
}

void topGlow(Node* glow) {
    glow->runAction(RepeatForever::create(framesOnce("T4_BGTopLight_Effect", 1, 2, 0.2f)));
}

// A hanging lamp of four parts that swings; the mirrored one on the left.
template <bool Mirrored>
void lamp(Node* p1) {
    const float w1 = p1->getContentSize().width;
    // Part 2 hangs from part 1, and parts 3 and 4 hang from part 2, so a swing of an upper part
    // carries the lower ones with it.
    MSSprite* p2 =
        createTPSprite(p1, "T4_BG_SideLampPart2.png", Mirrored ? Vec2(w1 - 5, 5) : Vec2(5, 5), -1);
    p2->setAnchorPoint(Mirrored ? Vec2(0.33f, 0.83f) : Vec2(0.67f, 0.83f));
    const Vec2 c2 = centreOf(p2);
    MSSprite* p3 = createTPSprite(p2, "T4_BG_SideLampPart3.png", c2, 0);
    MSSprite* p4 = createTPSprite(p2, "T4_BG_SideLampPart4.png",
                                  c2 + (Mirrored ? Vec2(40, -30) : Vec2(-40, -30)), -1);
    for (MSSprite* p : {p2, p3, p4}) p->setFlippedX(Mirrored);
    swing(p1, 0.8f, 2);
    swingBoth(p2, 0.4f, 2);
    fadeLoop(p4, 0.3f, 200, 0.3f, 255);
}

// The index in kDecorations, counted from 0, of the light that the top glow is centred on. Adding
// or removing a row above that light shifts it; the static_assert below the table then stops the
// build until this number is changed to match.
constexpr int kTopLight = 10;
constexpr DecorParent kScene = kOnScene;
constexpr DecorParent kPlay = kOnPlayArea;
constexpr const char* kSmallTorch = "T4_MainBg_FireTourchSmall.png";
constexpr const char* kBigTorch = "T4_MainBg_FireTourchBig.png";
constexpr const char* kLamp = "T4_BG_SideLampPart1.png";
constexpr const char* kPumpkin = "T4_BGSide_PumpkinDecor.png";

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"T4_MainBg1.png", kScene, {568, 750}, 0, anchor(0.5f, 1)},
    {"T4_MainBgSideLight.png", kScene, {578, 670}, 0, anchor(0.5f, 1)},
    {"T4_MainBgTable.png", kScene, {568, 460}, 2},
    {"T4_MainBgSkulTop.png", kScene, {574, 536}, 1},
    {kSmallTorch, kScene, {803, 599}, 0, kCentred, Flip::None, torch<true, false>},
    {kSmallTorch, kScene, {348, 599}, 0, kCentred, Flip::Picture, torch<true, true>},
    {kBigTorch, kScene, {1137, 495}, 0, kCentred, Flip::None, torch<false, false>},
    {kBigTorch, kScene, {-1, 495}, 0, kCentred, Flip::Picture, torch<false, true>},
    {"T4_SPMainBgSkeleton.skel", kScene, {459, 456}, 0, kCentred, Flip::None, firstBeat},
    {"T4_SPMainBgSkeleton.skel", kScene, {688, 456}, 0, kCentred, Flip::Scale, secondBeat},
    {"T4_BGTopLight_Effect.png", kScene, {568, 640}, 3},
    {"T4_BGTopLight_Effect1.png", centredOn(kTopLight), {0, 0}, 0, kCentred, Flip::None, topGlow},
    {"T4_SPBGKhopdi.skel", kScene, {575, 467}, 2, kCentred, Flip::None, loopSkeleton},
    {"T4_MainBgKhopdiUpGlass.png", kScene, {575, 488}, 2},
    {"T4_MainBgDarkUp.png", kScene, {568, 320}, 8},
    {"T4_BGBase0.png", kPlay, {568, 320}, 3},
    {"T4_BGBase1.png", kPlay, {568, 192}, 4},
    {"T4_BGBase2.png", kPlay, {568, 189}, 5},
    {kLamp, kPlay, {1286, 854}, kBaseZ, anchor(1, 1), Flip::None, lamp<false>},
    {kLamp, kPlay, {-150, 854}, kBaseZ, anchor(0, 1), Flip::Picture, lamp<true>},
    {kPumpkin, kPlay, {1198, 117}, kBaseZ + 1},
    {kPumpkin, kPlay, {-62, 117}, kBaseZ + 1, kCentred, Flip::Picture},
    {"T4_SPSideSpider.skel", kPlay, {-61, 236}, kBaseZ - 2, kCentred, Flip::None, loopSkeleton},
    {"T4_SPSideCat.skel", kPlay, {1133, 246}, kBaseZ - 2, kCentred, Flip::None, loopSkeleton},
};
// clang-format on
static_assert(std::string_view(kDecorations[kTopLight].picture) == "T4_BGTopLight_Effect.png");

}  // namespace

T4_CottonCandy::T4_CottonCandy() : KitchenScene(4) {}

// The span views the constexpr table, which lives as long as the program, so the caller may keep
// it.
std::span<const DecorRow> T4_CottonCandy::decorations() const { return kDecorations; }

void T4_CottonCandy::setUpDustbin() {
    // The dustbin itself stays off screen: thrown food flies out to the right.
    MSSprite* dustbin = stationSprite(playArea, "T4_Dustbin0.png",
                                      {.at = Vec2(100000, 100000), .z = kBaseZ + 1, .identity = 0});
    layerOn(dustbin, "T4_Dustbin1.png", {.z = 1});
}
