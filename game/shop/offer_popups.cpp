#include "shop/offer_popups.h"

#include <cstdio>

#include "bridge/demo_class.h"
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
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_interval.h"
#include "engine/clock.h"
#include "hub/hub_keys.h"
#include "hub/ui_top_panel.h"
#include "online/data_save.h"
#include "popups/popup_parts.h"
#include "shop/purchase_credit.h"
#include "shop/shop_keys.h"

using namespace engine;

namespace {

Label* say(Node* parent, const std::string& s, int size, const Vec2& box, const Vec2& pos) {
    return createLabelTTF(parent, s, style::kTextFont, size, box, pos, style::kPopupText, 0);
}

std::string clockText(int seconds, bool hours) {
    char out[16];
    if (hours)
        std::snprintf(out, sizeof out, "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60,
                      seconds % 60);
    else
        std::snprintf(out, sizeof out, "%02d:%02d", seconds / 60, seconds % 60);
    return out;
}

}  // namespace

// --- OfferPopup --------------------------------------------------------------------------

int OfferPopup::secondsToMidnight(int64_t now) {
    const std::tm t = localTime(now);
    return 86400 - (3600 * t.tm_hour + 60 * t.tm_min + t.tm_sec);
}

bool OfferPopup::init() {
    if (!PopupBase::init("OfferPopup")) return false;
    pack_ = store::getInt(keys::kOfferPopupCounter) == 1 ? 1 : 2;
    const shop::Product& p = *shop::findProduct(pack_ == 1 ? "specialoffer1" : "specialoffer2");
    const PopupShell shell = createPopupShell(this, {760, 480}, {568, 300});
    dim_ = shell.dim;
    layer_ = shell.layer;
    addTitlePlate(layer_, {568, 545}, {440, 90}, "redadivez offer", kPopupTitleFont, 44,
                  kBlueOutline);
    createTPSprite(layer_, "DR_diamond.png", {330, 420}, 1)->setScale(0.7f);
    say(layer_, "X" + std::to_string(p.diamonds), 34, {120, 38}, {330, 360})->setLocalZOrder(1);
    createTPSprite(layer_, "HPInfinityHeart.png", {330, 290}, 1)->setScale(0.6f);
    say(layer_, "30" + MultiLanguage("m"), 30, {80, 34}, {410, 290})->setLocalZOrder(1);
    for (std::size_t j = 0; j < p.boosters.size(); ++j) {
        const Vec2 at{560 + 130.0f * (j % 3), j < 3 ? 420.0f : 320.0f};
        createTPSprite(layer_, getBoosterImage_UI(p.boosters[j].id, false), at, 1)->setScale(0.7f);
        say(layer_, "X" + std::to_string(p.boosters[j].count), 28, {60, 30}, at + Vec2(0, -50))
            ->setLocalZOrder(1);
    }
    say(layer_, "Limited time offer just for you!", 34, {600, 40}, {568, 220})->setLocalZOrder(1);
    countdown_ = say(layer_, "", 34, {180, 38}, {568, 170});
    countdown_->setLocalZOrder(1);
    buy_ = addTextButton(layer_, "Sc9Pop_GreenBTN.png", {220, 70}, {568, 105}, shop::priceText(p),
                         36, kGreenOutline);
    close_ = createCloseButton(layer_, {930, 530}, 2);
    counters_ = CommonCDPanel::create();
    addChild(counters_, 1);
    PopupIn_SFX();
    PopupJellyEffect(shell.panel, 0.1f);
    enterPopupFrame(layer_, dim_, 0.5f);
    countdown_->setString(clockText(secondsToMidnight(Clock::get().now()), true));
    schedule([this](float dt) { update(dt); }, 0.25f, "OfferPopup::update");
    return true;
}

void OfferPopup::update(float) {
    countdown_->setString(clockText(secondsToMidnight(Clock::get().now()), true));
    if (closing_) return;
    // Credited by the flag that was set, whichever pack is on screen.
    if (auto credit = shop::creditNextPurchase({shop::ProductGroup::Offer})) {
        layer_->runAction(DelayTime::create(2.0f));
        ItemAddEffect(buy_, this, "DR_diamond.png", 0, counters_->getDiamondEndPosi(), true);
        if (credit->hearts > 0)
            ItemAddEffect(buy_, this, "HPInfinityHeart.png", 0, counters_->getCoinEndPosi(), true);
    }
}

void OfferPopup::close() {
    closing_ = true;
    DataSave::SaveGlobalData();
    DataSave::SaveInAppData();
    closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
}

bool OfferPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (closing_ || isBusy(layer_)) return true;
    if (hits(this, close_, touchPoint_)) {
        TapEffect(close_);
        ButtonSound();
        close();
    } else if (hits(this, buy_, touchPoint_)) {
        TapEffect(buy_);
        ButtonSound();
        layer_->runAction(DelayTime::create(0.5f));
        demoClass::getInApp(
            shop::findProduct(pack_ == 1 ? "specialoffer1" : "specialoffer2")->number);
    }
    return true;
}

// --- LollipopPopup -------------------------------------------------------------------------

bool LollipopPopup::init() {
    if (!PopupBase::init("LollipopPopup")) return false;
    const PopupShell shell = createPopupShell(this, {622, 453}, {568, 310});
    dim_ = shell.dim;
    layer_ = shell.layer;
    const char* captions[2] = {"Free Lollipop", "Lollipop Storage"};
    for (int i = 0; i < 2; ++i) {
        tabs_[i] = addTextButton(layer_, "Sc9Pop_BlueBTN.png", {230, 60}, {452 + 236.0f * i, 500},
                                 captions[i], 26, kBlueOutline);
        pages_[i] = Node::create();
        layer_->addChild(pages_[i], 1);
    }
    // The factory.
    Node* factory = pages_[0];
    say(factory, "Making time", 32, {300, 36}, {568, 430});
    countdown_ = say(factory, "00:00:00", 40, {220, 44}, {568, 385});
    createTPSprite(factory, "Shop_BoosterIcon9.png", {470, 300}, 1)->setScale(0.7f);
    counts_[0] = say(factory, "", 34, {160, 38}, {600, 300});
    collect_ = addTextButton(factory, "Sc9Pop_GreenBTN.png", {307, 77}, {568, 183},
                             MultiLanguage("Collect") + " 5", 36, kGreenOutline);
    collect_->setIdentity(hint::kHubLollipopPopup);
    speedUp_ = addTextButton(factory, "Sc9Pop_BlueBTN.png", {299, 76}, {568, 183},
                             MultiLanguage("Speed up by") + " 2 " + MultiLanguage("hrs"), 28,
                             kBlueOutline);
    createTPSprite(speedUp_, "MGS_VideoBtn_Ad.png", {30, 38}, 1);
    // The storage.
    Node* storage = pages_[1];
    say(storage, "Upgrade Storage Limit", 32, {420, 36}, {568, 430});
    capacity_ = say(storage, "", 34, {300, 38}, {568, 380});
    createTPSprite(storage, "Shop_BoosterIcon9.png", {470, 300}, 1)->setScale(0.7f);
    counts_[1] = say(storage, "", 34, {160, 38}, {600, 300});
    upgrade_ =
        addTextButton(storage, "Sc9Pop_GreenBTN.png", {307, 77}, {568, 183}, "", 36, kGreenOutline);
    close_ = createCloseButton(layer_, {866, 523}, 2);
    close_->setIdentity(hint::kCandyToLevelSelect);
    // A batch finished while the popup was closed starts without speed-up.
    if (!getTimerStatus(kSlotLollipopFactory)) store::setInt(keys::kLollipopDecrease, 0);
    WhichPopup(0);
    refresh();
    PopupIn_SFX();
    PopupJellyEffect(shell.panel, 0.1f);
    enterPopupFrame(layer_, dim_, isHintAvailable ? 0.0f : 0.7f);
    schedule([this](float dt) { update(dt); }, 0.5f, "LollipopPopup::update");
    return true;
}

void LollipopPopup::WhichPopup(int tab) {
    for (int i = 0; i < 2; ++i) {
        const bool on = i == tab;
        tabs_[i]->setName(on ? "ON" : "OFF");
        tabs_[i]->setColor(on ? Color3B{255, 255, 255} : Color3B{160, 160, 200});
        pages_[i]->setPosition(on ? Vec2(0, 0) : style::kOffScreen);
    }
}

void LollipopPopup::refresh() {
    const std::string counts = std::to_string(getBoosterCount(kBoosterLollipop)) + " / " +
                               std::to_string(getCandyStorage());
    for (Label* l : counts_) l->setString(counts);
    capacity_->setString(MultiLanguage("Storage") + " " + std::to_string(getCandyStorage()));
    if (Label* caption = buttonCaption(upgrade_))
        caption->setString(MultiLanguage("Upgrade") + " " +
                           std::to_string(getCandyUpgradeDiamond()));
    const bool making = getTimerStatus(kSlotLollipopFactory);
    collect_->setVisible(!making);
    speedUp_->setVisible(making);
    if (!making) {
        countdown_->setString("00:00:00");
        return;
    }
    const double e =
        getSavedTimeCommon(kSlotLollipopFactory) + store::getInt(keys::kLollipopDecrease);
    if (e >= kBatchSeconds) {
        // The batch is ready and waits; nothing more is made until it is collected.
        setTimerStatus(kSlotLollipopFactory, false);
        countdown_->setString("00:00:00");
        collect_->setVisible(true);
        speedUp_->setVisible(false);
        return;
    }
    countdown_->setString(clockText(static_cast<int>(kBatchSeconds - e), true));
}

void LollipopPopup::update(float) {
    if (closing_) return;
    if (takeRewardFlag(keys::kLollipopSpeedUpVideo)) {
        store::setInt(keys::kLollipopDecrease,
                      store::getInt(keys::kLollipopDecrease) + kSpeedUpSeconds);
    }
    refresh();
}

void LollipopPopup::TimerStart() {
    const int room = getCandyStorage() - getBoosterCount(kBoosterLollipop);
    const int n = std::min(kBatch, room);
    if (n <= 0 || getTimerStatus(kSlotLollipopFactory)) return;
    addBooster(kBoosterLollipop, n);
    store::setInt(keys::kLollipopDecrease, 0);
    SaveTimeCommon(kSlotLollipopFactory);
    ItemAddEffect(collect_, this, "Shop_BoosterIcon9.png", 0, {40, 600}, false);
    refresh();
}

void LollipopPopup::close() {
    closing_ = true;
    DataSave::SaveGlobalData();
    auto* hub = dynamic_cast<UI_TopPanel*>(getParent());
    if (isHintAvailable) {
        if (hub) {
            hub->HintCallbackCandy(hint::kCandyToLevelSelect);
            hub->SetCandyZOrderLocal();
        }
        removeNow(this);
        return;
    }
    if (hub) hub->SetCandyZOrderLocal();
    closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
}

bool LollipopPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (closing_ || isBusy(layer_)) return true;
    if (collect_->isVisible() && pages_[0]->getPosition() != style::kOffScreen &&
        hits(this, collect_, touchPoint_) && checkForHintTap(hint::kHubLollipopPopup)) {
        TapEffect(collect_);
        ButtonSound();
        layer_->runAction(DelayTime::create(0.5f));
        const int room = getCandyStorage() - getBoosterCount(kBoosterLollipop);
        if (room >= kBatch) {
            TimerStart();
        } else if (room > 0) {
            if (auto* confirm = LollipopNowStore::create()) addChild(confirm, 100);
        } else if (auto* alert = AleartMsgCommon::create()) {
            addChild(alert, 100);
            alert->SetTextName("Your storage is full. Please upgrade your storage limit.", false,
                               0);
            WhichPopup(1);
        }
        if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent()))
            hub->HintCallback(hint::kHubLollipopPopup);
        return true;
    }
    if (hits(this, close_, touchPoint_) && checkForHintTap(hint::kCandyToLevelSelect)) {
        TapEffect(close_);
        ButtonSound();
        close();
        return true;
    }
    if (isHintAvailable) return true;
    for (int i = 0; i < 2; ++i) {
        if (tabs_[i]->getName() == "OFF" && hits(this, tabs_[i], touchPoint_)) {
            TapEffect(tabs_[i]);
            ButtonSound();
            WhichPopup(i);
            return true;
        }
    }
    if (speedUp_->isVisible() && hits(this, speedUp_, touchPoint_)) {
        TapEffect(speedUp_);
        ButtonSound();
        layer_->runAction(DelayTime::create(1.0f));
        demoClass::showVideoAd(keys::kLollipopSpeedUpVideo);
    } else if (hits(this, upgrade_, touchPoint_)) {
        TapEffect(upgrade_);
        ButtonSound();
        const int price = getCandyUpgradeDiamond();
        if (getDiamond() < price) {
            if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent())) hub->SetCandyZOrderLocal();
            if (auto* alert = AleartMsgCommon::create()) {
                addChild(alert, 100);
                alert->SetTextName("You do not have enough diamond.", true, 0);
            }
            return true;
        }
        layer_->runAction(DelayTime::create(0.3f));
        DECDiamond(price, false);
        INCCandyStorage(1);
        DataSave::SaveGlobalData();
        refresh();
    }
    return true;
}

// --- LollipopNowStore --------------------------------------------------------------------

bool LollipopNowStore::init() {
    if (!PopupBase::init("LollipopNowStore")) return false;
    const PopupShell shell = createPopupShell(this, {468, 352}, {568, 330});
    dim_ = shell.dim;
    layer_ = shell.layer;
    addTitlePlate(layer_, {568, 480}, {312, 85}, "now store", kPopupTextFont, 40,
                  kDarkVioletOutline);
    const int room = std::max(0, getCandyStorage() - getBoosterCount(kBoosterLollipop));
    say(layer_,
        MultiLanguage("Your storage holds") + " " + std::to_string(getCandyStorage()) + ". " +
            MultiLanguage("You can collect") + " " + std::to_string(room) + " " +
            MultiLanguage("now."),
        28, {400, 100}, {568, 360});
    collect_ =
        addTextButton(layer_, "Sc9Pop_GreenBTN.png", {250, 70}, {568, 240},
                      MultiLanguage("Collect") + " " + std::to_string(room), 34, kGreenOutline);
    close_ = createCloseButton(layer_, {780, 480}, 2);
    PopupIn_SFX();
    PopupJellyEffect(shell.panel, 0.1f);
    enterPopupFrame(layer_, dim_, 0.5f);
    return true;
}

bool LollipopNowStore::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (leaving_ || isBusy(layer_)) return true;
    if (hits(this, collect_, touchPoint_)) {
        leaving_ = true;
        TapEffect(collect_);
        ButtonSound();
        if (auto* factory = dynamic_cast<LollipopPopup*>(getParent())) factory->TimerStart();
        closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
    } else if (hits(this, close_, touchPoint_)) {
        leaving_ = true;
        ButtonSound();
        closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
    }
    return true;
}
