/*
 * Attaches timed looks to scenery, food and machines, mostly by building an action sequence and
 * running it on the node itself. Endless looks repeat until the node's actions are stopped, and
 * those a kitchen must end early carry a tag or return their action. Some random values are drawn
 * once while the look is built, others inside a callback on each round. The cooking looks scale
 * their times by the cook time t, so pan and food stay in step when both start together. The
 * bubble frames must be cached before a splash can show.
 */
#include "trucks/framework/looks.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/truck_layer.h"

using namespace engine;

Animation* frameAnimation(const char* stem, int from, int to, float delay) {
    std::vector<SpriteFrame*> frames;
    // Both ends are included, so 1 to 15 gives 15 frames; from above to gives an empty animation.
    for (int n = from; n <= to; ++n) frames.push_back(getSpriteFrame(numbered(stem, n)));
    return Animation::createWithSpriteFrames(frames, delay);
}

ActionInterval* framesOnce(const char* stem, int from, int to, float delay) {
    return Animate::create(frameAnimation(stem, from, to, delay));
}

void blinkLoop(Node* n, const char* stem, int from, int to, float delay, float rest) {
    n->runAction(
        RepeatForever::create(Sequence::create(Show::create(), framesOnce(stem, from, to, delay),
                                               Hide::create(), DelayTime::create(rest))));
}

ActionInterval* hopInPlace(float height, float time) {
    return JumpBy::create(time, Vec2::ZERO, height, 1);
}

SkeletonAnimation* skeletonOn(Node* parent, const std::string& name, const Vec2& at, int z,
                              float rotation) {
    auto* s = SkeletonAnimation::createWithFile(name + ".skel", name + ".atlas", 1.0f);
    s->setPosition(at);
    if (rotation != 0) s->setRotation(rotation);
    parent->addChild(s, z);
    return s;
}

void loopSkeleton(Node* skeleton) {
    // A node that is not a skeleton, or a null one, fails the cast and is left as it is.
    if (auto* s = dynamic_cast<SkeletonAnimation*>(skeleton)) s->setAnimation(0, "animation", true);
}

void loopSkeletonAfter(SkeletonAnimation* s, float delay, int track) {
    // The callback is an action of s itself, so the pointer it holds is used while s is running
    // its actions.
    s->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([s, track] {
                                      s->setAnimation(track, "animation", true);
                                  })));
}

void playSkeletonEvery(SkeletonAnimation* s, float seconds) {
    s->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(seconds),
                         CallFunc::create([s] { s->setAnimation(0, "animation", false); }))));
}

void alternateSkeleton(SkeletonAnimation* s, float seconds, const char* idle, const char* once) {
    s->setAnimation(0, idle, true);
    s->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(seconds), CallFunc::create([s, idle, once] {
                             s->setAnimation(0, once, false);
                             // This queues behind the single play instead of replacing it, so the
                             // idle resumes when that play ends. Keep seconds longer than the
                             // single play, or the next round cuts it short.
                             s->addAnimation(0, idle, true, 0);
                         }))));
}

void fadeAfter(Node* n, float delay, float duration, int opacity) {
    FiniteTimeAction* fade = opacity == 255 ? FadeIn::create(duration)
                             : opacity == 0 ? FadeOut::create(duration)
                                            : FadeTo::create(duration, float(opacity));
    n->runAction(Sequence::create(DelayTime::create(delay), fade));
}

void fadeLoop(Node* n, float down, int low, float up, int high, float wait) {
    std::vector<FiniteTimeAction*> steps;
    if (wait > 0) steps.push_back(DelayTime::create(wait));
    steps.push_back(FadeTo::create(down, float(low)));
    steps.push_back(FadeTo::create(up, float(high)));
    n->runAction(RepeatForever::create(Sequence::create(steps)));
}

void drawnGlow(Node* n, int high, int low, double shortest, double longest) {
    Random& rnd = Random::get();
    const float up = float(rnd.uniformReal(shortest, longest));
    const float down = float(rnd.uniformReal(shortest, longest));
    n->stopAllActions();
    n->setVisible(true);
    // The arguments are crossed on purpose: fadeLoop runs its first pair first, so passing up and
    // high there makes the glow rise before it falls.
    fadeLoop(n, up, high, down, low);
}

void drawnFlicker(Node* n, const FlickerRange& r) {
    Random& rnd = Random::get();
    // The draws go low, down, high, up. Reordering them would hand different values to the same
    // random sequence.
    const int low = rnd.uniformInt(r.lowFrom, r.lowTo);
    const float down = float(rnd.uniformReal(r.shortest, r.longest));
    const int high = rnd.uniformInt(r.highFrom, r.highTo);
    const float up = float(rnd.uniformReal(r.shortest, r.longest));
    fadeLoop(n, down, low, up, high);
}

void randomFadeLoop(Node* n, int low, int high, float every, bool fadeFirst) {
    // The target is drawn inside the callback so that each round gets a new one; drawn outside,
    // the node would fade to one value and stay there. The callback itself takes no time, so the
    // wait of the same length is what lets a fade finish before the next begins.
    CallFunc* fade = CallFunc::create([n, low, high, every] {
        const int to = Random::get().uniformInt(low, high);
        n->runAction(FadeTo::create(every, static_cast<unsigned char>(to)));
    });
    DelayTime* wait = DelayTime::create(every);
    n->runAction(RepeatForever::create(fadeFirst ? Sequence::create(fade, wait)
                                                 : Sequence::create(wait, fade)));
}

namespace {

// One breath lasts 3 * time + 0.2 s, so a time of 0.5 gives 1.7 s. There is no pause after the
// last move, so a repeat goes straight from level into the next tilt.
ActionInterval* breath(const Breath& b) {
    auto tilt = [&b](float degrees, float scale) {
        return Spawn::create(RotateTo3D::create(b.time, Vec3(degrees, degrees, degrees)),
                             ScaleTo::create(b.time, scale));
    };
    return Sequence::create(tilt(b.degrees, b.small), DelayTime::create(0.1f),
                            tilt(-b.degrees, b.large), DelayTime::create(0.1f), tilt(0, b.rest));
}

}  // namespace

void breathe(Node* flame, const Breath& b) { flame->runAction(RepeatForever::create(breath(b))); }

void breatheAfter(Node* flame, const Breath& b, float wait) {
    flame->runAction(
        Sequence::create(DelayTime::create(wait), Repeat::create(breath(b), 4294967295u)));
}

void swing(Node* n, float time, float degrees) {
    // The turns go to absolute angles, so rounds cannot add up to a drift, but a node that had a
    // rotation of its own ends each round at 0.
    n->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(time, -degrees), RotateTo::create(time, 0))));
}

void swingBoth(Node* n, float time, float degrees) {
    n->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(time, -degrees), RotateTo::create(time, 0),
                         RotateTo::create(time, degrees), RotateTo::create(time, 0))));
}

Action* throb(Node* n, float time, Vec2 to) {
    Action* a = RepeatForever::create(
        Sequence::create(ScaleTo::create(time, to.x, to.y), ScaleTo::create(time, 1.0f)));
    n->runAction(a);
    return a;
}

void lookAround(Node* eye, float wait, float first) { lookAround(eye, {wait, wait, wait}, first); }

void lookAround(Node* eye, const std::array<float, 3>& waits, float first) {
    // The three nudges add up to (0, 0), so the eye is back where it began after each round. The
    // first wait lies inside the loop and so comes again every round, straight after the last of
    // the three.
    eye->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(first), MoveBy::create(0.2f, Vec2(3, 3)), DelayTime::create(waits[0]),
        MoveBy::create(0.2f, Vec2(0, -3)), DelayTime::create(waits[1]),
        MoveBy::create(0.2f, Vec2(-3, 0)), DelayTime::create(waits[2]))));
}

ProgressTimer* barFill(Node* parent, const std::string& picture, const Vec2& midpoint, int z,
                       float percent, const Vec2& rate) {
    auto* bar = ProgressTimer::create(MSSprite::create(picture));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(rate);
    bar->setPercentage(percent);
    parent->addChild(bar, z);
    return bar;
}

void wobble(Node* food, float base, float amplitude, bool turn, float over) {
    // Read once at the start, so later turns come back to this angle and not to wherever the food
    // happens to be.
    const float rotation = food->getRotation();
    Action* a = RepeatForever::create(
        Sequence::create(CallFunc::create([food, base, amplitude, turn, rotation, over] {
                             const double u = Random::get().uniformReal(0, 1);
                             // u from 0 to 1 maps to base + amplitude down to base - amplitude:
                             // with base 1, amplitude 0.05 and u 0.25 the scale goes to 1.025.
                             const float to = base + float(amplitude - 2 * amplitude * u);
                             if (turn)
                                 food->runAction(Spawn::create(ScaleTo::create(over, to),
                                                               RotateTo::create(over, rotation)));
                             else
                                 food->runAction(ScaleTo::create(over, to));
                         }),
                         DelayTime::create(0.1f)));
    // The tag covers the loop, not the short scale actions it starts, so stopping by tag lets the
    // last of those run out.
    a->setTag(kEndlessLook);
    food->runAction(a);
}

void panToss(Node* pan, float t) {
    // Scale and position are read now and restored at the end, so call this while the pan is at
    // rest. For t = 10 the toss starts at 8 s, peaks at 8.5 s and lands at 9 s.
    const float s = pan->getScale();
    const Vec2 home = pan->getPosition();
    pan->runAction(Sequence::create(
        DelayTime::create(0.8f * t),
        Spawn::create(RotateTo::create(0.05f * t, -6), ScaleTo::create(0.05f * t, s, s + 0.2f),
                      MoveTo::create(0.05f * t, home + Vec2(20, 35))),
        Spawn::create(RotateTo::create(0.05f * t, 0), ScaleTo::create(0.05f * t, s),
                      MoveTo::create(0.05f * t, home))));
}

void foodFlip(Node* food, float t, const Vec2& rest, const Vec2& high,
              std::function<void()> again) {
    food->runAction(Sequence::create(
        DelayTime::create(0.8f * t),
        CallFunc::create([food] { food->stopActionByTag(kEndlessLook); }),
        Spawn::create(RotateBy::create(0.05f * t, 90), MoveTo::create(0.05f * t, high)),
        Spawn::create(RotateBy::create(0.05f * t, 270), MoveTo::create(0.05f * t, rest)),
        CallFunc::create(std::move(again))));
}

void cacheBubbleSplash(TruckLayer* kitchen, float delay) {
    kitchen->addNamedAnimation(kBubbleSplash, numberedNames("CmnFryBubble", 1, 15), delay);
}

void bubbleSplash(Node* parent, const Vec2& at, const Color3B& tint, float smallest, float largest,
                  int z) {
    Animation* splash = AnimationCache::getInstance()->getAnimation(kBubbleSplash);
    // Without the cached frames there is nothing to play and no bubble is made.
    if (!parent || !splash) return;
    MSSprite* bubble = MSSprite::create("CmnFryBubble1.png");
    bubble->setPosition(at);
    bubble->setColor(tint);
    bubble->setScale(float(Random::get().uniformReal(smallest, largest)));
    parent->addChild(bubble, z);
    // The splash removes its own sprite when the frames end, so callers keep no pointer to it.
    bubble->runAction(Sequence::create(Animate::create(splash), RemoveSelf::create()));
}

void fryingBubbles(Node* pan, float t, const BubbleArea& area, const Color3B& tint) {
    // A t of 5 gives 50 bubbles, and a t under 0.1 gives none. The count does not depend on the
    // gap drawn below: at 0.2 s apart those 50 take 10 s, longer than the cook itself, which is
    // why the action is tagged for stopping.
    const int count = int(t / 0.1f);
    if (count <= 0) return;
    const float every = float(Random::get().uniformReal(0.1, 0.3));
    Action* bubbles = Sequence::create(
        DelayTime::create(0.1f * t),
        Repeat::create(
            Sequence::create(DelayTime::create(every), CallFunc::create([pan, area, tint] {
                                 Random& rnd = Random::get();
                                 const int x = rnd.uniformInt(area.x0, area.x1);
                                 const int y = rnd.uniformInt(area.y0, area.y1);
                                 bubbleSplash(pan, Vec2(float(x), float(y)), tint, 0.6f, 0.8f, 1);
                             })),
            count));
    bubbles->setTag(kFryingBubbles);
    pan->runAction(bubbles);
}

void pourStream(Node* jug, int streamTag, float t) {
    forChildren(jug, streamTag, [t](Node* stream) {
        stream->stopAllActions();
        stream->setVisible(true);
        // The parts add up to 0.05 + 0.35 + 0.6 = 1, so the stream is gone exactly at t. Scaling y
        // alone to 0 keeps its width while it shrinks.
        stream->runAction(Sequence::create(ScaleTo::create(0.05f * t, 1.0f),
                                           DelayTime::create(0.35f * t),
                                           ScaleTo::create(0.6f * t, 1.0f, 0.0f)));
    });
}
