#include "shop/shop_screen.h"

#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "bridge/system_ui.h"
#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "hub/hub_hooks.h"
#include "hub/popup_ids.h"
#include "hub/ui_top_panel.h"
#include "levelselect/start_screen.h"
#include "online/data_save.h"
#include "popups/popup_links.h"
#include "popups/popup_parts.h"
#include "shop/purchase_credit.h"
#include "shop/shop_keys.h"
#include "shop/shop_popups.h"

using namespace engine;

bool SubscriptionSubPopOpen = false;
int ShopCloseAdPopupCounter = 0;

namespace {

const char* const kTabCaptions[ShopScreen::kTabs] = {"Shop", "Boosters", "Free", "Member"};
constexpr float kTabX[ShopScreen::kTabs] = {295, 478, 659, 840};
constexpr float kTabY = 590;
constexpr int kAlertZ = 100;
constexpr int kClosedTag = 1000;  // buttons carry 1000 + index
const Color4B kTabText{137, 28, 133, 255};
const Color4B kCardText{77, 18, 38, 255};
const Vec2 kCardNameBox{150, 30};

// The Boosters page, one card a row: booster, name, price in diamonds, pack.
struct BoosterCard {
    int id;
    const char* name;
    int price;
    int pack;
};
// clang-format off
const BoosterCard kBoosterCards[] = {
    {kBoosterExtraCustomer,  "More Cutomer",  150, 3},
    {kBoosterExtraTime,      "Extra Time",    150, 3},
    {kBoosterExtraChance,    "Extra Chance",  150, 3},
    {kBoosterInstantCooking, "Insta Cook",    100, 3},
    {kBoosterNoBurning,      "No Burn",       100, 3},
    {kBoosterDoubleCoins,    "Price Doubler", 100, 3},
    {kBoosterServeAll,       "Insta Serve",   100, 3},
    {kBoosterMagicDish,      "Magic Serve",   100, 3},
};
// The bundles' names, in page order.
const char* const kBundleNames[] = {"Beginners bundle", "Crunchy bundle", "Scoopy bundle",
                                    "Tasty Bundle",     "Jumbo offer",    "Mega Offer"};
// The Free page's videos: reward flag, picture, count text.
struct VideoCard {
    const char* flag;
    const char* picture;
    const char* count;
};
const VideoCard kVideoCards[] = {
    {keys::kWatchAdFreeBooster, "Shop_BoosterIcon3.png",  "X1"},
    {keys::kWatchAdFreeDiamond, "DR_diamond.png",         "X5"},
    {keys::kWatchAdFreeCoin,    "SOD_Coin.png",           "X100"},
};
// The memberships: title, the fixed price text shown until the store reports one.
struct Membership {
    const char* title;
    const char* price;
};
const Membership kMemberships[] = {
    {"1 WEEK",  "INR 70"},
    {"1 MONTH", "INR 220"},
    {"1 YEAR",  "INR 1649.99"},
};
const char* const kMemberBenefits[] = {
    "Get 2h Energy per day", "Get 100 Diamond per day", "Rewards for Diamond video ads x2",
    "Remove interstitial ads", "Get 1 Autoserve Booster per day",
};
// clang-format on

Label* text(Node* parent, const std::string& s, int size, const Vec2& box, const Vec2& pos,
            const Color4B& colour = kCardText) {
    return createLabelTTF(parent, s, style::kTextFont, size, box, pos, colour, 0);
}

SC9Sprite* greenButton(Node* parent, const Vec2& pos, const Size& size, const std::string& caption,
                       int tag) {
    SC9Sprite* b =
        addTextButton(parent, "Sc9Pop_GreenBTN.png", size, pos, caption, 28, kGreenOutline);
    b->setTag(tag);
    return b;
}

std::string boosterPicture(int id) {
    return id == shop::kDailyDiamonds ? "DR_diamond.png" : getBoosterImage_UI(id, false);
}

}  // namespace

ShopScreen::~ShopScreen() = default;

bool ShopScreen::init() {
    if (!PopupBase::init("ShopScreen")) return false;
    dim_ = addPopupDim(this);
    dim_->setOpacity(0);
    createPopup();
    schedule([this](float dt) { update(dt); }, kUpdateSeconds, "ShopScreen::update");
    return true;
}

void ShopScreen::createPopup() {
    layer_ = Layer::create();
    addChild(layer_, 1);
    createPopupPanel(layer_, {568, 300}, {1120, 560}, -2);
    removeAds_ = text(layer_, "Remove Ads Forever With Any Purchase!", 26, {600, 30}, {568, 36},
                      style::kWhite);
    removeAds_->enableOutline({90, 40, 10, 255}, 2);  // white on the light panel needs an edge
    removeAds_->setVisible(false);
    for (int i = 0; i < kTabs; ++i) {
        tabs_[i] = addTextButton(layer_, "Sc9Pop_BlueBTN.png", {170, 60}, {kTabX[i], kTabY},
                                 kTabCaptions[i], 32, kBlueOutline);
        tabs_[i]->setName("OFF");
        Node* page = Node::create();
        page->setPosition(style::kOffScreen);
        layer_->addChild(page, 2);
        pages_[i] = page;
    }
    DiamondShopCreate();
    BoosterShopCreate();
    ComboShopCreate();
    SubscriptionCreate();
    close_ = createCloseButton(layer_, {1097, 605}, 1);
    close_->setIdentity(hint::kShopClose);
    createClaimOverlay();
    ShowShop(0);
    counters_ = CommonCDPanel::create();
    addChild(counters_, 10);
}

// --- Page 0: six bundles over seven diamond packs ------------------------------

void ShopScreen::DiamondShopCreate() {
    Node* page = pages_[0];
    const auto bundles = shop::productsOf(shop::ProductGroup::Bundle);
    const int room = shop::lollipopRoom();
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        const shop::Product& p = *bundles[i];
        const Vec2 at{118 + 180.0f * i, 400};
        SC9Sprite* card = createPopupPanel(page, at, {170, 210});
        card->setName("Bundle");
        text(page, kBundleNames[i], 24, kCardNameBox, at + Vec2(0, 80));
        text(page, "X" + std::to_string(p.diamonds), 28, {150, 30}, at + Vec2(0, 45));
        int boosters = 0;
        for (const auto& b : p.boosters) boosters += b.count;
        text(page, "+" + std::to_string(boosters) + " " + MultiLanguage("Boosters"), 22, {150, 26},
             at + Vec2(0, 12));
        if (p.coins > 0)
            text(page, "+" + std::to_string(p.coins) + " " + MultiLanguage("Coins"), 22, {150, 26},
                 at + Vec2(0, -16));
        Label* lollipops = nullptr;
        if (p.lollipopCap > 0) {
            const int n = std::min(p.lollipopCap, room);
            lollipops = text(page, "+" + std::to_string(n) + " " + MultiLanguage("Lollipops"), 22,
                             {150, 26}, at + Vec2(0, -42));
            lollipops->setVisible(n > 0);
        }
        bundleLollipops_.push_back(lollipops);
        bundleButtons_.push_back(greenButton(page, at + Vec2(0, -80), {150, 50}, shop::priceText(p),
                                             kClosedTag + int(i)));
    }
    const auto packs = shop::productsOf(shop::ProductGroup::Pack);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const shop::Product& p = *packs[i];
        const Vec2 at{100 + 156.0f * i, 160};
        SC9Sprite* card = createPopupPanel(page, at, {146, 200});
        card->setName("Pack");
        MSSprite* picture = createTPSprite(page, "DR_diamond.png", at + Vec2(0, 40), 1);
        picture->setScale(0.6f);
        picture->setName("RewardIcon");
        text(page, std::to_string(p.diamonds), 28, {130, 30}, at + Vec2(0, -10));
        if (i == 4) text(page, "Most Popular", 20, {130, 24}, at + Vec2(0, 82));
        SC9Sprite* buy = greenButton(page, at + Vec2(0, -65), {130, 50}, shop::priceText(p),
                                     kClosedTag + int(i));
        buy->setName("BuyPack" + std::to_string(i));
        packButtons_.push_back(buy);
    }
}

// --- Page 1: boosters for diamonds ------------------------------------------------

void ShopScreen::BoosterShopCreate() {
    Node* page = pages_[1];
    for (std::size_t i = 0; i < std::size(kBoosterCards); ++i) {
        const BoosterCard& b = kBoosterCards[i];
        // The hub's booster tours point at these buy buttons.
        const Vec2 at{190 + 255.0f * (i % 4), i < 4 ? 415.0f : 140.0f};
        createPopupPanel(page, at, {225, 220});
        createTPSprite(page, getBoosterImage_UI(b.id, false), at + Vec2(-50, 50), 1);
        text(page, b.name, 24, {110, 30}, at + Vec2(50, 70));
        text(page, "X" + std::to_string(b.pack), 28, {110, 30}, at + Vec2(50, 35));
        boosterLabels_.push_back(text(page, "", 22, {200, 26}, at + Vec2(0, -15)));
        SC9Sprite* buy = greenButton(page, at + Vec2(0, -70), {170, 56}, std::to_string(b.price),
                                     kClosedTag + int(i));
        buy->setName("BuyBooster" + std::to_string(i));
        MSSprite* diamond = createTPSprite(buy, "Shop_BoosterDiamond.png", {28, 28}, 1);
        diamond->setScale(0.6f);
        diamond->setName("Diamond");
        // The price's box ends right of the diamond (10..46) and stays centred on the button.
        if (Label* price = buttonCaption(buy)) price->setWidth(72);
        boosterButtons_.push_back(buy);
    }
    refreshBoosterLabels();
}

namespace {

constexpr int kFirstFreeCard = 3;
constexpr int kFreeWaitingOpacity = 254;
constexpr int kLockedOpacity = 253;

bool freePackWaiting(int card) {
    return card >= kFirstFreeCard && !store::getBool(keys::boosterFreeCollect(card));
}

// The hub tour's hint that lets a booster card's buy button take the tap.
int hintOfBooster(int id) {
    switch (id) {
        case kBoosterMagicDish:
            return hint::kShopServeOne;
        case kBoosterNoBurning:
            return hint::kShopNoBurning;
        case kBoosterDoubleCoins:
            return hint::kShopDoubleCoins;
        case kBoosterInstantCooking:
            return hint::kShopInstantCooking;
        case kBoosterServeAll:
            return hint::kShopServeAll;
        default:
            return -1;
    }
}

}  // namespace

void ShopScreen::refreshBoosterLabels() {
    for (std::size_t i = 0; i < boosterLabels_.size(); ++i) {
        const int id = kBoosterCards[i].id;
        const bool below = getReachLevelGlobal() < getBoostUnlockLevel(id);
        boosterLabels_[i]->setString(
            below ? MultiLanguage("Unlock At") + " " + std::to_string(getBoostUnlockLevel(id))
                  : MultiLanguage("You have") + " " + std::to_string(getBoosterCount(id)));
        // The later boosters' first pack is free; it is locked until the booster unlocks.
        const bool free = freePackWaiting(int(i));
        boosterButtons_[i]->setOpacity(free ? (below ? kLockedOpacity : kFreeWaitingOpacity) : 255);
        buttonCaption(boosterButtons_[i])
            ->setString(free ? MultiLanguage("Free") : std::to_string(kBoosterCards[i].price));
        if (Node* icon = boosterButtons_[i]->getChildByName("Diamond")) icon->setVisible(!free);
    }
}

// --- Page 2: the daily calendar and three videos -------------------------------------

void ShopScreen::ComboShopCreate() {
    Node* page = pages_[2];
    dailyDay_ = shop::advanceDailyCalendar(Clock::get().now());
    for (int d = 0; d < shop::kCalendarDays; ++d) {
        const Vec2 at{118 + 150.0f * d, 420};
        SC9Sprite* card = createPopupPanel(page, at, {140, 170});
        dayCards_.push_back(card);
        text(page, MultiLanguage("Day") + " " + std::to_string(d + 1), 26, {120, 30},
             at + Vec2(0, 60));
        const shop::DailyReward& r = shop::kDailyRewards[d];
        MSSprite* icon = createTPSprite(page, boosterPicture(r.id), at + Vec2(0, 10), 1);
        icon->setScale(0.6f);
        text(page, "X" + std::to_string(r.count), 26, {100, 30}, at + Vec2(0, -40));
        dayStates_.push_back(text(page, "", 20, {120, 24}, at + Vec2(0, -68)));
    }
    dayClaim_ = greenButton(page, {0, 0}, {140, 54}, "Claim", kClosedTag);
    for (std::size_t i = 0; i < std::size(kVideoCards); ++i) {
        const VideoCard& v = kVideoCards[i];
        const Vec2 at{300 + 268.0f * i, 160};
        createPopupPanel(page, at, {240, 200});
        createTPSprite(page, v.picture, at + Vec2(0, 40), 1)->setScale(0.8f);
        text(page, v.count, 30, {110, 34}, at + Vec2(60, 0));
        SC9Sprite* watch = addTextButton(page, "Sc9Pop_BlueBTN.png", {170, 56}, at + Vec2(0, -60),
                                         "Free", 30, kBlueOutline);
        watch->setTag(1050 + int(i));
        createTPSprite(watch, "MGS_VideoBtn_Ad.png", {30, 28}, 1);
        videoButtons_.push_back(watch);
    }
    refreshDayCards();
}

void ShopScreen::refreshDayCards() {
    const bool claimable = shop::isDailyRewardClaimable();
    const int done = store::getInt(keys::kCurrentAccessDay);
    for (int d = 0; d < shop::kCalendarDays; ++d) {
        const bool claimed = d < done;
        dayCards_[d]->setColor(claimed ? Color3B{180, 180, 180} : Color3B{255, 255, 255});
        dayCards_[d]->setScale(d == dailyDay_ && claimable ? 1.05f : 1.0f);
        dayStates_[d]->setString(claimed ? MultiLanguage("Claimed") : "");
    }
    dayClaim_->setVisible(claimable && !overlayOpen_);
    dayClaim_->setPosition(dayCards_[dailyDay_]->getPosition() + Vec2(0, -125));
}

void ShopScreen::createClaimOverlay() {
    overlay_ = Node::create();
    overlay_->setVisible(false);
    layer_->addChild(overlay_, 20);
    MSSprite* shade = createTPSprite(overlay_, "Complete_PopupBg.png", {568, 320}, 0);
    shade->setOpacity(200);
    createPopupPanel(overlay_, {568, 320}, {520, 360}, 1);
    text(overlay_, "Please collect the Reward", 32, {460, 40}, {568, 450}, style::kPopupText)
        ->setLocalZOrder(2);
    overlayCount_ = text(overlay_, "", 44, {200, 50}, {568, 330}, style::kPopupText);
    overlayCount_->setLocalZOrder(2);
    claimButton_ = greenButton(overlay_, {463, 200}, {190, 66}, "Claim", 1053);
    claimButton_->setLocalZOrder(3);
    doubleButton_ = addTextButton(overlay_, "Sc9Pop_BlueBTN.png", {190, 66}, {673, 200},
                                  "2X Reward", 28, kBlueOutline);
    doubleButton_->setTag(1054);
    doubleButton_->setLocalZOrder(3);
}

// --- Page 3: memberships --------------------------------------------------------------

void ShopScreen::SubscriptionCreate() {
    Node* page = pages_[3];
    createPopupPanel(page, {568, 400}, {1000, 200});
    for (std::size_t i = 0; i < std::size(kMemberBenefits); ++i) {
        Label* l = text(page, std::to_string(i + 1) + ". " + MultiLanguage(kMemberBenefits[i]), 26,
                        {560, 30}, {568, 470 - 32.0f * i}, style::kPopupText);
        l->setLocalZOrder(1);
    }
    for (std::size_t i = 0; i < bridge::kMembershipIds.size(); ++i) {
        const Vec2 at{300 + 268.0f * i, 200};
        createPopupPanel(page, at, {240, 150});
        text(page, kMemberships[i].title, 30, {200, 34}, at + Vec2(0, 45));
        // The store's own price where it reported one, else the fixed text.
        SC9Sprite* buy =
            greenButton(page, at + Vec2(0, -25), {200, 60},
                        shop::storePrice(bridge::kMembershipIds[i], kMemberships[i].price),
                        kClosedTag + int(i));
        memberButtons_.push_back(buy);
    }
    privacy_ = text(page, "Privacy Policy", 24, {220, 30}, {420, 80}, style::kPopupText);
    terms_ = text(page, "Terms of Use", 24, {220, 30}, {716, 80}, style::kPopupText);
}

// --- Tabs, entrance ------------------------------------------------------------------

void ShopScreen::ShowShop(int tab) {
    if (tab < 0 || tab >= kTabs) tab = 0;
    tab_ = tab;
    refreshBoosterLabels();
    for (int i = 0; i < kTabs; ++i) {
        const bool on = i == tab;
        tabs_[i]->setName(on ? "ON" : "OFF");
        tabs_[i]->setColor(on ? Color3B{255, 255, 255} : Color3B{160, 160, 200});
        tabs_[i]->setPosition({kTabX[i], on ? kTabY - 7 : kTabY});
        pages_[i]->setPosition(on ? Vec2(0, 0) : style::kOffScreen);
    }
    removeAds_->setVisible(tab == 0 && !store::getBool(bridge::kRemoveAdsFlag));
    if (tab == 3 && !SubscriptionSubPopOpen) {
        SubscriptionSubPopOpen = true;
        if (Node* popup = SubscriptionPopup::create()) addChild(popup, 10000);
    }
}

void ShopScreen::PopupEnter(int tab) {
    PopupIn_SFX();
    if (isHintAvailable) {
        tab = 1;
        layer_->runAction(DelayTime::create(0));
        dim_->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.1f, 255)));
    } else {
        PopupJellyEffect(pages_[tab < 0 || tab >= kTabs ? 0 : tab], 0.3f);
        PopupJellyEffect(close_, 0.5f);
        layer_->runAction(DelayTime::create(0.5f));
        dim_->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
    }
    ShowShop(tab);
}

// --- The 0.25 s poll -------------------------------------------------------------------

void ShopScreen::update(float) {
    if (closing_) return;
    creditVideoRewards();
    creditPurchase();
}

void ShopScreen::creditVideoRewards() {
    if (takeRewardFlag(keys::kWatchAdFreeCoin)) {
        layer_->runAction(DelayTime::create(2.0f));
        CoinAddEffectNew(videoButtons_[2], this, 100, counters_->getCoinEndPosi(), true, true);
    }
    if (takeRewardFlag(keys::kWatchAdFree2xReward)) {
        // Only the claim that asked is doubled: its overlay is still open.
        if (overlayOpen_ && claimed_.count > 0) {
            layer_->runAction(DelayTime::create(2.0f));
            if (claimed_.id == shop::kDailyDiamonds)
                INCDiamond(claimed_.count, true);
            else
                addBooster(claimed_.id, claimed_.count);
            ItemAddEffect(overlayCount_, this, boosterPicture(claimed_.id), 0,
                          counters_->getDiamondEndPosi(), true);
            closeClaimOverlay();
        } else {
            engine::log("Double-reward video with no claim open: nothing to double");
        }
    }
    if (takeRewardFlag(keys::kWatchAdFreeBooster)) {
        addBooster(kBoosterNoBurning, 1);
        ItemAddEffect(videoButtons_[0], this, getBoosterImage_UI(kBoosterNoBurning, false), 0,
                      counters_->getCoinEndPosi(), false);
        refreshBoosterLabels();
    }
    if (takeRewardFlag(keys::kWatchAdFreeDiamond)) {
        layer_->runAction(DelayTime::create(2.0f));
        DiamondAddEffectNew(videoButtons_[1], this, memberDiamonds(5),
                            counters_->getDiamondEndPosi(), true, true);
    }
}

void ShopScreen::creditPurchase() {
    // One product a tick: packs first, then bundles.
    auto credit = shop::creditNextPurchase({shop::ProductGroup::Pack, shop::ProductGroup::Bundle});
    if (!credit) return;
    layer_->runAction(DelayTime::create(2.0f));
    removeAds_->setVisible(false);
    // The goods are credited and committed; what flies is the picture only.
    Node* from = nullptr;
    const auto packs = shop::productsOf(shop::ProductGroup::Pack);
    const auto bundles = shop::productsOf(shop::ProductGroup::Bundle);
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i] == credit->product) from = packButtons_[i];
    for (std::size_t i = 0; i < bundles.size(); ++i)
        if (bundles[i] == credit->product) from = bundleButtons_[i];
    if (credit->diamonds > 0)
        ItemAddEffect(from, this, "DR_diamond.png", 0, counters_->getDiamondEndPosi(), true);
    if (credit->coins > 0)
        ItemAddEffect(from, this, "SOD_Coin.png", 0, counters_->getCoinEndPosi(), true);
    // The bundles' lollipop counts follow the room that is left.
    const int room = shop::lollipopRoom();
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        Label* l = bundleLollipops_[i];
        if (!l) continue;
        const int n = std::min(bundles[i]->lollipopCap, room);
        l->setString("+" + std::to_string(n) + " " + MultiLanguage("Lollipops"));
        l->setVisible(n > 0);
    }
    refreshBoosterLabels();
}

// --- Taps ------------------------------------------------------------------------------

bool ShopScreen::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (closing_ || isBusy(layer_)) return true;
    if (overlayOpen_) {
        if (hits(this, claimButton_, touchPoint_)) {
            TapEffect(claimButton_);
            ButtonSound();
            closeClaimOverlay();
        } else if (hits(this, doubleButton_, touchPoint_)) {
            TapEffect(doubleButton_);
            layer_->runAction(DelayTime::create(1.0f));
            demoClass::showVideoAd(keys::kWatchAdFree2xReward);
        }
        return true;
    }
    if (hits(this, close_, touchPoint_) && checkForHintTap(hint::kShopClose)) {
        TapEffect(close_);
        ButtonSound();
        close();
        return true;
    }
    switch (tab_) {
        case 0:
            tapPage0();
            break;
        case 1:
            tapBoosters();
            break;
        case 2:
            tapFree();
            break;
        default:
            tapMembers();
            break;
    }
    if (isBusy(layer_) || isHintAvailable) return true;
    for (int i = 0; i < kTabs; ++i) {
        if (tabs_[i]->getName() == "OFF" && hits(this, tabs_[i], touchPoint_)) {
            TapEffect(tabs_[i]);
            ButtonSound();
            ShowShop(i);
            break;
        }
    }
    return true;
}

void ShopScreen::tapPage0() {
    auto tapBuy = [this](const std::vector<SC9Sprite*>& buttons, shop::ProductGroup group,
                         float busy) {
        const auto products = shop::productsOf(group);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (!hits(this, buttons[i], touchPoint_)) continue;
            engine::log("TappedInApp Value : %d", int(i));
            TapEffect(buttons[i]);
            ButtonSound();
            layer_->runAction(DelayTime::create(busy));
            demoClass::getInApp(products[i]->number);
            return true;
        }
        return false;
    };
    if (!tapBuy(bundleButtons_, shop::ProductGroup::Bundle, 1.0f))
        tapBuy(packButtons_, shop::ProductGroup::Pack, 0.4f);
}

void ShopScreen::tapBoosters() {
    for (std::size_t i = 0; i < boosterButtons_.size(); ++i)
        if (hits(this, boosterButtons_[i], touchPoint_)) return buyBooster(int(i));
}

void ShopScreen::buyBooster(int card) {
    const BoosterCard& b = kBoosterCards[card];
    SC9Sprite* button = boosterButtons_[card];
    if (button->getOpacity() == kLockedOpacity) return;
    if (isHintAvailable) {
        // The hub tour lets only its own booster's button take the tap.
        if (HintIdentity != hintOfBooster(b.id)) return;
        if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent())) hub->HintCallback(b.id);
    }
    TapEffect(button);
    ButtonSound();
    layer_->runAction(DelayTime::create(0.4f));
    if (freePackWaiting(card)) {
        store::setBool(keys::boosterFreeCollect(card), true);
        addBooster(b.id, b.pack);
        refreshBoosterLabels();
        return;
    }
    if (getDiamond() < b.price) {
        // Its OK turns the shop to the diamonds page (onAleartMsgOk).
        if (auto* alert = AleartMsgCommon::create()) {
            addChild(alert, kAlertZ);
            alert->SetTextName("You do not have enough diamond to purchase this booster", false, 0);
        }
        return;
    }
    // Check, then pay and give in one commit.
    DECDiamond(b.price, true);
    addBooster(b.id, b.pack);
    ItemAddEffect(button, this, getBoosterImage_UI(b.id, false), 0, counters_->getCoinEndPosi(),
                  true);
    refreshBoosterLabels();
}

void ShopScreen::tapFree() {
    if (dayClaim_->isVisible() && hits(this, dayClaim_, touchPoint_)) {
        TapEffect(dayClaim_);
        layer_->runAction(DelayTime::create(1.0f));
        openClaimOverlay();
        return;
    }
    for (std::size_t i = 0; i < videoButtons_.size(); ++i) {
        if (!hits(this, videoButtons_[i], touchPoint_)) continue;
        TapEffect(videoButtons_[i]);
        layer_->runAction(DelayTime::create(1.0f));
        demoClass::showVideoAd(kVideoCards[i].flag);
        return;
    }
}

void ShopScreen::openClaimOverlay() {
    // Credited at the tap: leaving the game with the overlay open loses nothing.
    claimed_ = shop::claimDailyReward();
    if (claimed_.count <= 0) return;
    // A doubling watched for an earlier claim is not this claim's.
    discardStaleRewardFlag(keys::kWatchAdFree2xReward);
    ItemAddEffect(dayClaim_, this, boosterPicture(claimed_.id), 0, counters_->getDiamondEndPosi(),
                  true);
    overlayCount_->setString("X" + std::to_string(claimed_.count));
    overlay_->setVisible(true);
    overlayOpen_ = true;
    playSound("level complete sparkle.mp3", false);
    refreshDayCards();
}

void ShopScreen::closeClaimOverlay() {
    overlayOpen_ = false;
    claimed_ = {0, 0};
    overlay_->setVisible(false);
    refreshDayCards();
}

void ShopScreen::tapMembers() {
    for (std::size_t i = 0; i < memberButtons_.size(); ++i) {
        if (!hits(this, memberButtons_[i], touchPoint_)) continue;
        TapEffect(memberButtons_[i]);
        ButtonSound();
        layer_->runAction(DelayTime::create(1.0f));
        demoClass::OpenSubscription(bridge::kMembershipIds[i]);
        return;
    }
    for (auto [label, url] :
         {std::pair{privacy_, links::kPrivacyPolicy}, std::pair{terms_, links::kTermsOfService}}) {
        if (!hits(this, label, touchPoint_)) continue;
        ButtonSound();
        runThen(
            layer_, 0.2f, [url = url] { bridge::openLink(url); }, 0.4f);
        return;
    }
}

void ShopScreen::onAleartMsgOk() { ShowShop(0); }

void ShopScreen::close() {
    closing_ = true;
    DataSave::SaveGlobalData();
    DataSave::SaveInAppData();
    Node* parent = getParent();
    if (isHintAvailable) {
        if (auto* hub = dynamic_cast<UI_TopPanel*>(parent)) hub->HintCallback(hint::kShopClose);
        // The booster tours go on at once (to the level select); any other
        // hint still gets the close's offer below.
        if (SelectedHintActivity >= kBoosterInstantCooking &&
            SelectedHintActivity <= kBoosterMagicDish) {
            removeNow(this);
            return;
        }
    } else if (auto* levelSelect = dynamic_cast<StartScreen*>(parent)) {
        levelSelect->RefreshBooster();
        if (levelSelect->getCurrentTab() == StartScreen::kKitchenTab)
            levelSelect->ChangeUpgradeBenefits();
    }
    runThen(layer_, 0.3f, [this, parent] {
        // Every second close offers free diamonds for a video.
        ++ShopCloseAdPopupCounter;
        const bool fromHub = dynamic_cast<UI_TopPanel*>(parent) != nullptr;
        if (parent && ShopCloseAdPopupCounter % 2 == 0 && demoClass::isRewardVideoAvail(false)) {
            if (Node* offer = ShortOnDiamond::create()) parent->addChild(offer, 10000);
        } else if (parent && fromHub) {
            if (Node* offer = ShortOnDiamond::create()) parent->addChild(offer, 100);
        }
        removeNow(this);
    });
}
