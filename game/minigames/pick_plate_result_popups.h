#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// The three popups that end or interrupt a pick-the-plate run, each a child
// of the play area: the empty plate's (give up, or continue for diamonds or
// once a run by video), the claim of everything collected, and Exit's
// question.

class PickPlate_FailPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(PickPlate_FailPopup);
    bool init() override;
    void createPopup() override;
    void update(float dt) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    int getPrice() const { return price; }
    SC9Sprite* getGiveUpButton() const { return giveUp; }
    SC9Sprite* getPlayButton() const { return play; }
    SC9Sprite* getFreePlayButton() const { return freePlay; }

private:
    void dropVideoOffer();
    void continueRun(float delay);

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* giveUp = nullptr;
    SC9Sprite* play = nullptr;
    SC9Sprite* freePlay = nullptr;
    int price = 0;
    bool waitingForVideo = false;
};

class PickPlate_WinPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(PickPlate_WinPopup);
    bool init() override;
    void createPopup() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getClaimButton() const { return claim; }
    bool isBigWin() const { return bigWin; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* claim = nullptr;
    std::vector<MSSprite*> pictures;
    bool bigWin = false;
    bool claimed = false;
};

class PickPlate_ExitPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(PickPlate_ExitPopup);
    bool init() override;
    void createPopup() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getClaimButton() const { return leave; }
    SC9Sprite* getContinueButton() const { return stay; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* leave = nullptr;
    SC9Sprite* stay = nullptr;
};
