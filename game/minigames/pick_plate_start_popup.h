#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// Pick the plate's entry: the day's free play, or a play for 50 diamonds
// with the time left until the next free play. Both open the play area.
class PickPlate_StartPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(PickPlate_StartPopup);
    bool init() override;
    void createPopup() override;
    void TimerStart();
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getPlayButton() const { return play; }
    SC9Sprite* getFreePlayButton() const { return freePlay; }
    engine::Label* getCountdownLabel() const { return countdown; }

private:
    void openPlayArea(float delay);

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* close = nullptr;
    SC9Sprite* play = nullptr;
    SC9Sprite* freePlay = nullptr;
    engine::Label* countdown = nullptr;
};
