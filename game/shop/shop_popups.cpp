#include "shop/shop_popups.h"

#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "core/aleart_msg_common.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "hub/popup_ids.h"
#include "online/data_save.h"
#include "popups/diamond_reward_popup.h"
#include "popups/popup_parts.h"
#include "shop/purchase_credit.h"
#include "shop/shop_keys.h"

using namespace engine;

namespace {

Label* say(Node* parent, const std::string& s, int size, const Vec2& box, const Vec2& pos) {
    return createLabelTTF(parent, s, style::kTextFont, size, box, pos, style::kPopupText, 0);
}

void enter(Node* layer, Node* dim, Node* panel) {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    enterPopupFrame(layer, dim, 0.8f);
}

}  // namespace

// --- SubscriptionPopup ----------------------------------------------------------------

bool SubscriptionPopup::init() {
    if (!PopupBase::init("SubscriptionPopup")) return false;
    const PopupShell shell = createPopupShell(this, {760, 440}, {568, 310});
    dim_ = shell.dim;
    layer_ = shell.layer;
    addTitlePlate(layer_, {568, 515}, {372, 100}, "Diamond Membership", kPopupTextFont, 36,
                  kDarkVioletOutline);
    const char* benefits[] = {"Get 2h Energy per day", "Get 100 Diamond per day",
                              "Rewards for Diamond video ads x2", "Remove interstitial ads",
                              "Get 1 Autoserve Booster per day"};
    for (int i = 0; i < 5; ++i)
        say(layer_, std::to_string(i + 1) + ". " + MultiLanguage(benefits[i]), 28, {600, 32},
            {568, 430 - 40.0f * i});
    // The store's weekly price where it reported one, else the built-in text.
    say(layer_,
        MultiLanguage("3 Days free trial") + ", " +
            shop::storePrice(bridge::kMembershipIds[0], "INR 70") + " " +
            MultiLanguage("per week. Cancel anytime."),
        26, {600, 60}, {568, 205});
    // The plans are bought on the page behind; this button only closes.
    buy_ = addTextButton(
        layer_, "Sc9Pop_GreenBTN.png", {300, 70}, {568, 135},
        shop::storePrice(bridge::kMembershipIds[0], "INR 70") + " " + MultiLanguage("Per Week"), 30,
        kGreenOutline);
    close_ = createCloseButton(layer_, {930, 505}, 2);
    enter(layer_, dim_, shell.panel);
    return true;
}

bool SubscriptionPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(layer_)) return true;
    for (Node* button : {static_cast<Node*>(close_), static_cast<Node*>(buy_)}) {
        if (!hits(this, button, touchPoint_)) continue;
        TapEffect(button);
        ButtonSound();
        closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
        break;
    }
    return true;
}

// --- ShortOnDiamond --------------------------------------------------------------------

bool ShortOnDiamond::init() {
    if (!PopupBase::init("ShortOnDiamond")) return false;
    amount_ = Random::get().uniformInt(2, 3);
    const PopupShell shell = createPopupShell(this, {520, 420}, {568, 300});
    dim_ = shell.dim;
    layer_ = shell.layer;
    addTitlePlate(layer_, {568, 490}, {312, 84}, "Free Pack", kPopupTitleFont, 40,
                  kDarkVioletOutline);
    createTPSprite(layer_, "DR_diamond.png", {568, 365}, 1);
    say(layer_,
        MultiLanguage("Watch a recommended ad to get") + " " + std::to_string(amount_) + " " +
            MultiLanguage("Diamond for FREE!"),
        30, {420, 70}, {568, 262});
    video_ = addTextButton(layer_, "Sc9Pop_GreenBTN.png", {300, 70}, {568, 175},
                           "Get Free Diamonds", 26, kGreenOutline);
    noThanks_ = say(layer_, "No Thanks", 32, {300, 44}, {568, 110});
    close_ = createCloseButton(layer_, {800, 480}, 2);
    enter(layer_, dim_, shell.panel);
    schedule([this](float dt) { update(dt); }, 0.25f, "ShortOnDiamond::update");
    return true;
}

void ShortOnDiamond::update(float) {
    if (leaving_ || !takeRewardFlag(keys::kShortOnDiamondVideo)) return;
    leaving_ = true;
    const int amount = amount_;
    runThen(layer_, 0.1f, [this, amount] {
        if (Node* parent = getParent()) {
            if (auto* reward = DiamondRewardPopup::create()) {
                parent->addChild(reward, 100);
                reward->PopupEnter(true, amount);
            }
        }
        removeNow(this);
    });
}

void ShortOnDiamond::leave() {
    leaving_ = true;
    closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
}

bool ShortOnDiamond::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (leaving_ || isBusy(layer_)) return true;
    if (hits(this, close_, touchPoint_) || hits(this, noThanks_, touchPoint_)) {
        ButtonSound();
        leave();
    } else if (hits(this, video_, touchPoint_)) {
        TapEffect(video_);
        ButtonSound();
        layer_->runAction(DelayTime::create(1.3f));
        demoClass::showVideoAd(keys::kShortOnDiamondVideo);
    }
    return true;
}

// --- HeartShop ---------------------------------------------------------------------------

bool HeartShop::init() {
    if (!PopupBase::init("HeartShop")) return false;
    const PopupShell shell = createPopupShell(this, {868, 560}, {568, 300});
    dim_ = shell.dim;
    layer_ = shell.layer;
    addTitlePlate(layer_, {568, 560}, {370, 99}, "get more energy", kPopupTextFont, 40,
                  kDarkVioletOutline);
    caption_ = say(layer_, "Time To Next Energy", 28, {300, 32}, {400, 450});
    countdown_ = say(layer_, "", 34, {140, 36}, {400, 405});
    createTPSprite(layer_, "HPInfinityHeart.png", {400, 330}, 1);
    say(layer_, MultiLanguage("Energy Will Be Restored Every") + " 30 " + MultiLanguage("Minutes."),
        24, {360, 28}, {400, 265});
    video_ = addTextButton(layer_, "Sc9Pop_BlueBTN.png", {280, 70}, {400, 190}, "+1 Energy", 32,
                           kBlueOutline);
    // Captions keep clear of the icons at the buttons' right ends.
    buttonCaption(video_)->setDimensions(200, 56);
    buttonCaption(video_)->setPosition(110, 35);
    createTPSprite(video_, "MGS_VideoBtn_Ad.png", {245, 35}, 1);
    refill_ = addTextButton(layer_, "Sc9Pop_GreenBTN.png", {360, 70}, {400, 100},
                            MultiLanguage("Full Energy") + "  100", 30, kGreenOutline);
    buttonCaption(refill_)->setDimensions(280, 56);
    buttonCaption(refill_)->setPosition(160, 35);
    createTPSprite(refill_, "Shop_BoosterDiamond.png", {325, 35}, 1)->setScale(0.6f);
    // The store offer: unlimited hearts, a refill, diamonds and boosters.
    createPopupPanel(layer_, {800, 290}, {300, 380}, 0);
    createTPSprite(layer_, "HPInfinityHeart.png", {760, 410}, 1);
    say(layer_, "30 Min", 28, {100, 32}, {860, 410});
    createTPSprite(layer_, "Shop_BoosterDiamond.png", {750, 340}, 1);
    say(layer_, "X100", 28, {120, 32}, {830, 340})->setLocalZOrder(1);
    say(layer_, "+12 " + MultiLanguage("Boosters"), 26, {240, 30}, {800, 290})->setLocalZOrder(1);
    const shop::Product* offer = shop::findProduct("heartpopup1");
    buy_ = addTextButton(layer_, "Sc9Pop_GreenBTN.png", {214, 70}, {800, 170},
                         shop::priceText(*offer), 30, kGreenOutline);
    close_ = createCloseButton(layer_, {960, 540}, 2);
    counters_ = CommonCDPanel::create();
    addChild(counters_, 1);
    enter(layer_, dim_, shell.panel);
    scheduleUpdate();
    return true;
}

void HeartShop::update(float) {
    if (closing_) return;
    if (takeRewardFlag(keys::kVideoForHeart)) {
        INCHearts(1, false);
        ItemAddEffect(video_, this, "HPInfinityHeart.png", 0, counters_->getCoinEndPosi(), true);
        DataSave::SaveGlobalData();
    }
    const bool full = getHearts() >= kMaxHearts;
    countdown_->setVisible(!full);
    // Both buttons come back whenever the hearts are not full again.
    video_->setOpacity(full ? 150 : 255);
    refill_->setOpacity(full ? 150 : 255);
    if (full) {
        caption_->setString(MultiLanguage("Your Energy Is Full"));
    } else {
        const int t = static_cast<int>(InitEnergyTimer());
        char clock[16];
        std::snprintf(clock, sizeof clock, "%.2d:%.2d", t / 60, t % 60);
        countdown_->setString(clock);
        caption_->setString(MultiLanguage("Time To Next Energy"));
    }
    if (auto credit = shop::creditNextPurchase({shop::ProductGroup::Heart})) {
        ItemAddEffect(buy_, this, "DR_diamond.png", 0, counters_->getDiamondEndPosi(), true);
        close(2.0f);
    }
}

void HeartShop::close(float wait) {
    closing_ = true;
    DataSave::SaveGlobalData();
    DataSave::SaveInAppData();
    closeWithExit(layer_, this, dim_, wait, 1.0f);
}

bool HeartShop::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (closing_ || isBusy(layer_)) return true;
    if (hits(this, close_, touchPoint_)) {
        TapEffect(close_);
        ButtonSound();
        close(0.2f);
    } else if (hits(this, video_, touchPoint_) && video_->getOpacity() == 255) {
        ButtonSound();
        TapEffect(video_);
        layer_->runAction(DelayTime::create(1.2f));
        demoClass::showVideoAd(keys::kVideoForHeart);
    } else if (hits(this, refill_, touchPoint_) && refill_->getOpacity() == 255) {
        ButtonSound();
        TapEffect(refill_);
        if (getDiamond() < kRefillPrice) {
            if (auto* alert = AleartMsgCommon::create()) {
                addChild(alert, 100);
                alert->SetTextName("You do not have enough diamond", true, 0);
            }
            return true;
        }
        // Diamonds are taken only together with the hearts they buy.
        const int hearts = kMaxHearts - getHearts();
        if (hearts <= 0) return true;
        layer_->runAction(DelayTime::create(2.0f));
        DECDiamond(kRefillPrice, false);
        INCHearts(hearts, false);
        DataSave::SaveGlobalData();
        ItemAddEffect(refill_, this, "HPInfinityHeart.png", 0, counters_->getCoinEndPosi(), true);
    } else if (hits(this, buy_, touchPoint_)) {
        ButtonSound();
        TapEffect(buy_);
        layer_->runAction(DelayTime::create(1.0f));
        demoClass::getInApp(shop::findProduct("heartpopup1")->number);
    }
    return true;
}

// --- ShortOnAutoWatchAd ------------------------------------------------------------------

namespace {
constexpr int kAutoVideoStartTag = 7301;
}  // namespace

bool ShortOnAutoWatchAd::init() {
    if (!PopupBase::init("ShortOnAutoWatchAd")) return false;
    counters_ = CommonCDPanel::create();
    addChild(counters_, 50);
    return true;
}

void ShortOnAutoWatchAd::PopupEnter(bool diamonds) {
    diamonds_ = diamonds;
    amount_ = diamonds ? 3 : 500;
    const PopupShell shell = createPopupShell(this, {535, 500}, {568, 310});
    dim_ = shell.dim;
    layer_ = shell.layer;
    addTitlePlate(layer_, {568, 540}, {312, 84}, "Free Pack", kPopupTitleFont, 40,
                  kDarkVioletOutline);
    item_ = createTPSprite(layer_, diamonds ? "DR_diamond.png" : "SOD_Coin.png", {568, 430}, 1);
    say(item_, "X" + std::to_string(amount_), 40, {142, 50}, {item_->getContentSize().width, 10});
    say(layer_,
        MultiLanguage("Watch a recommended ad to get") + " " + std::to_string(amount_) + " " +
            MultiLanguage(diamonds ? "Diamond for FREE!" : "Coin for FREE!"),
        30, {420, 70}, {568, 320});
    createPopupButton(layer_, ButtonColour::Green, {568, 215}, {339, 98}, 1);
    countdownLabel_ = say(layer_, "", 28, {300, 40}, {568, 215});
    countdownLabel_->setLocalZOrder(2);
    countdownLabel_->setTextColor({255, 255, 255, 255});
    noThanks_ = say(layer_, "No Thanks", 32, {300, 44}, {568, 110});
    close_ = createCloseButton(layer_, {800, 530}, 2);
    enter(layer_, dim_, shell.panel);
    countdownLabel_->setString(MultiLanguage("Ad start in") + " " + std::to_string(countdown_));
    auto* countdown = Sequence::create(
        DelayTime::create(0.8f),
        Repeat::create(
            Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { tick(); })), 5),
        nullptr);
    countdownLabel_->runAction(countdown);
    auto* start =
        Sequence::create(DelayTime::create(kVideoStartSeconds),
                         CallFunc::create([] { demoClass::showVideoAd(keys::kAutoWatchVideo); }));
    start->setTag(kAutoVideoStartTag);
    dim_->runAction(start);
    schedule([this](float dt) { update(dt); }, 0.25f, "ShortOnAutoWatchAd::update");
}

void ShortOnAutoWatchAd::tick() {
    if (countdown_ > 0) --countdown_;
    countdownLabel_->setString(MultiLanguage("Ad start in") + " " + std::to_string(countdown_));
}

void ShortOnAutoWatchAd::update(float) {
    if (leaving_ || !takeRewardFlag(keys::kAutoWatchVideo)) return;
    leaving_ = true;
    dim_->stopActionByTag(kAutoVideoStartTag);
    store::setBool(diamonds_ ? keys::kAutoVideoDiamondOnce : keys::kAutoVideoCoinOnce, true);
    runThen(layer_, 0.1f, [this] {
        if (diamonds_)
            DiamondAddEffectNew(item_, this, memberDiamonds(amount_),
                                counters_->getDiamondEndPosi(), true, true);
        else
            CoinAddEffectNew(item_, this, amount_, counters_->getCoinEndPosi(), true, true);
        runThen(layer_, 1.8f, [this] { removeNow(this); });
    });
}

bool ShortOnAutoWatchAd::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (!layer_ || leaving_ || isBusy(layer_)) return true;
    if (hits(this, close_, touchPoint_) || hits(this, noThanks_, touchPoint_)) {
        leaving_ = true;
        countdownLabel_->stopAllActions();
        // Declining cancels the video that would start by itself.
        dim_->stopActionByTag(kAutoVideoStartTag);
        ButtonSound();
        closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
    }
    return true;
}
