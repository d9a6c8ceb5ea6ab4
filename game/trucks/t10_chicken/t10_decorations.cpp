// The chicken kitchen's scenery: swaying leaves on both sides, a skeleton
// that waves now and then, and the carts with their candles and the pumpkin
// eye. Nothing here is tapped; the loops run as long as the scene does.
#include <string>

#include "core/ms_sprite.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/t10_chicken/t10_chicken.h"

using namespace engine;

namespace {

struct Anchor {
    float x, y;
};
// Leaf number: anchor on the left side, anchor on the right side.
const Anchor kLeftLeaf[17] = {
    {0.58f, 0.9f},  {0.59f, 0.9f},  {0.47f, 0.76f}, {0.68f, 0.3f}, {0.81f, 0.08f}, {0.805f, 0.08f},
    {0.94f, 0.18f}, {0.62f, 0.01f}, {0.61f, 0.0f},  {0.82f, 0.4f}, {0.15f, 0.87f}, {0.63f, 0.57f},
    {0.44f, 0.49f}, {0.7f, 0.645f}, {0.7f, 0.65f},  {0.5f, 0.48f}, {0.52f, 0.2f}};
const Anchor kRightLeaf[17] = {
    {0.42f, 0.89f}, {0.42f, 0.9f},  {0.53f, 0.76f},  {0.32f, 0.3f}, {0.2f, 0.08f},  {0.195f, 0.08f},
    {0.07f, 0.18f}, {0.38f, 0.01f}, {0.38f, 0.005f}, {0.19f, 0.4f}, {0.86f, 0.86f}, {0.37f, 0.57f},
    {0.43f, 0.48f}, {0.3f, 0.645f}, {0.31f, 0.65f},  {0.5f, 0.48f}, {0.48f, 0.205f}};
bool frontLeaf(int n) { return n <= 2 || n == 10 || n == 11 || n == 12 || n == 15; }

// Forever: every 0.3 s a turn over 0.3 s to a whole angle of -7 to 7 degrees.
void sway(Node* leaf) {
    leaf->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.3f), CallFunc::create([leaf] {
                             const int angle = int(unsigned(Random::get().rand()) % 15u) - 7;
                             leaf->runAction(RotateTo::create(0.3f, float(angle)));
                         }))));
}

void leaves(Node* parent, const Vec2& at, const Anchor (&anchors)[17], bool mirrored) {
    for (int n = 0; n < 17; ++n) {
        MSSprite* leaf = MSSprite::create("T10RC_Leaf" + std::to_string(n) + ".png");
        leaf->setIgnoreAnchorPointForPosition(true);
        leaf->setAnchorPoint(Vec2(anchors[n].x, anchors[n].y));
        leaf->setPosition(at);
        if (mirrored) leaf->setScaleX(-1);
        parent->addChild(leaf, 1);
        if (frontLeaf(n)) leaf->setLocalZOrder(2);
        sway(leaf);
    }
}

// Every 3 or 4 s (drawn once) the skeleton plays its second animation once,
// then goes back to its idle loop.
void skeleton(Node* parent, const Vec2& at, bool mirrored) {
    auto* s = SkeletonAnimation::createWithFile("Skeleton Left.skel", "Skeleton Left.atlas", 1.0f);
    s->setPosition(at);
    if (mirrored) s->setScaleX(-1);
    parent->addChild(s, 1);
    s->setAnimation(0, "animation1", true);
    const float wait = float(Random::get().uniformInt(3, 4));
    s->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(wait), CallFunc::create([s] {
                                                   s->setAnimation(0, "animation2", false);
                                                   s->addAnimation(0, "animation1", true, 0);
                                               }))));
}

// Two fades between opacities drawn once, for ever.
void flicker(Node* n) {
    Random& rnd = Random::get();
    const int low = rnd.uniformInt(70, 80);
    const float down = float(rnd.uniformReal(0.2, 0.3));
    const int high = rnd.uniformInt(200, 220);
    const float up = float(rnd.uniformReal(0.2, 0.3));
    n->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(down, low), FadeTo::create(up, high))));
}

// A flame that tilts about all three axes while it breathes.
void wobble(Node* flame) {
    auto tilt = [](float degrees, float scale) {
        return Spawn::create(RotateTo3D::create(0.6f, Vec3(degrees, degrees, degrees)),
                             ScaleTo::create(0.6f, scale));
    };
    flame->runAction(Sequence::create(
        DelayTime::create(1.5f),
        Repeat::create(Sequence::create(tilt(5, 0.94f), DelayTime::create(0.1f), tilt(-5, 0.97f),
                                        DelayTime::create(0.1f), tilt(0, 1.0f)),
                       4294967295u)));
}

void cart(Node* parent, bool left) {
    MSSprite* c = createTPSprite(parent, left ? "T10RC_DecorLCart.png" : "T10RC_DecorRCart.png",
                                 left ? Vec2(-36, 336) : Vec2(1185, 300), 1);
    const std::string candles = left ? "T10RC_DecorLCandle" : "T10RC_DecorRCandle";
    for (int n = 1; n <= 3; ++n) {
        MSSprite* candle = MSSprite::create(candles + std::to_string(n) + ".png");
        candle->setIgnoreAnchorPointForPosition(true);
        candle->setPosition(left ? Vec2(5, 77) : Vec2(-79, 68));
        c->addChild(candle, 0);
        if (n == 1) flicker(candle);
        if (n == 3) {
            candle->setAnchorPoint(left ? Vec2(0.26f, 0.42f) : Vec2(0.78f, 0.41f));
            wobble(candle);
        }
    }
    if (left) flicker(createTPSprite(c, "T10RC_DecorLPimkinEye.png", Vec2(108, 131), 1));
}

}  // namespace

void T10_Chicken::setupDecorations() {
    leaves(playArea, Vec2(-139, 379), kLeftLeaf, false);
    skeleton(playArea, Vec2(38, 358), false);
    cart(playArea, true);
    leaves(playArea, Vec2(1064, 379), kRightLeaf, true);
    skeleton(playArea, Vec2(1097, 358), true);
    cart(playArea, false);
}
