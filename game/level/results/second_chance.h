#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// What continuing a failed level offers, by the level record's fail reason.
struct SecondChanceOffer {
    int reason;
    int booster;  // spent first when owned
    int product;  // the store's second-chance product for it
    const char* text;
};
const SecondChanceOffer& secondChanceOfferFor(int failReason);

// The continue offer (z 10000, tag 1236 on the truck layer). Continue is
// paid by the failed goal's booster when one is owned, else by diamonds, a
// video or the store's second-chance product; it then adds 10 s (time ran
// out) or one customer (customers used up) and lets the level go on.
// Declining opens the fail screen.
class SecondChance : public PopupBase {
public:
    static constexpr int kContinueDiamonds = 50;
    static constexpr int kExtraSeconds = 10;
    static constexpr int kExtraCustomers = 1;
    static constexpr const char* kVideoReward = "BTNWatchAd";
    static constexpr float kPollSeconds = 0.25f;
    static constexpr float kEntrySeconds = 0.5f;
    static constexpr float kTapSeconds = 0.3f;

    ENGINE_CREATE_FUNC(SecondChance);
    static engine::Scene* createScene();
    bool init() override;

    void createPopup() override;
    void PopupEnter() override;

    // Pays with the booster or diamonds, then continues; false (and the
    // diamond alert) when neither is there.
    bool PayAndContinue();
    // The player continues: the level's limit grows and the controller goes on.
    void ContinueLevel();
    // The player declines: the fail screen takes over.
    void Decline();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    const SecondChanceOffer& getOffer() const { return *offer; }
    SC9Sprite* getContinueButton() const { return continueButton; }
    SC9Sprite* getVideoButton() const { return videoButton; }
    SC9Sprite* getBuyButton() const { return buyButton; }
    MSSprite* getCloseButton() const { return closeButton; }

private:
    void pollRewards();
    bool busy() const;
    // Button actions wait for the tap effect; the popup is busy meanwhile.
    void afterTap(void (SecondChance::*action)());
    void payFromTap() { PayAndContinue(); }

    const SecondChanceOffer* offer = nullptr;
    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    engine::Label* textLabel = nullptr;
    SC9Sprite* continueButton = nullptr;
    SC9Sprite* videoButton = nullptr;
    SC9Sprite* buyButton = nullptr;
    MSSprite* closeButton = nullptr;
    bool done = false;
};
