// The salmon kitchen's scenery: the background, the counter, lanterns with
// breathing flames on both sides and an eye that blinks now and then.
// Nothing here is tapped; the loops run as long as the scene does.
#include "core/ms_sprite.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/t14_salmonfish/t14_salmon_fish.h"

using namespace engine;

namespace {

struct Flame {
    float x, y;    // in its lantern, positioned ignoring the anchor
    float ax, ay;  // the anchor it breathes about
    float scale;   // its resting scale
    bool mirrored;
};
const Flame kLeftFlames[4] = {{105, 239, 0.55f, 0.4f, 0.7f, true},
                              {140, 264, 0.55f, 0.4f, 0.8f, true},
                              {184, 253, 0.55f, 0.4f, 0.7f, true},
                              {10, 352, 0.55f, 0.4f, 1.0f, true}};
const Flame kRightFlame = {58, 187, 0.4f, 0.3f, 1.0f, false};

// For ever: a tilt one way while it shrinks, a tilt the other way while it
// grows, and back.
void breathe(Node* parent, const Flame& f, float small, float large) {
    MSSprite* flame = MSSprite::create("QorT14_Decoration_Flame.png");
    flame->setIgnoreAnchorPointForPosition(true);
    flame->setAnchorPoint(Vec2(f.ax, f.ay));
    flame->setPosition(Vec2(f.x, f.y));
    flame->setScale(f.scale);
    flame->setFlippedX(f.mirrored);  // kept while the breathing scales it
    parent->addChild(flame, 1);
    auto tilt = [](float degrees, float scale) {
        return Spawn::create(RotateTo3D::create(0.4f, Vec3(degrees, degrees, degrees)),
                             ScaleTo::create(0.4f, scale));
    };
    flame->runAction(RepeatForever::create(
        Sequence::create(tilt(5, small), DelayTime::create(0.1f), tilt(-5, large),
                         DelayTime::create(0.1f), tilt(0, f.scale))));
}

}  // namespace

void QorT14_SalmonFish::setupDecorations() {
    createTPSprite(this, "QorT14_MainBg.png", Vec2(568, 501), 0);
    for (int k = 0; k < 3; ++k)
        createTPSprite(playArea, numbered("QorT14_BasePart", k), Vec2(568, 320), 1 + k);

    MSSprite* left = createTPSprite(playArea, "QorT14_Decoration_Left0.png", Vec2(3, 303), 1);
    for (const Flame& f : kLeftFlames) breathe(left, f, f.scale - 0.1f, f.scale + 0.1f);
    createTPSprite(playArea, "QorT14_Decoration_Left1.png", Vec2(-12, 142), 1);
    createTPSprite(playArea, "QorT14_Decoration_Left2.png", Vec2(-105, 85), 1);
    createTPSprite(playArea, "QorT14_Decoration_Right0.png", Vec2(1114, 193), 1);

    // The eye blinks, then rests for a while drawn once.
    MSSprite* eye = createTPSprite(playArea, "QorT14_EyeBlink0.png", Vec2(1127, 110), 1);
    std::vector<SpriteFrame*> frames;
    for (int n = 0; n <= 3; ++n) frames.push_back(getSpriteFrame(numbered("QorT14_EyeBlink", n)));
    const float rest = float(Random::get().uniformInt(1, 3));
    eye->runAction(RepeatForever::create(Sequence::create(
        Show::create(), Animate::create(Animation::createWithSpriteFrames(frames, 0.1f)),
        Hide::create(), DelayTime::create(rest))));

    MSSprite* right = createTPSprite(playArea, "QorT14_Decoration_Right1.png", Vec2(1141, 449), 1);
    breathe(right, kRightFlame, 0.8f, 0.9f);
    createTPSprite(playArea, "QorT14_Decoration_Right2.png", Vec2(1169, 304), 1);
}
