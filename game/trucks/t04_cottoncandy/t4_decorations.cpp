// The cotton candy kitchen's background: torches, skeletons, the skull, the
// lamps and the side figures, with their idle animations.
#include <string>
#include <vector>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"

using namespace engine;

namespace {

constexpr int kBaseZ = 5;

Animation* framesOf(const std::string& stem, int from, int to, float delay) {
    std::vector<SpriteFrame*> frames;
    for (int n = from; n <= to; ++n)
        frames.push_back(getSpriteFrame(stem + std::to_string(n) + ".png"));
    return Animation::createWithSpriteFrames(frames, delay);
}

float randomDelay() { return float(Random::get().uniformReal(0.5, 1.5)); }

// A torch's glow pulses and fades on its own rhythm; its flame loops.
void torch(Node* parent, const char* picture, const char* glow, const Vec2& at, bool mirrored,
           bool small) {
    MSSprite* t = createTPSprite(parent, picture, at, 0);
    t->setFlippedX(mirrored);
    MSSprite* g = createTPSprite(t, glow, Vec2(), 0);
    MSSprite* flame = createTPSprite(t, "T4_BgFireAnim1.png", Vec2(), 1);
    flame->setAnchorPoint(Vec2(0.5f, 0));
    if (small) {
        g->setAnchorPoint(mirrored ? Vec2(0.72f, 0.16f) : Vec2(0.28f, 0.16f));
        g->setPosition(mirrored ? Vec2(16, 53) : Vec2(20, 53));
        flame->setRotation(mirrored ? -35 : 35);
        flame->setPosition(mirrored ? Vec2(14, 54) : Vec2(22, 56));
        flame->setScale(0.3f);
    } else {
        g->setAnchorPoint(Vec2(0.5f, 0.13f));
        g->setPosition(Vec2(31, 124));
        flame->setPosition(Vec2(31, 116));
        flame->setScale(0.8f);
    }
    g->setFlippedX(mirrored);
    g->runAction(RepeatForever::create(Sequence::create(DelayTime::create(randomDelay()),
                                                        ScaleTo::create(0.2f, 0.9f),
                                                        ScaleTo::create(0.2f, 1.0f))));
    g->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(randomDelay()), FadeTo::create(0.2f, 200), FadeTo::create(0.2f, 255))));
    flame->runAction(
        RepeatForever::create(Animate::create(framesOf("T4_BgFireAnim", 1, 16, 0.08f))));
}

SkeletonAnimation* skeleton(Node* parent, const char* stem, const Vec2& at, int z, bool loop) {
    auto* s = SkeletonAnimation::createWithFile(std::string(stem) + ".skel",
                                                std::string(stem) + ".atlas", 1.0f);
    s->setPosition(at);
    parent->addChild(s, z);
    if (loop) s->setAnimation(0, "animation", true);
    return s;
}

// A hanging lamp of four parts that swings; the mirrored one on the left.
void lamp(Node* parent, const Vec2& at, bool mirrored) {
    MSSprite* p1 = createTPSprite(parent, "T4_BG_SideLampPart1.png", at, kBaseZ);
    p1->setAnchorPoint(mirrored ? Vec2(0, 1) : Vec2(1, 1));
    const float w1 = p1->getContentSize().width;
    MSSprite* p2 =
        createTPSprite(p1, "T4_BG_SideLampPart2.png", mirrored ? Vec2(w1 - 5, 5) : Vec2(5, 5), -1);
    p2->setAnchorPoint(mirrored ? Vec2(0.33f, 0.83f) : Vec2(0.67f, 0.83f));
    const Vec2 c2 = centreOf(p2);
    createTPSprite(p2, "T4_BG_SideLampPart3.png", c2, 0);
    MSSprite* p4 = createTPSprite(p2, "T4_BG_SideLampPart4.png",
                                  c2 + (mirrored ? Vec2(40, -30) : Vec2(-40, -30)), -1);
    for (MSSprite* p : {p1, p2, p4}) p->setFlippedX(mirrored);
    p1->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.8f, -2), RotateTo::create(0.8f, 0))));
    p2->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.4f, -2), RotateTo::create(0.4f, 0),
                         RotateTo::create(0.4f, 2), RotateTo::create(0.4f, 0))));
    p4->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(0.3f, 200), FadeTo::create(0.3f, 255))));
}

}  // namespace

void T4_CottonCandy::setupDecorations() {
    createTPSprite(this, "T4_MainBg1.png", Vec2(568, 750), 0)->setAnchorPoint(Vec2(0.5f, 1));
    createTPSprite(this, "T4_MainBgSideLight.png", Vec2(578, 670), 0)
        ->setAnchorPoint(Vec2(0.5f, 1));
    createTPSprite(this, "T4_MainBgTable.png", Vec2(568, 460), 2);
    createTPSprite(this, "T4_MainBgSkulTop.png", Vec2(574, 536), 1);
    torch(this, "T4_MainBg_FireTourchSmall.png", "T4_MainBg_FireTourchSmallShadow.png",
          Vec2(803, 599), false, true);
    torch(this, "T4_MainBg_FireTourchSmall.png", "T4_MainBg_FireTourchSmallShadow.png",
          Vec2(348, 599), true, true);
    torch(this, "T4_MainBg_FireTourchBig.png", "T4_MainBg_FireTourchBigShadow.png", Vec2(1137, 495),
          false, false);
    torch(this, "T4_MainBg_FireTourchBig.png", "T4_MainBg_FireTourchBigShadow.png", Vec2(-1, 495),
          true, false);
    // The two skeletons play their animation now and then, each on its own beat.
    const float beats[2] = {4 + 2 * float(Random::get().uniformReal(0, 1)),
                            6 + 2 * float(Random::get().uniformReal(0, 1))};
    const Vec2 skeletonAt[2] = {Vec2(459, 456), Vec2(688, 456)};
    for (int k = 0; k < 2; ++k) {
        SkeletonAnimation* s = skeleton(this, "T4_SPMainBgSkeleton", skeletonAt[k], 0, false);
        if (k == 1) s->setScaleX(-1);
        s->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(beats[k]),
                             CallFunc::create([s] { s->setAnimation(0, "animation", false); }))));
    }
    MSSprite* topLight = createTPSprite(this, "T4_BGTopLight_Effect.png", Vec2(568, 640), 3);
    MSSprite* glow = createTPSprite(topLight, "T4_BGTopLight_Effect1.png", centreOf(topLight), 0);
    glow->runAction(
        RepeatForever::create(Animate::create(framesOf("T4_BGTopLight_Effect", 1, 2, 0.2f))));
    skeleton(this, "T4_SPBGKhopdi", Vec2(575, 467), 2, true);
    createTPSprite(this, "T4_MainBgKhopdiUpGlass.png", Vec2(575, 488), 2);
    createTPSprite(this, "T4_MainBgDarkUp.png", Vec2(568, 320), 8);

    createTPSprite(playArea, "T4_BGBase0.png", Vec2(568, 320), 3);
    createTPSprite(playArea, "T4_BGBase1.png", Vec2(568, 192), 4);
    createTPSprite(playArea, "T4_BGBase2.png", Vec2(568, 189), 5);
    lamp(playArea, Vec2(1286, 854), false);
    lamp(playArea, Vec2(-150, 854), true);
    createTPSprite(playArea, "T4_BGSide_PumpkinDecor.png", Vec2(1198, 117), kBaseZ + 1);
    createTPSprite(playArea, "T4_BGSide_PumpkinDecor.png", Vec2(-62, 117), kBaseZ + 1)
        ->setFlippedX(true);
    skeleton(playArea, "T4_SPSideSpider", Vec2(-61, 236), kBaseZ - 2, true);
    skeleton(playArea, "T4_SPSideCat", Vec2(1133, 246), kBaseZ - 2, true);
    // The dustbin itself stays off screen: thrown food flies out to the right.
    MSSprite* dustbin =
        stationSprite(playArea, "T4_Dustbin0.png", Vec2(100000, 100000), kBaseZ + 1, 0, 0);
    layerOn(dustbin, "T4_Dustbin1.png", 1);
}
