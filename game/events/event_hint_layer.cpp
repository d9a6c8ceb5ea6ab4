/*
 * Builds the overlay once, hidden, and then replays its entrance at each showing. The resting
 * places in homes link the methods: init places the pictures there, showHint moves them away and
 * back, and hideHint puts them back at once. Both showHint and hideHint stop the old actions
 * first, so a quick reopening starts from a known state.
 */
#include "events/event_hint_layer.h"

#include <cstdio>

#include "core/labels.h"
#include "core/style.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;

namespace {
constexpr std::array<Vec2, 2> kArrows{{{280, 430}, {900, 390}}};
const Color4B kCaption{253, 255, 53, 255};

// The buffer holds 47 characters and the terminator; a longer name is cut.
std::string numbered(const char* pattern, int n) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
}  // namespace

// The layer is autoreleased, so the caller must add it to a parent to keep it. A failed init
// deletes it and gives null.
EventHintLayer* EventHintLayer::create(const EventHintLook& look) {
    auto* layer = new (std::nothrow) EventHintLayer();
    if (layer && layer->init(look)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool EventHintLayer::init(const EventHintLook& look) {
    if (!Layer::init()) return false;
    MSSprite* panel = createTPSprite(this, "Complete_PopupBg.png", {568, 320}, 0);
    panel->setOpacity(220);
    // Set before the loop, which places the pictures by it.
    homes = {{{200, 210}, {look.middleX, 480}, {950, 219}}};
    for (int i = 0; i < 3; ++i) {
        pictures[i] = createTPSprite(this, numbered(look.picture, i), homes[i], 1);
        Label* caption =
            createLabelTTF(pictures[i], look.captions[i], style::kTitleFont, 40, {280, 40},
                           {pictures[i]->getContentSize().width / 2, -30}, kCaption, 0);
        caption->enableOutline(look.outline, 1);
    }
    for (int j = 0; j < 2; ++j) {
        arrows[j] =
            createTPSprite(this, numbered(look.arrow, look.sameArrow ? 0 : j), kArrows[j], 1);
        if (look.sameArrow && j == 1) arrows[j]->setRotation(110);
    }
    Label* more = createLabelTTF(this, "Tap To Continue", style::kTitleFont, 40, {300, 40},
                                 {568, 50}, kCaption, 0);
    more->enableOutline(look.outline, 1);
    setVisible(false);
    return true;
}

// The delay moves nothing: it only gives busy a running action. Its 2 s outlast the entrance,
// whose last part, the second arrow, ends after 0.05 + 1.0 s.
void EventHintLayer::showHint(Node* busy) {
    if (busy) busy->runAction(DelayTime::create(2.0f));
    setVisible(true);
    for (int i = 0; i < 3; ++i) {
        MSSprite* p = pictures[i];
        // The middle picture drops in from above and the outer two rise from below; the later
        // bobbing is opposed in the same way.
        const float off = i == 1 ? 800 : -800;
        const float bob = i == 1 ? 20 : -20;
        p->stopAllActions();
        p->setPosition(homes[i] + Vec2{0, off});
        // The bob is endless, so it cannot be a step of the sequence; the callback starts it once
        // the picture has landed.
        p->runAction(Sequence::create(
            DelayTime::create(0.05f * i), EaseBackInOut::create(MoveTo::create(0.7f, homes[i])),
            CallFunc::create([p, bob] {
                p->runAction(RepeatForever::create(Sequence::create(
                    MoveBy::create(1.0f, Vec2{0, bob}), MoveBy::create(1.0f, Vec2{0, -bob}))));
            })));
    }
    for (int j = 0; j < 2; ++j) {
        arrows[j]->stopAllActions();
        arrows[j]->setScale(0);
        arrows[j]->runAction(Sequence::create(DelayTime::create(0.05f * j),
                                              EaseBackInOut::create(ScaleTo::create(1.0f, 1.0f))));
    }
}

// Stopping the actions also ends the endless bob, which would otherwise go on while hidden.
void EventHintLayer::hideHint(Node* busy) {
    if (busy) busy->runAction(DelayTime::create(0.5f));
    setVisible(false);
    for (int i = 0; i < 3; ++i) {
        pictures[i]->stopAllActions();
        pictures[i]->setPosition(homes[i]);
    }
    for (MSSprite* a : arrows) {
        a->stopAllActions();
        a->setScale(0);
    }
}
