/*
 * Runs the offer to continue a failed level. init picks the offer from the fail reason before
 * createPopup reads it, then starts a poll. The continue button pays at once through
 * PayAndContinue, while the video and buy buttons only start a request whose outcome pollRewards
 * finds later. Each paid way ends in ContinueLevel, which raises the limit and resumes the level's
 * controller; the close button leads to Decline. Whichever ending comes first sets `done`, which
 * shuts out the other.
 */
#include "level/results/second_chance.h"

#include <array>
#include <string>

#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/hub_keys.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "level/pa_top_panel.h"
#include "level/results/fail_screen.h"
#include "level/results/result_counters.h"

using namespace engine;

namespace {

// The height the booster's picture takes above the offer's text.
constexpr float kPictureHeight = 90;

// reason, booster, store product, offer text
constexpr std::array<SecondChanceOffer, 3> kOffers{{
    {kFailTimeOver, kBoosterExtraTime, 26, "Get 10 more seconds and finish the level!"},
    {kFailCustomersUsed, kBoosterExtraCustomer, 25, "Get 1 more customer and finish the level!"},
    {kFailRestriction, kBoosterExtraChance, 27, "Get one more chance to make things right!"},
}};

// The counters and the alert are opened on this popup, with the alert above the counters; the fail
// screen's z counts on the truck layer instead.
constexpr int kCDPanelZ = 50;
constexpr int kAlertZ = 100;
constexpr int kFailScreenZ = 10000;

}  // namespace

// The result refers to the constant table, so the pointer init keeps stays valid for the popup's
// whole life. An unlisted reason gets one fixed row, taken by index and not by its `reason` field,
// so reordering kOffers changes that fallback.
const SecondChanceOffer& secondChanceOfferFor(int failReason) {
    for (const SecondChanceOffer& offer : kOffers)
        if (offer.reason == failReason) return offer;
    return kOffers[kFailRestriction];
}

Scene* SecondChance::createScene() { return createPopupScene<SecondChance>(); }

bool SecondChance::init() {
    if (!PopupBase::init("SecondChance")) return false;
    offer = &secondChanceOfferFor(GLV::getInstance()->getFailReason());
    createPopup();
    PopupEnter();
    schedule([this](float) { pollRewards(); }, kPollSeconds, "Rewards");
    return true;
}

void SecondChance::createPopup() {
    const PopupFrame frame = createPopupFrame(this, {560, 400});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    // A picture 120 high is scaled by 90 / 120 = 0.75, while one of 90 or less keeps its size. A
    // missing picture counts as height 0 and skips the scaling.
    MSSprite* picture =
        createTPSprite(popupLayer, getBoosterImage_UI(offer->booster, true), {568, 430}, 1);
    // The large picture fits the space above the text, whatever its size.
    if (const float h = picture ? picture->getContentSize().height : 0; h > kPictureHeight)
        picture->setScale(kPictureHeight / h);
    textLabel = createLabelTTF(popupLayer, offer->text, style::kTitleFont, 34, {460, 90},
                               {568, 330}, style::kPopupText, 0);

    // Decides the caption only. PayAndContinue counts the boosters again when the player taps.
    const bool owned = getBoosterCount(offer->booster) > 0;
    continueButton = createCaptionButton(
        popupLayer, {568, 245}, {187, 67},
        owned ? "Use" : std::to_string(kContinueDiamonds) + " Diamonds", resultButtonLook(36, 170));
    videoButton = createCaptionButton(popupLayer, {420, 165}, {187, 67}, "Watch Video",
                                      resultButtonLook(36, 170));
    buyButton =
        createCaptionButton(popupLayer, {716, 165}, {187, 67}, "Buy", resultButtonLook(36, 170));
    // The button names what the store charges, once the store has said.
    const std::string price =
        bridge::storePrice(bridge::productId(bridge::productSuffix(offer->product)), "");
    // Without a price, or without a caption to write on, the button keeps its plain "Buy".
    if (Label* caption = buttonCaption(buyButton); caption && !price.empty())
        caption->setString(MultiLanguage("Buy") + " " + price);
    closeButton = createCloseButton(popupLayer, {830, 510}, 1, CloseLook::Cross);

    addResultCounters(this, kCDPanelZ);
}

void SecondChance::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(textLabel, 0.2f);
    PopupJellyEffect(continueButton, 0.3f);
    PopupJellyEffect(videoButton, 0.3f);
    PopupJellyEffect(buyButton, 0.3f);
    PopupJellyEffect(closeButton, 0.4f);
    enterPopupFrame(popupLayer, dim, kEntrySeconds);
}

// Looks at actions on the layer itself, not on its children, so a wait meant to block taps has to
// run on popupLayer, as afterTap's does.
bool SecondChance::busy() const {
    return done || (popupLayer && popupLayer->getNumberOfRunningActions() > 0);
}

// Called every 0.25 s. The video reward is looked at first, and its flag is cleared before the
// level goes on, so one video pays for one continue. Each branch ends at ContinueLevel because
// that call removes the popup.
void SecondChance::pollRewards() {
    if (done) return;
    if (store::getBool(kVideoReward)) {
        store::setBool(kVideoReward, false);
        store::setInt(keys::kSecondChanceVideoCounter,
                      store::getInt(keys::kSecondChanceVideoCounter) + 1);
        ContinueLevel();
        return;
    }
    const std::string flag = bridge::inAppRequestText(offer->product);
    // No request text means there is nothing to look up. Past this line the level continues
    // whatever takePurchaseReport answers; that answer only decides whether the purchase is
    // counted.
    if (flag.empty() || !demoClass::checkInApp(flag)) return;
    // Counted as the shop counts: the product whose report is taken.
    if (bridge::takePurchaseReport(flag))
        bridge::countPurchase(bridge::productSuffix(offer->product));
    ContinueLevel();
}

// An owned booster is spent before diamonds are considered. Without one, 50 diamonds are enough
// and 49 bring the alert; the offer then stays open, with `done` still false, so the player can
// try another way.
bool SecondChance::PayAndContinue() {
    if (done) return false;
    if (getBoosterCount(offer->booster) > 0) {
        decBooster(offer->booster, 1);
    } else if (getDiamond() >= kContinueDiamonds) {
        DiamondDeductEffect(continueButton, this, kContinueDiamonds, Vec2::ZERO);
    } else {
        engine::log("SecondChance: not enough diamonds to continue");
        showAlert(this, "You do not have enough diamond to continue", kAlertZ, AlertOk::OpenShop);
        return false;
    }
    ContinueLevel();
    return true;
}

// Shared by the paid ways, and charges nothing itself. Without a parent, or once `done` is set, it
// does nothing.
void SecondChance::ContinueLevel() {
    Node* truck = getParent();
    if (!truck || done) return;
    done = true;
    const int reason = GLV::getInstance()->getFailReason();
    // The second goal value is the limit that ran out: 60 seconds become 70, or 12 customers
    // become 13. Other reasons leave it alone, and the size check keeps a shorter goal list from
    // being indexed past its end.
    if (LevelGoalValue.size() > 1) {
        if (reason == kFailTimeOver) LevelGoalValue[1] += kExtraSeconds;
        if (reason == kFailCustomersUsed) LevelGoalValue[1] += kExtraCustomers;
    }
    auto* controller = truck->getChildByTag<PATopPanel*>(kTagLevelController);
    // Gone before the level goes on, so the level can end again.
    retain();
    // Removal drops the parent's reference, so the retain above keeps the popup alive until the
    // matching release. That release may destroy it, so no member may be used afterwards.
    removeFromParent();
    if (controller) controller->ResumeAfterExtraChance();
    release();
}

// Opens the fail screen before taking the popup away, so the truck layer is not left without
// either. The retain and release pair works as in ContinueLevel.
void SecondChance::Decline() {
    Node* truck = getParent();
    if (!truck || done) return;
    done = true;
    openFailScreen(truck, kFailScreenZ, kTagFailScreen);
    retain();
    removeFromParent();
    release();
}

bool SecondChance::onTouchesBegan(Touch*, Event*) {
    if (busy()) return true;
    if (isTapped(this, continueButton, touchPoint_)) {
        TapEffect(continueButton);
        ButtonSound();
        afterTap(&SecondChance::payFromTap);
    } else if (isTapped(this, videoButton, touchPoint_)) {
        TapEffect(videoButton);
        ButtonSound();
        // Only starts the video. The popup stays open and usable, and pollRewards sees the flag
        // named here once it is set.
        demoClass::showVideoAd(kVideoReward);
    } else if (isTapped(this, buyButton, touchPoint_)) {
        TapEffect(buyButton);
        ButtonSound();
        demoClass::getInApp(offer->product);
    } else if (isTapped(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        afterTap(&SecondChance::Decline);
    }
    return true;
}

// One delay serves both actions. The pointer type takes functions returning void, which is why
// payFromTap wraps PayAndContinue and drops its result.
void SecondChance::afterTap(void (SecondChance::*action)()) {
    popupLayer->runAction(Sequence::create(
        DelayTime::create(kTapSeconds), CallFunc::create([this, action] { (this->*action)(); })));
}
