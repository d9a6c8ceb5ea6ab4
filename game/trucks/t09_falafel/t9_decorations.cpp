// The spooky scenery of the falafel kitchen: water and waves, a rocking boat,
// drifting petals, candles with flickering flames, the ghost and the corner
// pieces. Nothing here is tapped; the loops run as long as the scene does.
#include <cmath>
#include <string>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/t09_falafel/t9_falafel.h"

using namespace engine;

namespace {

Action* frames(const char* stem, int last) {
    std::vector<SpriteFrame*> list;
    for (int n = 0; n <= last; ++n)
        list.push_back(getSpriteFrame(stem + std::to_string(n) + ".png"));
    return RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(list, 0.1f)));
}

// Forever: wait 1 s, then a 1 s move to the base plus a fresh offset of at
// most r on each axis (it never wanders off).
void drift(Node* n, int r) {
    const Vec2 base = n->getPosition();
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([n, base, r] {
            Random& rnd = Random::get();
            const Vec2 to = base + Vec2(float(rnd.uniformInt(-r, r)), float(rnd.uniformInt(-r, r)));
            n->runAction(MoveTo::create(1.0f, to));
        }),
        DelayTime::create(1.0f))));
}

// Forever: wait 1 s, then a 1 s turn to a whole angle of -2 to 1 degrees.
void rock(Node* n) {
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.0f), CallFunc::create([n] {
                             const int angle = int(Random::get().uniformReal(-2, 2));
                             n->runAction(RotateTo::create(1.0f, float(angle)));
                         }),
                         DelayTime::create(1.0f))));
}

// A flame's flicker: it tilts about all three axes while it breathes.
void flicker(Node* flame, float wait) {
    auto tilt = [](float degrees, float scale) {
        return Spawn::create(RotateTo3D::create(0.6f, Vec3(degrees, degrees, degrees)),
                             ScaleTo::create(0.6f, scale));
    };
    flame->runAction(Sequence::create(
        DelayTime::create(wait),
        Repeat::create(Sequence::create(tilt(10, 0.95f), DelayTime::create(0.1f), tilt(-10, 0.98f),
                                        DelayTime::create(0.1f), tilt(0, 1.0f)),
                       4294967295u)));
}

MSSprite* candle(Node* parent, bool left, const Vec2& at, float scale, int driftBy,
                 float flameWait) {
    MSSprite* c = createTPSprite(parent, left ? "T9_LCandle0.png" : "T9_RCandle0.png", at, 1);
    c->setScale(scale);
    MSSprite* flame = MSSprite::create(left ? "T9_LCandle1.png" : "T9_RCandle1.png");
    const Vec2 flameAnchor = left ? Vec2(0.4f, 0.6f) : Vec2(0.6f, 0.6f);
    flame->setAnchorPoint(flameAnchor);
    flame->setIgnoreAnchorPointForPosition(true);
    c->addChild(flame, 2);
    drift(c, driftBy);
    flicker(flame, flameWait);
    return c;
}

void petal(Node* parent, const std::string& picture, const Vec2& at) {
    drift(createTPSprite(parent, picture, at, 1), 5);
}

std::string leftPetal(int j) { return "T9_LPatels" + std::to_string(j) + ".png"; }

}  // namespace

void T9_Falafel::setupDecorations() {
    Node* p = playArea;
    createTPSprite(p, "T9FF_WaterFrame0.png", Vec2(-7, 250), 1)
        ->runAction(frames("T9FF_WaterFrame", 15));
    const Vec2 left[7] = {Vec2(-94, 170), Vec2(-140, 164), Vec2(61, 303), Vec2(-54, 165),
                          Vec2(44, 351),  Vec2(100, 347),  Vec2(64, 336)};
    for (int j = 0; j < 7; ++j) petal(p, leftPetal(j), left[j]);
    MSSprite* wave = createTPSprite(p, "T9FF_WaveFrame0.png", Vec2(-44, 258), 1);
    wave->setRotation(30);
    wave->runAction(frames("T9FF_WaveFrame", 14));
    MSSprite* boat = createTPSprite(p, "T9_Boat.png", Vec2(-103, 248), 1);
    boat->setAnchorPoint(Vec2(0.55f, 0.33f));
    rock(boat);
    const Vec2 leftCandles[2] = {Vec2(-27, 191), Vec2(-126, 205)};
    const float leftScales[2] = {0.9f, 0.75f};
    for (int k = 0; k < 2; ++k)
        candle(p, true, leftCandles[k], leftScales[k], k == 0 ? 7 : 5, k * 0.5f);
    createTPSprite(p, "T9_LDecorUP.png", Vec2(-90, 363), 1);
    createTPSprite(p, "T9_LDecorWeb.png", Vec2(-66, 63), 1);

    MSSprite* water = createTPSprite(p, "T9FF_WaterFrame0.png", Vec2(1140, 250), 1);
    water->setScale(-1, 1);
    water->runAction(frames("T9FF_WaterFrame", 15));
    petal(p, leftPetal(0), Vec2(1093, 352));
    petal(p, leftPetal(1), Vec2(1034, 347));
    candle(p, false, Vec2(1064, 347), 0.7f, 7, 0.5f);
    petal(p, "T9_RPatels2.png", Vec2(1073, 303));
    auto* ghost = SkeletonAnimation::createWithFile("T9_Ghost.skel", "T9_Ghost.atlas", 1.0f);
    ghost->setPosition(Vec2(1214, 249));
    ghost->setAnimation(1, "animation", true);
    p->addChild(ghost, 1);
    const Vec2 ghostPetals[3] = {Vec2(1186, 166), Vec2(1239, 169), Vec2(1274, 163)};
    for (int j = 0; j < 3; ++j) petal(p, leftPetal(3 + j), ghostPetals[j]);
    candle(p, false, Vec2(1161, 192), 0.7f, 7, 0.5f);
    createTPSprite(p, "T9_RDecorUP.png", Vec2(1146, 363), 1);
    createTPSprite(p, "T9_RDecorWeb.png", Vec2(1020, 63), 1);
}
