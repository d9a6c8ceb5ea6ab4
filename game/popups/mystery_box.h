#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/particle_system.h"

class CommonCDPanel;

// "mystery box" (hub popup 1239): a customer's gift of diamonds and coins
// that opens after a rewarded video and is credited as it opens (diamonds
// doubled for a member); Collect shows it flying and closes the popup.
// Closing without the video pays nothing.
class MysteryBox : public PopupBase {
public:
    struct Contents {
        int diamonds;
        int coins;
    };
    // Row r of the draw (r = 0..4).
    static Contents contentsFor(int r);
    static Contents drawContents();

    ENGINE_CREATE_FUNC(MysteryBox);
    bool init() override;
    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    const Contents& getContents() const { return contents; }
    bool isOpened() const;
    SC9Sprite* getClaimButton() const { return claimButton; }
    SC9Sprite* getCollectButton() const { return collectButton; }
    MSSprite* getCloseButton() const { return closeButton; }

private:
    void createPopup() override;
    void PopupEnter() override;
    void createCollectLayer();
    void openBox();
    void collect();

    Contents contents{5, 150};
    bool collected = false;
    int paidDiamonds = 0;  // credited as the box opened, doubled for a member
    CommonCDPanel* counters = nullptr;
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    engine::Node* message = nullptr;
    MSSprite* boxPanel = nullptr;
    MSSprite* gift = nullptr;
    MSSprite* lid = nullptr;
    SC9Sprite* claimButton = nullptr;
    MSSprite* closeButton = nullptr;
    engine::Layer* collectLayer = nullptr;
    MSSprite* collectDim = nullptr;
    engine::ParticleSystem* burst = nullptr;
    engine::Node* collectTitle = nullptr;
    MSSprite* diamondCard = nullptr;
    MSSprite* coinCard = nullptr;
    SC9Sprite* collectButton = nullptr;
};
