#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// "Log In": invites the player to connect a Google account. It closes itself
// once the host reports the Google sign-in, or with its close button.
class GSignInPopup : public PopupBase {
public:
    static constexpr float kTapPause = 0.5f;

    ENGINE_CREATE_FUNC(GSignInPopup);
    static engine::Scene* createScene();
    bool init() override;
    // The sign-in poll, every frame after a Google tap.
    void update(float) override;
    void Create_PlayArea();
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getGoogleButton() const { return googleButton; }
    MSSprite* getCloseButton() const { return closeButton; }

private:
    engine::Layer* playArea = nullptr;
    MSSprite* dim = nullptr;
    SC9Sprite* panel = nullptr;
    MSSprite* googleButton = nullptr;
    MSSprite* closeButton = nullptr;
    engine::Label* message = nullptr;
};
