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

protected:
    // True when the last touch lies on button and the button is shown and at
    // rest; the tap then sounds and bounces the button, as every button of the game does.
    bool buttonTapped(engine::Node* button);

    // Set at every touch: the touch point in the popup's space.
    engine::Vec2 touchPoint_;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};

// The clear backdrop a popup fades in behind its panel: the full-screen dim
// picture at the design centre, at z 0 of popup.
MSSprite* addPopupDim(engine::Node* popup);

// A scene holding one new layer of type T (null layer: an empty scene).
template <class T>
engine::Scene* createPopupScene() {
    engine::Scene* scene = engine::Scene::create();
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
}
