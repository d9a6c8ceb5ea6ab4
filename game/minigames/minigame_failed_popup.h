#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"

// A lost food-carnival level: the customers served of those needed, and two
// buttons that both go back to the map. The progress stays as it was.
class MiniGame_FailedPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(MiniGame_FailedPopup);
    bool init() override;
    void Create_PlayArea();
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getCloseButton() const { return close; }
    SC9Sprite* getTryAgainButton() const { return tryAgain; }

private:
    MSSprite* dim = nullptr;
    MSSprite* close = nullptr;
    SC9Sprite* tryAgain = nullptr;
};
