#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/skeleton.h"

// "Rate Us" (hub popup 1225, and the settings' Rate Us): 5 Star opens the
// store page, Complain the support mail, "Don't ask again" stops the hub's
// automatic prompt.
class RateUS : public PopupBase {
public:
    ENGINE_CREATE_FUNC(RateUS);
    bool init() override;
    void update(float) override {}
    void createPopup() override;
    void PopupEnter() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void IdleAnimation(float dt);

    SC9Sprite* getStarButton() const { return starButton; }
    SC9Sprite* getComplainButton() const { return complainButton; }
    MSSprite* getCheckStrip() const { return checkStrip; }
    MSSprite* getTick() const { return tick; }
    MSSprite* getCloseButton() const { return closeButton; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    MSSprite* closeButton = nullptr;
    MSSprite* innerPanel = nullptr;
    engine::SkeletonAnimation* chef = nullptr;
    MSSprite* food[3]{};
    SC9Sprite* complainButton = nullptr;
    SC9Sprite* starButton = nullptr;
    MSSprite* checkStrip = nullptr;
    MSSprite* tick = nullptr;
};

// Opens the rating question over parent at z with tag.
RateUS* openRateUs(engine::Node* parent, int z, int tag);
