#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"

// "Download Running ...": the notice while every missing pack downloads. It
// closes itself after 3 s; OK closes it at once with the exit animation.
class DownloadRunning : public PopupBase {
public:
    static constexpr float kSelfCloseSeconds = 3;

    ENGINE_CREATE_FUNC(DownloadRunning);
    static engine::Scene* createScene();
    bool init() override;
    void update(float) override {}
    void CHCreatePopup();
    void CHPopupEnter();
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getOkButton() const { return okButton; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    MSSprite* okButton = nullptr;
    SC9Sprite* panel = nullptr;
};
