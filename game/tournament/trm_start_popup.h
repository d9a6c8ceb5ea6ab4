#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// The way into the month's tournament: the time left in the window, what
// scores in the player's league, the rules and "Start", which joins a group
// of that league and closes.
class TRM_StartPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(TRM_StartPopup);
    bool init() override;
    void createPopup() override;
    void update(float dt) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getCloseButton() const { return close; }
    MSSprite* getInfoButton() const { return info; }
    SC9Sprite* getStartButton() const { return start; }
    engine::Label* getCountdownLabel() const { return countdown; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* info = nullptr;
    MSSprite* close = nullptr;
    SC9Sprite* start = nullptr;
    engine::Label* countdown = nullptr;
};

// The league's line of the start popup ("Serve customers to win ..."); "" outside 1..5.
const char* tournamentTargetText(int league);
