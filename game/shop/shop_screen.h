#pragma once

#include <array>
#include <vector>

#include "core/aleart_msg_common.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "shop/daily_calendar.h"

class CommonCDPanel;

// The shop (hub popup 1217, also over the level select): four pages behind
// the tabs "Shop" (bundles and diamond packs), "Boosters", "Free" (the daily
// calendar and video rewards) and "Member" (memberships). Its update, every
// 0.25 s, credits what the store reported bought and the videos watched. An
// alert over it turns it to its first page at OK.
class ShopScreen : public PopupBase, public AleartMsgParent {
public:
    ENGINE_CREATE_FUNC(ShopScreen);
    static engine::Scene* createScene() { return createPopupScene<ShopScreen>(); }
    ~ShopScreen() override;
    bool init() override;
    void createPopup() override;
    void PopupEnter(int tab);
    void ShowShop(int tab);
    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onAleartMsgOk() override;

    static constexpr int kTabs = 4;
    static constexpr float kUpdateSeconds = 0.25f;

    int shownTab() const { return tab_; }
    engine::Node* page(int tab) const { return pages_[tab]; }
    engine::Node* closeButton() const { return close_; }
    engine::Node* tabButton(int tab) const { return tabs_[tab]; }
    const std::vector<SC9Sprite*>& packButtons() const { return packButtons_; }
    const std::vector<SC9Sprite*>& bundleButtons() const { return bundleButtons_; }
    const std::vector<SC9Sprite*>& boosterButtons() const { return boosterButtons_; }
    const std::vector<SC9Sprite*>& videoButtons() const { return videoButtons_; }
    const std::vector<SC9Sprite*>& membershipButtons() const { return memberButtons_; }
    SC9Sprite* dayClaimButton() const { return dayClaim_; }
    SC9Sprite* claimButton() const { return claimButton_; }
    SC9Sprite* doubleRewardButton() const { return doubleButton_; }
    bool isClaimOverlayOpen() const { return overlayOpen_; }

private:
    void DiamondShopCreate();
    void BoosterShopCreate();
    void ComboShopCreate();
    void SubscriptionCreate();
    void createClaimOverlay();
    void refreshBoosterLabels();
    void refreshDayCards();

    void tapPage0();
    void tapBoosters();
    void tapFree();
    void tapMembers();
    void buyBooster(int card);
    void openClaimOverlay();
    void closeClaimOverlay();
    void creditVideoRewards();
    void creditPurchase();
    void close();

    int tab_ = 0;
    int dailyDay_ = 0;
    bool overlayOpen_ = false;
    bool closing_ = false;
    shop::DailyReward claimed_{0, 0};
    MSSprite* dim_ = nullptr;
    engine::Layer* layer_ = nullptr;  // busy while it runs an action
    MSSprite* close_ = nullptr;
    CommonCDPanel* counters_ = nullptr;
    engine::Label* removeAds_ = nullptr;
    std::array<SC9Sprite*, kTabs> tabs_{};
    std::array<engine::Node*, kTabs> pages_{};
    std::vector<SC9Sprite*> packButtons_, bundleButtons_, boosterButtons_, videoButtons_,
        memberButtons_;
    std::vector<engine::Label*> bundleLollipops_;
    std::vector<engine::Label*> boosterLabels_;
    std::vector<SC9Sprite*> dayCards_;
    std::vector<engine::Label*> dayStates_;
    SC9Sprite* dayClaim_ = nullptr;
    engine::Node* overlay_ = nullptr;
    engine::Label* overlayCount_ = nullptr;
    SC9Sprite* claimButton_ = nullptr;
    SC9Sprite* doubleButton_ = nullptr;
    engine::Label* privacy_ = nullptr;
    engine::Label* terms_ = nullptr;
};

// Whether the membership popup was shown in this run (the first Member tab).
extern bool SubscriptionSubPopOpen;
// Shop closes in this run: every second one offers free diamonds.
extern int ShopCloseAdPopupCounter;
