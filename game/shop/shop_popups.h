#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

class CommonCDPanel;

// The shop's smaller popups, each a PopupBase on the shared popup frame.

// The membership popup shown over the shop the first time its Member tab opens;
// both its buttons only close it (the plans are on the page behind).
class SubscriptionPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(SubscriptionPopup);
    bool init() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    SC9Sprite* buyButton() const { return buy_; }
    MSSprite* closeButton() const { return close_; }

private:
    MSSprite* dim_ = nullptr;
    engine::Layer* layer_ = nullptr;
    SC9Sprite* buy_ = nullptr;
    MSSprite* close_ = nullptr;
    engine::Label* privacy_ = nullptr;
    engine::Label* terms_ = nullptr;
};

// Opens the membership offer over the shop at z.
SubscriptionPopup* openSubscriptionPopup(engine::Node* shop, int z);

// "Free Pack": 2 or 3 diamonds for a rewarded video; the reward popup pays them.
class ShortOnDiamond : public PopupBase {
public:
    ENGINE_CREATE_FUNC(ShortOnDiamond);
    bool init() override;
    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    int amount() const { return amount_; }
    SC9Sprite* videoButton() const { return video_; }
    engine::Label* noThanks() const { return noThanks_; }

private:
    // Close or "No Thanks" tapped: the popup leaves without a reward.
    void leave(engine::Node* tapped);
    int amount_ = 2;
    bool leaving_ = false;
    MSSprite* dim_ = nullptr;
    engine::Layer* layer_ = nullptr;
    SC9Sprite* video_ = nullptr;
    MSSprite* close_ = nullptr;
    engine::Label* noThanks_ = nullptr;
};

// Opens the free-diamonds offer over parent at z.
ShortOnDiamond* openShortOnDiamond(engine::Node* parent, int z);

// Hearts without waiting: one for a video, a full refill for 100 diamonds, or
// the heart offer bought in the store (hub popup 1221, and over the level
// select when Play finds no heart).
class HeartShop : public PopupBase {
public:
    ENGINE_CREATE_FUNC(HeartShop);
    bool init() override;
    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    static constexpr int kRefillPrice = 100;
    SC9Sprite* videoButton() const { return video_; }
    SC9Sprite* refillButton() const { return refill_; }
    SC9Sprite* buyButton() const { return buy_; }
    MSSprite* closeButton() const { return close_; }
    engine::Label* caption() const { return caption_; }

    // The filling heart's picture.
    MSSprite* fill() const { return fill_; }
    engine::Label* countdown() const { return countdown_; }

private:
    void close(float wait);
    // The fill's place: -154 with a heart just arrived, 8 when full.
    void setFill(float y);
    bool closing_ = false;
    CommonCDPanel* counters_ = nullptr;
    MSSprite* heartPanel_ = nullptr;
    MSSprite* fill_ = nullptr;
    MSSprite* unlimited_ = nullptr;
    MSSprite* items_[5] = {};
    MSSprite* dim_ = nullptr;
    engine::Layer* layer_ = nullptr;
    SC9Sprite* video_ = nullptr;
    SC9Sprite* refill_ = nullptr;
    SC9Sprite* buy_ = nullptr;
    MSSprite* close_ = nullptr;
    engine::Label* caption_ = nullptr;
    engine::Label* countdown_ = nullptr;
};

// A small free pack (3 diamonds or 500 coins) for a video that starts by
// itself after a 5 s countdown unless the player declines first.
class ShortOnAutoWatchAd : public PopupBase {
public:
    ENGINE_CREATE_FUNC(ShortOnAutoWatchAd);
    bool init() override;
    using PopupBase::PopupEnter;
    void PopupEnter(bool diamonds);
    void update(float dt) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    static constexpr float kVideoStartSeconds = 5.8f;
    int amount() const { return amount_; }
    int countdownValue() const { return countdown_; }
    engine::Label* noThanks() const { return noThanks_; }

private:
    void tick();
    bool diamonds_ = true;
    bool leaving_ = false;
    int amount_ = 3;
    int countdown_ = 5;
    CommonCDPanel* counters_ = nullptr;
    MSSprite* dim_ = nullptr;
    engine::Layer* layer_ = nullptr;
    MSSprite* item_ = nullptr;
    MSSprite* close_ = nullptr;
    engine::Label* countdownLabel_ = nullptr;
    engine::Label* noThanks_ = nullptr;
};
