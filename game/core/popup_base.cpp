/*
 * Gives a layer its touch listener and turns touches into button taps. Each listener callback
 * stores the point in touchPoint_ before it calls the virtual handler, so a handler can go
 * straight to buttonTapped. EnableTouch, DisableTouch and the delayed Touch_Method switch that
 * same listener. takesEveryTouch reads its state from outside to tell whether a node blocks what
 * lies under it.
 */
#include "core/popup_base.h"

#include "core/ms_sprite.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/director.h"

namespace {
const char* const kEnableTouchKey = "PopupBase.EnableTouch";
}

bool PopupBase::init(const char* gameClassName) {
    if (!engine::Layer::init()) return false;
    if (gameClassName && *gameClassName) setGameClassName(gameClassName);
    listener_.reset(engine::EventListenerTouchOneByOne::create());
    if (!listener_) return false;
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        touchPoint_ = convertTouchToNodeSpace(t);
        return onTouchesBegan(t, e);
    };
    listener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        touchPoint_ = convertTouchToNodeSpace(t);
        onTouchesMoved(t, e);
    };
    listener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        touchPoint_ = convertTouchToNodeSpace(t);
        onTouchesEnded(t, e);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener_.get(), this);
    return true;
}

// Claims the touch by default; as the listener swallows, a popup without its own handler still
// blocks what is below.
bool PopupBase::onTouchesBegan(engine::Touch*, engine::Event*) { return true; }
void PopupBase::onTouchesMoved(engine::Touch*, engine::Event*) {}
void PopupBase::onTouchesEnded(engine::Touch*, engine::Event*) {}

void PopupBase::EnableTouch() {
    if (listener_) listener_->setEnabled(true);
}

void PopupBase::DisableTouch() {
    if (listener_) listener_->setEnabled(false);
}

void PopupBase::Touch_Method(float delay) {
    DisableTouch();
    // The fixed key ties repeated calls to one pending timer, so the latest delay decides when
    // touches return.
    scheduleOnce([this](float) { EnableTouch(); }, delay, kEnableTouchKey);
}

bool PopupBase::isTouchEnabled() const { return listener_ && listener_->isEnabled(); }

// node must not be null, since its parents are walked when it is not itself a swallowing popup.
bool takesEveryTouch(const engine::Node* node) {
    const auto* popup = dynamic_cast<const PopupBase*>(node);
    const engine::EventListenerTouchOneByOne* listener =
        popup ? popup->getTouchListener() : nullptr;
    if (listener && listener->isRegistered() && listener->isEnabled() && !listener->isPaused() &&
        listener->isSwallowTouches())
        return true;
    // The popup's touch handler answers only its box's buttons then.
    for (const engine::Node* n = node->getParent(); n; n = n->getParent())
        if (const auto* holder = dynamic_cast<const PopupBase*>(n))
            return holder->touchCover() == node;
    return false;
}

MSSprite* addPopupDim(engine::Node* popup) {
    MSSprite* dim = MSSprite::create("Complete_PopupBg.png");
    dim->setPosition(568, 320);
    // Starts fully transparent, so the dim stays invisible until the popup raises its opacity.
    dim->setOpacity(0);
    popup->addChild(dim);
    return dim;
}

bool PopupBase::buttonTapped(engine::Node* button, const TapFeel& feel) {
    // A busy button is refused before any answer, so a rejected tap neither sounds nor bounces.
    if (isBusy(button) || !hits(this, button, touchPoint_)) return false;
    if (feel.sound) ButtonSound();
    if (feel.bounce) TapEffect(button, feel.bounceDelay);
    return true;
}
