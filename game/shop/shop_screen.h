#pragma once

#include <array>
#include <vector>

#include "core/aleart_msg_common.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/scroll_view.h"
#include "shop/daily_calendar.h"
#include "shop/shop_products.h"

class CommonCDPanel;

// The shop (hub popup 1217, also over the level select): four pages behind
// the tabs "Shop" (bundles and diamond packs), "Boosters", "Free" (the daily
// calendar and video rewards) and "Member" (memberships). Its update, every
// 0.25 s, credits what the store reported bought; the videos watched are
// credited in the frame their report arrives. An
// alert over it turns it to its first page at OK.
class ShopScreen : public PopupBase, public AleartMsgParent {
public:
    ENGINE_CREATE_FUNC(ShopScreen);
    static engine::Scene* createScene() { return createPopupScene<ShopScreen>(); }
    ~ShopScreen() override;
    bool init() override;
    void createPopup() override;
    using PopupBase::PopupEnter;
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
    const std::vector<engine::Button*>& packButtons() const { return packButtons_; }
    const std::vector<engine::Button*>& bundleButtons() const { return bundleButtons_; }
    const std::vector<engine::Button*>& boosterButtons() const { return boosterButtons_; }
    const std::vector<engine::Label*>& boosterCountLabels() const { return boosterLabels_; }
    const std::vector<MSSprite*>& boosterCards() const { return boosterCards_; }
    const std::vector<MSSprite*>& bundleCards() const { return bundleCards_; }
    const std::vector<engine::Button*>& videoButtons() const { return videoButtons_; }
    const std::vector<engine::Button*>& membershipButtons() const { return memberButtons_; }
    engine::Button* dayClaimButton() const { return dayClaims_[dailyDay_]; }
    MSSprite* dayCard() const { return dayCards_[dailyDay_]; }
    engine::Button* claimButton() const { return claimButton_; }
    engine::Button* doubleRewardButton() const { return doubleButton_; }
    bool isClaimOverlayOpen() const { return overlayOpen_; }
    // The reward box's shade while it is open: only the box's two buttons act.
    const engine::Node* touchCover() const override;
    // The booster info balloon ("DescriptiveText"), busy while it shows.
    MSSprite* infoBalloon() const { return balloon_; }
    // The membership page's terms, in order.
    const std::vector<engine::Label*>& membershipTerms() const { return terms_; }

private:
    // The rest of createPopup, after the pages: close button, first page, counters.
    void finishPopup();
    void DiamondShopCreate();
    void BoosterShopCreate();
    void ComboShopCreate();
    void SubscriptionCreate();
    void addDayCards();
    void addVideoCards();
    void createClaimOverlay();
    // The booster cards' count labels, as every tab show writes them.
    void refreshBoosterLabels();
    // A booster card's buy button as the page is built (free, locked or
    // priced) and after its free pack is taken.
    void styleBoosterButton(int card);
    void refreshDayCards();

    void addBundleCard(std::size_t i, float& x);
    void addPackCard(std::size_t i, float& x);
    void addItemGrid(engine::Node* card, std::size_t bundle, bool large);
    void refreshBundleLollipops();

    // The guard every page button passes first: not while the shop is
    // busy, closing or showing its claim overlay; a tap while the info
    // balloon shows only closes it.
    bool acceptsPageTap();
    void buyProduct(engine::Button* b, shop::ProductGroup group, float busy);
    void tapBoosterCard();
    void showInfoBalloon(int card);
    void hideInfoBalloon();
    void buyBooster(int card);
    void tapFreePage(engine::Button* b);
    void tapMembership(engine::Button* b);
    void tapMemberLinks();
    void openClaimOverlay();
    // Today's reward (times multiplier) flies from the overlay, which closes.
    void ClaimReward(int multiplier);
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
    MSSprite* removeAds_ = nullptr;  // the banner; its label says it
    std::array<MSSprite*, kTabs> tabs_{};
    std::array<engine::Label*, kTabs> tabLabels_{};
    std::array<engine::ScrollView*, kTabs> pages_{};
    std::vector<engine::Button*> packButtons_, bundleButtons_, boosterButtons_, videoButtons_,
        memberButtons_;
    std::vector<MSSprite*> packCards_, bundleCards_;
    std::vector<engine::Label*> boosterLabels_;
    std::vector<MSSprite*> boosterCards_;
    MSSprite* balloon_ = nullptr;
    std::vector<MSSprite*> dayCards_;
    std::vector<MSSprite*> dayTicks_;
    std::vector<engine::Button*> dayClaims_;
    std::vector<MSSprite*> videoCards_;
    // The claim overlay's eight layers (rays, glow, box, two rings, pulse,
    // reward icon, shade) and the icon's count.
    std::vector<MSSprite*> overlay_;
    engine::Label* overlayCount_ = nullptr;
    engine::ParticleSystem* claimParticle_ = nullptr;
    engine::Button* claimButton_ = nullptr;
    engine::Button* doubleButton_ = nullptr;
    MSSprite* membershipCharacter_ = nullptr;
    engine::Label* privacy_ = nullptr;
    engine::Label* termsLink_ = nullptr;
    std::vector<engine::Label*> terms_;
};

// Whether the membership popup was shown in this run (the first Member tab).
extern bool SubscriptionSubPopOpen;
// Shop closes in this run: every second one offers free diamonds.
extern int ShopCloseAdPopupCounter;
