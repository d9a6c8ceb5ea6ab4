#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// The food carnival's entry: the level to play, the customers to serve, the
// milestone ladder and three ways to start: the one free play, diamonds by
// level, and a video every two hours.
class MiniGame_StartPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(MiniGame_StartPopup);
    bool init() override;
    void Create_PlayArea();
    void StartTimer();
    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getPlayButton() const { return play; }
    SC9Sprite* getVideoButton() const { return video; }
    MSSprite* getCloseButton() const { return close; }
    engine::Label* getCountdownLabel() const { return countdown; }
    int getPrice() const { return price; }

private:
    void tintVideo(bool dimmed);
    void enterPlayScene(float delay);

    MSSprite* dim = nullptr;
    MSSprite* panel = nullptr;
    MSSprite* close = nullptr;
    SC9Sprite* play = nullptr;
    SC9Sprite* video = nullptr;
    MSSprite* cooldownPanel = nullptr;
    engine::Label* countdown = nullptr;
    int price = 0;
    bool waitingForVideo = false;
};
