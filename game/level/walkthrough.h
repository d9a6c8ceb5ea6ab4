#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "engine/clipping_node.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/skeleton.h"

// The seven switches of one tutorial step.
struct HintFlags {
    bool dim = false;
    bool showPopup = false;
    bool showHand = false;
    bool popupAtTarget = false;
    bool showTapLabel = false;
    bool closeOnTap = false;
    bool showRing = false;
};

// Step tables write the switches as a row of seven digits, "1101111".
consteval HintFlags hintFlags(const char (&bits)[8]) {
    for (int i = 0; i < 7; ++i)
        if (bits[i] != '0' && bits[i] != '1') throw "hint flags are seven 0/1 digits";
    return {bits[0] == '1', bits[1] == '1', bits[2] == '1', bits[3] == '1',
            bits[4] == '1', bits[5] == '1', bits[6] == '1'};
}

// One step of the overlay, all ShowHint takes, so tutorials keep their
// steps as data.
struct HintStep {
    float scaleX = 1, scaleY = 1;
    engine::Vec2 target;
    HintFlags flags;
    std::string message;
    std::string title;
    bool secondHighlight = false;
    float scaleX2 = 1, scaleY2 = 1;
    engine::Vec2 target2;
};

// The tutorial overlay of the whole game: darkens the screen except one or
// two holes, with rings, a tapping hand and the chef's message box. The
// screen running a tutorial decides the steps; the screens below filter taps
// through the shared hint state themselves.
class Walkthrough : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Walkthrough);
    static engine::Scene* createScene();
    bool init() override;

    void ShowHint(const HintStep& step);
    void HideHint();
    void IdleAnimation(float dt);
    void LikeHintCallBack();

    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    // What tests and owners look at.
    bool isTapToClose() const { return tapToClose; }
    bool isSwallowingTouches() const { return listener && listener->isSwallowTouches(); }
    MSSprite* getHintPopup() const { return hintPopup; }
    MSSprite* getHand() const { return hand; }
    engine::Label* getMessageLabel() const { return messageLabel; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getTapLabel() const { return tapLabel; }
    engine::LayerColor* getDimLayer() const { return dimLayer; }
    MSSprite* getStencil(int which) const { return which == 0 ? circleStencil1 : circleStencil2; }
    engine::ProgressTimer* getRing(int which) const { return which == 0 ? ring1 : ring2; }
    engine::SkeletonAnimation* getChef() const { return chef; }

private:
    void secondPhase(bool showHand, engine::Vec2 target, bool showTapLabel, bool closeOnTap);
    void startHand(engine::Vec2 target);
    void closeByTap();

    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
    bool tapToClose = false;
    MSSprite* circleStencil1 = nullptr;
    MSSprite* circleStencil2 = nullptr;
    engine::ClippingNode* clipOuter = nullptr;
    engine::ClippingNode* clipInner = nullptr;
    engine::LayerColor* dimLayer = nullptr;
    engine::ProgressTimer* ring1 = nullptr;
    engine::ProgressTimer* ring2 = nullptr;
    MSSprite* hintPopup = nullptr;
    engine::Vec2 chefPos{72, -5};
    engine::SkeletonAnimation* chef = nullptr;
    engine::Label* messageLabel = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* tapLabel = nullptr;
    MSSprite* hand = nullptr;
    MSSprite* handGlow = nullptr;
    engine::Vec2 touchPoint;
};
