#pragma once

#include "engine/event.h"
#include "engine/scene.h"

class MSSprite;

// The one shape of every screen and popup of the game: a layer with one
// swallowing single-touch listener, its content built by createPopup and its
// entry animation in PopupEnter. A subclass's init calls PopupBase::init
// first, builds what it needs, then createPopup() and PopupEnter():
//
//   class QuitPopup : public PopupBase {
//     public:
//       ENGINE_CREATE_FUNC(QuitPopup);
//       static engine::Scene* createScene() { return createPopupScene<QuitPopup>(); }
//       bool init() override {
//           if (!PopupBase::init("QuitPopup")) return false;
//           createPopup();
//           PopupEnter();
//           return true;
//       }
//       void createPopup() override { ... }
//       void PopupEnter() override { ... }
//       bool onTouchesBegan(engine::Touch*, engine::Event*) override { ... }
//   };
// How a tapped button answers: the button sound, and its bounce after
// bounceDelay seconds.
struct TapFeel {
    bool sound = true;
    bool bounce = true;
    float bounceDelay = 0;
};
// A tap tested without an answer: the caller sounds and bounces the button
// once its own checks (a connection, say) pass.
inline constexpr TapFeel kTapQuiet{.sound = false, .bounce = false};

class PopupBase : public engine::Layer {
public:
    bool init() override { return init(""); }
    // gameClassName names the popup in tree dumps and selectors.
    bool init(const char* gameClassName);

    virtual void createPopup() {}
    virtual void PopupEnter() {}

    // The listener swallows: a touch the popup claims never reaches below.
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void EnableTouch();
    void DisableTouch();
    // Off now, back on after delay seconds (a pending one is replaced).
    void Touch_Method(float delay);
    bool isTouchEnabled() const;

    engine::EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }
    // A part of the popup that, while it shows, takes every touch but those
    // on the parts drawn over it (a box of its own opened over its page);
    // null when none shows.
    virtual const engine::Node* touchCover() const { return nullptr; }

protected:
    // The one tap test of the popups: true when the last touch lies on button
    // and the button is shown, not parked and at rest; the button then answers
    // as feel says (by default it sounds and bounces, as every button of the game does).
    bool buttonTapped(engine::Node* button, const TapFeel& feel = {});

    // Set at every touch: the touch point in the popup's space.
    engine::Vec2 touchPoint_;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};

// Whether a node takes every touch it is handed, wherever it lands: a screen
// or popup while its listener swallows (a few let touches on to what lies
// under them), or the box a popup opens over its own page while it shows.
// What is drawn under the topmost such node is the screen behind, not the
// one a person uses.
bool takesEveryTouch(const engine::Node* node);

// The clear backdrop a popup fades in behind its panel: the full-screen dim
// picture at the design centre, at z 0 of popup.
MSSprite* addPopupDim(engine::Node* popup);

// The body of every popup's opener: makes a T and adds it to parent at z
// (with tag unless it is kUntagged). Null without a parent or when its init fails.
inline constexpr int kUntagged = -1;
template <class T>
T* addPopupTo(engine::Node* parent, int z, int tag = kUntagged) {
    if (!parent) return nullptr;
    T* popup = T::create();
    if (!popup) return nullptr;
    parent->addChild(popup, z, tag);
    return popup;
}

// A scene holding one new layer of type T (null layer: an empty scene).
template <class T>
engine::Scene* createPopupScene() {
    engine::Scene* scene = engine::Scene::create();
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
}
