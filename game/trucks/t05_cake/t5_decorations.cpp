// The haunted scenery of the cake kitchen: swaying webs with their spiders,
// two trees (one with a face that looks around), a skull with a candle, a
// waving cloth and a ghost whose glows twinkle. Nothing here is tapped; the
// loops run as long as the scene does, their random lengths drawn once.
#include <string>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/t05_cake/t5_cake.h"

using namespace engine;

namespace {

float between(double lo, double hi) { return float(Random::get().uniformReal(lo, hi)); }

std::string part(const char* stem, int n) { return stem + std::to_string(n) + ".png"; }

// A web swings from its top; its thread swings the other way, with a spider.
void web(Node* parent, const Vec2& at, float scale, const Vec2& spiderAt, float spiderScale,
         float spiderTurn) {
    MSSprite* w = createTPSprite(parent, "T5_DecoSWeb0.png", at, 1);
    w->setAnchorPoint(Vec2(0.5f, 1));
    w->setScale(scale);
    w->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.8f, -2), RotateTo::create(0.8f, 0))));
    MSSprite* thread = createTPSprite(w, "T5_DecoSWeb1.png", Vec2(), -1);
    thread->setIgnoreAnchorPointForPosition(true);
    thread->setAnchorPoint(Vec2(0.5f, 0.18f));
    thread->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.4f, -2), RotateTo::create(0.4f, 0),
                         RotateTo::create(0.4f, 2), RotateTo::create(0.4f, 0))));
    loopingSkeleton(thread, "Spider", spiderAt, spiderScale, 1)->setRotation(spiderTurn);
}

// Eyes that look around: a nudge, a wait, back down, a wait, back left.
void lookAround(Node* eye, const Vec2& anchor, float wait) {
    eye->setAnchorPoint(anchor);
    eye->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.2f, Vec2(3, 3)), DelayTime::create(wait),
                         MoveBy::create(0.2f, Vec2(0, -3)), DelayTime::create(wait),
                         MoveBy::create(0.2f, Vec2(-3, 0)), DelayTime::create(wait))));
}

// A face of numbered parts on a base, two of which look around.
void face(Node* base, const char* stem, int last, int eyeA, const Vec2& anchorA, int eyeB,
          const Vec2& anchorB) {
    const float wait = Random::get().uniformInt(0, 1) ? 3.0f : 2.0f;
    for (int n = 1; n <= last; ++n) {
        MSSprite* p = createTPSprite(base, part(stem, n), Vec2(), 1);
        p->setIgnoreAnchorPointForPosition(true);
        if (n == eyeA) lookAround(p, anchorA, wait);
        if (n == eyeB) lookAround(p, anchorB, wait);
    }
}

// The candle flame breathes in seven steps of one length between two waits.
void flicker(Node* flame) {
    const float n = between(0.1, 0.2);
    const Vec2 steps[7] = {{1.01f, 1.1f}, {1, 1.02f}, {1.05f, 0.95f}, {1.01f, 1.05f},
                           {0.98f, 1.1f}, {1, 1},     {1.01f, 1.03f}};
    std::vector<FiniteTimeAction*> loop{DelayTime::create(between(0.05, 0.2))};
    for (const Vec2& s : steps) loop.push_back(ScaleTo::create(n, s.x, s.y));
    loop.push_back(DelayTime::create(between(0.05, 0.2)));
    flame->runAction(RepeatForever::create(Sequence::create(loop)));
}

const Vec2 kGhostGlows[] = {{125, 415}, {124, 329}, {130, 276}, {139, 310}, {156, 321}, {158, 368},
                            {191, 376}, {190, 286}, {201, 312}, {217, 355}, {235, 353}, {210, 295},
                            {215, 256}, {248, 283}, {284, 325}, {269, 395}, {336, 348}};

}  // namespace

void T5_Cake::setupDecorations() {
    Node* p = playArea;
    web(p, Vec2(1035, 777), 0.64f, Vec2(54, 43), 0.6f, 100);
    web(p, Vec2(1084, 738), 1, Vec2(43, 41), 0.7f, 253);

    Node* tree = loopingSkeleton(p, "Tree3", Vec2(1126, 248), 1, 2);
    tree->setScaleX(-1);
    MSSprite* treeFace = createTPSprite(tree, "T5_TreeFace0.png", Vec2(-110, 232), 0);
    face(treeFace, "T5_TreeFace", 8, 2, Vec2(0.7f, 0.6f), 6, Vec2(0.33f, 0.6f));

    MSSprite* skull = createTPSprite(p, "T5_DecoSkull0.png", Vec2(1220, 268), 2);
    face(skull, "T5_DecoSkull", 6, 3, Vec2(0.3f, 0.6f), 4, Vec2(0.6f, 0.55f));
    MSSprite* candle = createTPSprite(skull, "T5_DecoCandle0.png", Vec2(68, 199), 1);
    MSSprite* wax = createTPSprite(candle, "T5_DecoCandle1.png", Vec2(), 1);
    wax->setIgnoreAnchorPointForPosition(true);
    MSSprite* flame = createTPSprite(candle, "T5_DecoCandle2.png", Vec2(), 1);
    flame->setIgnoreAnchorPointForPosition(true);
    flame->setAnchorPoint(Vec2(0.55f, 0.55f));
    flicker(flame);

    MSSprite* cloth = createTPSprite(p, "T5_DCloth0.png", Vec2(50, 655), 2);
    std::vector<SpriteFrame*> frames;
    for (int n = 0; n <= 15; ++n) frames.push_back(getSpriteFrame(part("T5_DCloth", n)));
    cloth->runAction(
        RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.2f))));

    loopingSkeleton(p, "Tree3", Vec2(15, 253), 1, 2);
    createTPSprite(p, "T5_BooLeaf0.png", Vec2(45, 301), 2);
    MSSprite* ghost = createTPSprite(p, "T5_Boo.png", Vec2(-86, 339), 2);
    createTPSprite(p, "T5_BooLeaf1.png", Vec2(-8, 174), 2);
    for (const Vec2& at : kGhostGlows) {
        MSSprite* glow = createTPSprite(ghost, "T5_BooGlow.png", at, 1);
        glow->runAction(RepeatForever::create(Sequence::create(
            FadeOut::create(between(0.2, 0.3)), DelayTime::create(between(0.1, 0.2)),
            FadeIn::create(between(0.2, 0.3)), DelayTime::create(between(0.5, 0.8)))));
    }
}
