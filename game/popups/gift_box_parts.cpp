/*
 * Builds the pieces of a gift-opening scene and animates them on request. buildGiftBox comes first
 * and returns the pieces that shakeGiftBox and burstGiftBox need; addGiftItem prepares a hidden
 * item that riseGiftItem later brings out. Nothing is kept here between calls, so the caller holds
 * the pieces and decides the timing.
 */
#include "popups/gift_box_parts.h"

#include <cstdio>

#include "core/labels.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;

namespace {
const Vec2 kItemStart{571, 377};
}  // namespace

GiftBoxParts buildGiftBox(Node* layer) {
    GiftBoxParts box;
    Label* t = createLabelTTF(layer, "reward!", style::kTitleFont, 65, {500, 80}, {568, 600},
                              Color4B::WHITE, 0);
    t->enableOutline(style::kPopupMessage, 2);
    StringConvertToUpperCase(t);
    box.title = t;
    for (int part = 0; part < 3; ++part) {
        char name[32];
        std::snprintf(name, sizeof name, "Gift_Box%d.png", part + 1);
        // Part 0 lies at z 1 and the other two at 5. Items at 2 and bursts at 4 therefore appear
        // between the back and the front of the box.
        box.parts[part] = createTPSprite(layer, name, {568, 195}, part == 0 ? 1 : 5);
        box.parts[part]->setAnchorPoint({0.5f, 0});
    }
    MSSprite* first = box.parts[0];
    MSSprite* rays =
        createTPSprite(first, "Gift_IconRays.png",
                       {first->getContentSize().width / 2, first->getContentSize().height / 2}, -1);
    rays->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1, 1.15f), ScaleTo::create(1, 1.0f))));
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "GiftOpenPart%d.plist", i + 1);
        ParticleSystem* burst = ParticleSystem::create(name);
        if (!burst) continue;
        burst->setPosition(568, 380);
        // Stopped at once so that nothing is emitted before burstGiftBox resets the system.
        burst->stopSystem();
        // The starting size for burstGiftBox, which grows this one to full scale in 0.4 seconds.
        if (i == 0) burst->setScale(0.1f);
        layer->addChild(burst, 4);
        box.bursts[i] = burst;
    }
    return box;
}

void burstGiftBox(const GiftBoxParts& box, bool third) {
    for (std::size_t i = 0; i < box.bursts.size(); ++i) {
        ParticleSystem* burst = box.bursts[i];
        // Skips an empty slot, and the burst at index 2 unless the caller asks for it with third.
        if (!burst || (i == 2 && !third)) continue;
        burst->resetSystem();
        if (i == 0)
            burst->runAction(
                Spawn::create(ScaleTo::create(0.4f, 1.0f), MoveTo::create(0.4f, Vec2{571, 394})));
    }
}

MSSprite* addGiftItem(Node* layer, const std::string& picture, const std::string& text,
                      const GiftItemText& at, float labelScale) {
    MSSprite* sprite = createTPSprite(layer, picture, kItemStart, 2);
    const Size s = sprite->getContentSize();
    // Offsets count from the middle of the picture's right edge: a 100 x 80 picture with dx -10
    // and dy 5 puts the text at (90, 45).
    const Vec2 place{s.width + at.dx, s.height / 2 + at.dy};
    Label* back =
        createLabelTTF(sprite, text, style::kTitleFont, 42, {160, 50}, place, Color4B::WHITE, 0);
    back->enableOutline(Color4B::WHITE, 6);
    Label* front = createLabelTTF(sprite, text, style::kTitleFont, 33, {160, 50}, place,
                                  {255, 242, 64, 255}, 0);
    front->enableOutline({190, 0, 0, 255}, 2);
    for (Label* label : {back, front}) {
        label->setScale(labelScale);
        label->setAnchorPoint(at.anchor);
        // A count anchored at its left end starts there, not in its box's middle.
        if (at.anchor.x == 0) label->setHorizontalAlignment(TextHAlign::Left);
    }
    // Starts at nothing and hidden; riseGiftItem has to show it and scale it up.
    sprite->setScale(0);
    sprite->setVisible(false);
    return sprite;
}

void shakeGiftBox(const GiftBoxParts& box) {
    for (MSSprite* part : box.parts) {
        // Built anew for each part, because a running action belongs to a single node.
        auto* once =
            Sequence::create(ScaleTo::create(0.2f, 1.2f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.2f));
        part->runAction(Sequence::create(Repeat::create(once, 3), ScaleTo::create(0.2f, 1.0f)));
    }
    // The third part leaves during the shake: it starts to fly after 1.0 second and is hidden at
    // 1.5, while the shake runs for 3 x 0.4 + 0.2 = 1.4 seconds.
    box.parts[2]->runAction(Sequence::create(
        DelayTime::create(1.0f),
        Spawn::create(JumpBy::create(0.5f, {300, 300}, 100, 1), RotateBy::create(0.3f, 50)),
        Hide::create()));
}

// Made visible before the actions start, otherwise the growth from zero would go unseen.
void riseGiftItem(Node* item, float scale, const Vec2& to) {
    item->setVisible(true);
    item->runAction(Spawn::create(ScaleTo::create(0.4f, scale), MoveTo::create(0.4f, to)));
}

// Two pulses of 0.2 seconds follow each 1.75-second wait. Every pulse ends at scale 1.0, so a node
// with another resting scale would lose it.
void pulseCollect(Node* collect, float pulseScale) {
    auto* pulse = Sequence::create(ScaleTo::create(0.1f, pulseScale), ScaleTo::create(0.1f, 1.0f));
    collect->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.75f), Repeat::create(pulse, 2))));
}
