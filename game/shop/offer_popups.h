#pragma once

#include "core/aleart_msg_common.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/skeleton.h"

class CommonCDPanel;

// The limited-time offer (hub popup 1216): one of two packs by the day
// ("OfferPopupCounter"), with a countdown to local midnight.
class OfferPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(OfferPopup);
    bool init() override;
    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    // Seconds left until the next local midnight of `now`.
    static int secondsToMidnight(int64_t now);

    int packNumber() const { return pack_; }
    SC9Sprite* buyButton() const { return buy_; }
    MSSprite* closeButton() const { return close_; }
    engine::Label* countdown() const { return countdown_; }

private:
    void close();
    void IdleAnimation();
    int pack_ = 1;
    engine::SkeletonAnimation* chef_ = nullptr;
    bool closing_ = false;
    CommonCDPanel* counters_ = nullptr;
    MSSprite* dim_ = nullptr;
    engine::Layer* layer_ = nullptr;
    SC9Sprite* buy_ = nullptr;
    MSSprite* close_ = nullptr;
    engine::Label* countdown_ = nullptr;
};

// The lollipop popup (hub popup 1212): the factory (5 lollipops per 4 hours,
// a video cuts 2 hours) and the storage upgrade for diamonds.
class LollipopPopup : public PopupBase, public AleartMsgParent {
public:
    ENGINE_CREATE_FUNC(LollipopPopup);
    bool init() override;
    // The storage-full alert's OK shows the storage page.
    void onAleartMsgOk() override { WhichPopup(1); }
    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void WhichPopup(int tab);
    // Collects one batch (what fits) and starts the next, in one step.
    void TimerStart();

    static constexpr int kBatch = 5;
    static constexpr int kBatchSeconds = 14400;
    static constexpr int kSpeedUpSeconds = 7200;
    SC9Sprite* collectButton() const { return collect_; }
    SC9Sprite* speedUpButton() const { return speedUp_; }
    SC9Sprite* upgradeButton() const { return upgrade_; }
    SC9Sprite* tabButton(int tab) const { return tabs_[tab]; }
    MSSprite* closeButton() const { return close_; }

private:
    // animate: the storage bars run to their new fill (after an upgrade).
    void refresh(bool animate = false);
    // Takes the speed-up video's reward flag and applies it.
    void takeSpeedUp();
    void close();
    bool closing_ = false;
    MSSprite* dim_ = nullptr;
    engine::Layer* layer_ = nullptr;
    engine::Node* pages_[2] = {};
    SC9Sprite* tabs_[2] = {};
    SC9Sprite* collect_ = nullptr;
    SC9Sprite* speedUp_ = nullptr;
    SC9Sprite* upgrade_ = nullptr;
    MSSprite* close_ = nullptr;
    engine::Label* countdown_ = nullptr;
    engine::ProgressTimer* making_ = nullptr;  // the batch's progress
    engine::Label* counts_[2] = {};
    // The storage scale: six capacities, the bars of this and the next level, the marker.
    engine::Label* marks_[6] = {};
    engine::ProgressTimer* currentLevel_ = nullptr;
    engine::ProgressTimer* nextLevel_ = nullptr;
    MSSprite* marker_ = nullptr;
    engine::Label* upgradePrice_ = nullptr;
};

// Over the lollipop popup when a finished batch does not fit whole: collecting
// fills the storage and the rest of the batch is lost.
class LollipopNowStore : public PopupBase {
public:
    ENGINE_CREATE_FUNC(LollipopNowStore);
    bool init() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    SC9Sprite* collectButton() const { return collect_; }

private:
    bool leaving_ = false;
    MSSprite* dim_ = nullptr;
    engine::Layer* layer_ = nullptr;
    SC9Sprite* collect_ = nullptr;
    MSSprite* close_ = nullptr;
};

// Opens the store-what-fits question over the lollipop popup at z.
LollipopNowStore* openLollipopNowStore(engine::Node* parent, int z);
