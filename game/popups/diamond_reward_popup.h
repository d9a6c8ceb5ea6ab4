#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"

class CommonCDPanel;

// "reward" (hub popup 1223, and the short-on-diamonds offer): hands over an
// amount of diamonds or coins the opener decided on. Claim pays it and
// leaves; "Claim And Watch" asks for a video that pays it once more.
class DiamondRewardPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(DiamondRewardPopup);
    bool init() override;
    void update(float dt) override;
    using PopupBase::PopupEnter;
    // The only entry.
    void PopupEnter(bool isDiamond, int amount);
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    // Pays the amount once (diamonds doubled for a member).
    void credit();
    int getAmount() const { return amount; }
    bool getIsDiamond() const { return isDiamond; }
    SC9Sprite* getClaimButton() const { return claimButton; }
    SC9Sprite* getVideoButton() const { return videoButton; }

private:
    using PopupBase::createPopup;
    void createPopup(bool diamond, int value);

    int amount = 0;
    bool isDiamond = true;
    bool leaving = false;
    CommonCDPanel* counters = nullptr;
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    MSSprite* picture = nullptr;
    engine::Node* message = nullptr;
    SC9Sprite* claimButton = nullptr;
    SC9Sprite* videoButton = nullptr;
};

// Opens the reward over parent at z, paying amount diamonds (or coins).
DiamondRewardPopup* openDiamondReward(engine::Node* parent, int z, bool diamonds, int amount);
