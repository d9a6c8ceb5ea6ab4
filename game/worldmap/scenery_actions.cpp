/*
 * Turns short descriptions into placed nodes and looping actions for the map scenery. The node
 * builders create a picture, skeleton or particle system, place it and return it, or return null
 * when creation fails. The action builders return steps that forever chains into one endless
 * sequence on a node. Random values are drawn while the steps are built, so every later round
 * repeats the same timing. Larger pieces such as hoppingStack and ghost are put together from
 * these same helpers.
 */
#include "worldmap/scenery_actions.h"

#include <cstdio>

#include "core/ms_sprite.h"
#include "core/style.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/skeleton.h"

namespace mapart {

namespace {

// The pattern is used as a printf format, so it must hold exactly one int conversion such as %d.
std::string numbered(const std::string& pattern, int n) {
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern.c_str(), n);
    return buf;
}

void place(engine::Node* node, engine::Node* parent, const Placing& p) {
    if (p.corner) node->setIgnoreAnchorPointForPosition(true);
    // Only x is tested, so a negative x keeps the node's own anchor whatever y holds.
    if (p.anchor.x >= 0) node->setAnchorPoint(p.anchor);
    if (p.scale != 1) node->setScale(p.scale);
    if (p.flipX) node->setFlippedX(true);
    node->setPosition(p.pos);
    parent->addChild(node, p.z);
}

engine::Sequence* sequence(const std::vector<engine::FiniteTimeAction*>& steps) {
    return engine::Sequence::create(steps);
}

}  // namespace

float draw(float lo, float hi) {
    return static_cast<float>(engine::Random::get().uniformReal(lo, hi));
}

MSSprite* picture(engine::Node* parent, const std::string& name, const Placing& placing) {
    MSSprite* s = MSSprite::create(name);
    // Without a parent the picture is still returned, but the placing is not applied to it.
    if (s && parent) place(s, parent, placing);
    return s;
}

// Sits at the parent's lower-left corner, so layers drawn on the same canvas as the base line up
// with it. Since the anchor is ignored for the position, it only sets the pivot that a later
// rotation or scale turns around.
MSSprite* overlay(engine::Node* parent, const std::string& name, int z, engine::Vec2 anchor) {
    Placing p;
    p.pos = {0, 0};
    p.z = z;
    p.corner = true;
    p.anchor = anchor;
    return picture(parent, name, p);
}

engine::Node* skeleton(engine::Node* parent, const std::string& skel, const std::string& atlas,
                       const std::string& animation, engine::Vec2 pos, int z, float scale) {
    auto* s = engine::SkeletonAnimation::createWithFile(skel, atlas, 1);
    if (!s) return nullptr;
    s->setAnimation(1, animation, true);
    s->setPosition(pos);
    if (scale != 1) s->setScale(scale);
    parent->addChild(s, z);
    return s;
}

engine::Node* particles(engine::Node* parent, const std::string& plist, engine::Vec2 pos, int z) {
    auto* p = engine::ParticleSystem::create(plist);
    if (!p) return nullptr;
    p->setPosition(pos);
    parent->addChild(p, z);
    return p;
}

void forever(engine::Node* node, const std::vector<engine::FiniteTimeAction*>& steps) {
    // A null node is skipped, so the result of picture or overlay can be passed on unchecked.
    if (node) node->runAction(engine::RepeatForever::create(sequence(steps)));
}

engine::FiniteTimeAction* wait(float seconds) { return engine::DelayTime::create(seconds); }

engine::FiniteTimeAction* together(const std::vector<engine::FiniteTimeAction*>& parts) {
    return engine::Spawn::create(parts);
}

engine::FiniteTimeAction* repeat(const std::vector<engine::FiniteTimeAction*>& steps,
                                 unsigned times) {
    return engine::Repeat::create(sequence(steps), times);
}

engine::FiniteTimeAction* frameList(const std::vector<std::string>& names, float frameSeconds) {
    auto* animation = engine::Animation::create();
    for (const auto& name : names) animation->addSpriteFrameWithFile(name);
    animation->setDelayPerUnit(frameSeconds);
    return engine::Animate::create(animation);
}

engine::FiniteTimeAction* frames(const std::string& pattern, int first, int last,
                                 float frameSeconds) {
    std::vector<std::string> names;
    // Both ends are included: 1 to 3 at 0.1 s gives three frames and 0.3 s. If first is above
    // last, the list is empty.
    for (int n = first; n <= last; ++n) names.push_back(numbered(pattern, n));
    return frameList(names, frameSeconds);
}

engine::FiniteTimeAction* flicker(float low, float fadeSeconds, float hold) {
    return sequence({engine::FadeTo::create(fadeSeconds, low), wait(hold),
                     engine::FadeTo::create(fadeSeconds, 255)});
}

// Takes four steps, 1.2 s at the default 0.3 s. The moves by h and -h cancel out, so repeating it
// does not shift the node. The scales are absolute, so a node with another scale of its own ends
// at 1.
engine::FiniteTimeAction* jump(float h, float stepSeconds) {
    using engine::MoveBy;
    using engine::ScaleTo;
    return sequence({ScaleTo::create(stepSeconds, 1.15f, 0.7f),
                     together({ScaleTo::create(stepSeconds, 0.85f, 1.31f),
                               MoveBy::create(stepSeconds, engine::Vec2(0, h))}),
                     together({ScaleTo::create(stepSeconds, 1.1f, 0.85f),
                               MoveBy::create(stepSeconds, engine::Vec2(0, -h))}),
                     ScaleTo::create(stepSeconds, 1.0f, 1.0f)});
}

void sway(engine::Node* node, float dLo, float dHi, float aLo, float aHi) {
    // Drawn into locals one by one because C++ does not fix the order in which call arguments are
    // evaluated; written inline, the draws could swap between compilers.
    const float d1 = draw(dLo, dHi);
    const float a1 = draw(aLo, aHi);
    const float d2 = draw(dLo, dHi);
    const float a2 = draw(aLo, aHi);
    forever(node, {engine::RotateTo::create(d1, -a1), engine::RotateTo::create(d2, a2)});
}

void rock(engine::Node* node, float angle, float dLo, float dHi) {
    const float d1 = draw(dLo, dHi);
    const float d2 = draw(dLo, dHi);
    forever(node, {engine::RotateTo::create(d1, -angle), engine::RotateTo::create(d2, angle)});
}

void flutter(engine::Node* node, float angle, float dLo, float dHi) {
    const float d = draw(dLo, dHi);
    forever(node, {engine::RotateTo::create(d, -angle), engine::RotateTo::create(d, angle)});
}

void seesaw(engine::Node* node, float from, float to, float seconds) {
    forever(node, {engine::RotateTo::create(seconds, from), engine::RotateTo::create(seconds, to)});
}

void leafShake(engine::Node* node) {
    using engine::RotateTo;
    // The wait is drawn once, and the shaking after it takes 1.7 s, so each tree repeats every w +
    // 1.7 s and trees with different draws drift apart.
    const float w = draw(0.5f, 1.2f);
    forever(node, {wait(w), RotateTo::create(0.2f, 2), RotateTo::create(0.2f, -2),
                   RotateTo::create(0.1f, 0), wait(0.3f),
                   repeat({RotateTo::create(0.2f, 3), RotateTo::create(0.2f, -2)}, 2),
                   RotateTo::create(0.1f, 0)});
}

MSSprite* hoppingStack(engine::Node* shop, const Stack& stack) {
    using engine::MoveBy;
    using engine::ScaleTo;
    Placing basePlace;
    basePlace.pos = stack.basePos;
    basePlace.z = 2;
    basePlace.corner = true;
    basePlace.anchor = stack.baseAnchor;
    MSSprite* base = picture(shop, numbered(stack.pattern, stack.baseNumber), basePlace);
    if (!base) return nullptr;
    // Waits are worked out in double, as the timing was tuned that way.
    const double t = draw(1, 4);
    const int tailLast = stack.tailLast ? stack.tailLast : stack.last;
    for (int k = stack.first; k <= stack.last; ++k) {
        MSSprite* item = overlay(base, numbered(stack.pattern, k), 2);
        const int j = k - stack.first;
        // The lead-in grows by one step per layer and the tail shrinks by one, so all layers share
        // a period of t + step * (3 + tailLast - first) + 0.6 and never fall out of order. With
        // the defaults that is t + 0.95 s.
        forever(item, {wait(static_cast<float>(t + stack.step * (j + 3.0))),
                       together({MoveBy::create(0.3f, engine::Vec2(0, stack.rise)),
                                 ScaleTo::create(0.3f, 1.2f)}),
                       together({MoveBy::create(0.3f, engine::Vec2(0, -stack.rise)),
                                 ScaleTo::create(0.3f, 1.0f)}),
                       wait(static_cast<float>(stack.step * (tailLast - k)))});
        if (k != stack.first) continue;
        // Starts at t + 3 steps, just as the first layer leaves the base. To stay in time with the
        // layers, three squashes must last as long as their 0.6 s hop plus the steps from first to
        // tailLast: by default 0.7398 s against 0.74 s.
        std::vector<engine::FiniteTimeAction*> squash = {
            wait(static_cast<float>(t + stack.step * 3.0)),
            ScaleTo::create(stack.squash, 0.75f, 1.25f),
            ScaleTo::create(stack.squash, 1.25f, 0.75f), ScaleTo::create(stack.squash, 1.0f, 1.0f)};
        if (stack.squashForever)
            forever(base, squash);
        else
            base->runAction(sequence(squash));
    }
    return base;
}

GhostFlight landGhost(engine::Vec2 start, int z) {
    return {.skel = "Ghost.skel",
            .atlas = "Ghost.atlas",
            .start = start,
            .z = z,
            .legs = {{{43, -3.75f}, 1.5f},
                     {{773, 405}, 7, {0.6f, 0.6f}},
                     {{1015.5f, 408.25f}, 1.75f},
                     {{1300.75f, 387.25f}, 2.25f}}};
}

engine::Node* ghost(engine::Node* parent, const GhostFlight& f) {
    using engine::MoveTo;
    using engine::ScaleTo;
    engine::Node* g = skeleton(parent, f.skel, f.atlas, "animation", f.start, f.z);
    if (!g) return nullptr;
    // A negative opacity must not reach the cast, where it would wrap round to a visible value.
    if (f.startOpacity >= 0) g->setOpacity(static_cast<uint8_t>(f.startOpacity));
    g->setScale(f.startScale);
    auto zorder = [](int z) {
        // The order is changed through the parent, so that the siblings are sorted again.
        return engine::CallFuncN::create([z](engine::Node* n) {
            if (n->getParent())
                n->getParent()->reorderChild(n, z);
            else
                n->setLocalZOrder(z);
        });
    };
    std::vector<engine::FiniteTimeAction*> steps;
    if (f.waitHi > 0) steps.push_back(wait(draw(f.waitLo, f.waitHi)));
    if (f.zAtStart != -1000) steps.push_back(zorder(f.zAtStart));
    // Zero-second steps hide the ghost before Place moves it back to the start, so each round
    // opens with a fade and growth from nothing.
    steps.push_back(together({ScaleTo::create(0, 0.0f), engine::FadeTo::create(0, 0)}));
    steps.push_back(engine::Place::create(f.start));
    steps.push_back(together({engine::FadeTo::create(f.appearSeconds, 255),
                              ScaleTo::create(f.appearSeconds, f.appearScale.x, f.appearScale.y)}));
    for (const GhostLeg& leg : f.legs) {
        if (leg.zBefore != -1000) steps.push_back(zorder(leg.zBefore));
        // The test is against -100 and not 0, since a negative scale is a valid mirrored one.
        if (leg.scale.x > -100)
            steps.push_back(together({ScaleTo::create(leg.seconds, leg.scale.x, leg.scale.y),
                                      MoveTo::create(leg.seconds, leg.to)}));
        else
            steps.push_back(MoveTo::create(leg.seconds, leg.to));
    }
    // Parked off screen for 2 s, and through the drawn wait if there is one, before the next
    // round.
    steps.push_back(engine::Place::create(style::kOffScreen));
    steps.push_back(wait(2));
    forever(g, steps);
    return g;
}

void drift(engine::Node* node, float toX, float seconds) {
    // The start is read at the time of the call, so the node must exist and already be in place.
    const engine::Vec2 start = node->getPosition();
    forever(node, {engine::MoveTo::create(seconds, engine::Vec2(toX, start.y)),
                   engine::Place::create(start)});
}

void twinkle(engine::Node* star, float largeAbove) {
    // Reads the star's present scale, so that has to be set before this call.
    if (star->getScale() > largeAbove) {
        const float w1 = draw(0.2f, 1.0f);
        const float in = draw(0.6f, 1.2f);
        const float w2 = draw(1, 2);
        const float out = draw(0.6f, 1.2f);
        const float w3 = draw(1, 2);
        forever(star, {wait(w1), engine::FadeTo::create(in, 255), wait(w2),
                       engine::FadeTo::create(out, 0), wait(w3)});
        return;
    }
    const float w1 = draw(0.1f, 2.0f);
    const int blinks = engine::Random::get().uniformInt(4, 7);
    const float w2 = draw(1, 2);
    // The opacity is raised first so that Show has something to reveal. Each blink takes 0.2 s, so
    // five last 1 s, and the last Hide keeps the star dark through w2 and the next w1.
    forever(star, {wait(w1), engine::FadeTo::create(0, 255),
                   repeat({engine::Show::create(), wait(0.1f), engine::Hide::create(), wait(0.1f)},
                          static_cast<unsigned>(blinks)),
                   wait(w2)});
}

void bob(engine::Node* node) {
    const float up = draw(1, 2);
    const float down = draw(1, 2);
    forever(node, {engine::MoveBy::create(up, engine::Vec2(0, 5)),
                   engine::MoveBy::create(down, engine::Vec2(0, -5))});
}

void shipSway(engine::Node* node) {
    struct Roll {
        engine::Vec2 by;
        float angle;
    };
    // The moves add up to zero on both axes and the last angle is 0, so after five rolls of 4 s
    // the ship is back where it began and the loop has no jump.
    const Roll rolls[] = {
        {{-10, -10}, -2}, {{-10, 10}, 0}, {{10, -10}, 2}, {{20, 10}, 3}, {{-10, 0}, 0}};
    std::vector<engine::FiniteTimeAction*> steps;
    for (const Roll& r : rolls)
        steps.push_back(together({engine::EaseSineInOut::create(engine::MoveBy::create(4, r.by)),
                                  engine::RotateTo::create(4, r.angle)}));
    forever(node, steps);
}

void pulse(engine::Node* node) {
    if (!node) return;
    // Clears the earlier pulse so that repeated calls do not stack, but any other action on the
    // node stops too.
    node->stopAllActions();
    forever(node, {engine::ScaleTo::create(0.2f, 1.0f), engine::ScaleTo::create(0.2f, 0.9f)});
}

}  // namespace mapart
