#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"

// "Log In to save your game progress.": sign in with Google or Apple. It
// closes itself once the host reports the player signed in.
class LoginOption : public PopupBase {
public:
    ENGINE_CREATE_FUNC(LoginOption);
    static engine::Scene* createScene();
    bool init() override;
    // The sign-in poll, every frame after a Google or Apple tap.
    void update(float) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getCloseButton() const { return closeButton; }
    MSSprite* getGoogleButton() const { return googleButton; }
    MSSprite* getAppleButton() const { return appleButton; }

private:
    MSSprite* closeButton = nullptr;
    MSSprite* googleButton = nullptr;
    MSSprite* appleButton = nullptr;
};
