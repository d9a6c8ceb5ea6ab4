/*
 * Shows a reward of diamonds or coins and pays it out on Claim or after a video. openDiamondReward
 * adds the popup and calls PopupEnter with the kind and amount; the contents are built there and
 * not in init, because they depend on both. A Claim tap pays through credit and starts the exit,
 * while the video button only asks for the ad and update pays when its flag arrives. Both paths
 * stop once leaving is set.
 */
#include "popups/diamond_reward_popup.h"

#include "bridge/demo_class.h"
#include "core/common_cd_panel.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/reward_keys.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "popups/popup_parts.h"

using namespace engine;

DiamondRewardPopup* openDiamondReward(engine::Node* parent, int z, bool diamonds, int amount) {
    DiamondRewardPopup* reward = addPopupTo<DiamondRewardPopup>(parent, z);
    // The popup can be null, in which case nothing is shown and the caller gets the null back.
    if (reward) reward->PopupEnter(diamonds, amount);
    return reward;
}

// Creates only the counters. Until PopupEnter has run, layer is null, which is why update and
// onTouchesBegan test it.
bool DiamondRewardPopup::init() {
    if (!PopupBase::init("DiamondRewardPopup")) return false;
    counters = CommonCDPanel::create();
    addChild(counters, 50);
    return true;
}

void DiamondRewardPopup::createPopup(bool diamond, int value) {
    isDiamond = diamond;
    amount = value;
    const PopupFrame shell = createPopupFrame(this, {478, 372}, {.panelAt = {568, 335}});
    dim = shell.dim;
    layer = shell.layer;
    panel = shell.panel;
    titleBack = createTitlePlate(layer, {568, 506}, {312, 84}, "reward",
                                 plateTitle(style::kTitleFont, 47, style::kDarkVioletOutline))
                    .back;
    message = createLabelTTF(layer, "Please collect the Reward", style::kTextFont, 40, {400, 44},
                             {568, 440}, style::kPopupMessage, 0);
    picture = createTPSprite(layer, isDiamond ? "DR_diamond.png" : "SOD_Coin.png", {568, 349}, 1);
    const Size s = picture->getContentSize();
    const std::string text = countText(amount);
    // The amount is drawn twice at one spot: a larger white copy with a thick outline makes a rim
    // around the smaller yellow one added after it.
    Label* back = createLabelTTF(picture, text, style::kTitleFont, 40, {100, 44}, {s.width, 10},
                                 Color4B::WHITE, 0);
    back->enableOutline(Color4B::WHITE, 5);
    Label* front = createLabelTTF(picture, text, style::kTitleFont, 34, {100, 44}, {s.width, 10},
                                  {255, 242, 64, 255}, 0);
    front->enableOutline({190, 0, 0, 255}, 2);
    claimButton = createCaptionButton(layer, {463, 229}, {191, 68}, "Claim",
                                      {kGreenButtonPicture, 40, style::kGreenButtonOutline});
    videoButton = createCaptionButton(layer, {667, 229}, {186, 67}, "Claim And Watch",
                                      {kBlueButtonPicture, 30, style::kBlueButtonOutline});
    Label* caption = buttonCaption(videoButton);
    // The caption is 130 wide and centred at 75, so it ends at x 140 and leaves the right end of
    // the button to the ad icon at 160.
    caption->setDimensions(130, 56);
    caption->setPosition(75, 33);
    MSSprite* icon = createTPSprite(videoButton, "DR_AdIcon.png", {160, 33}, 1);
    auto* wob =
        Sequence::create(Spawn::create(ScaleTo::create(0.1f, 1.1f), RotateTo::create(0.1f, -10)),
                         Spawn::create(ScaleTo::create(0.1f, 1.0f), RotateTo::create(0.1f, 0)));
    // Two wobbles of 0.2 seconds and a two-second rest make a cycle of 2.4 seconds.
    icon->runAction(
        RepeatForever::create(Sequence::create(Repeat::create(wob, 2), DelayTime::create(2.0f))));
    scheduleUpdate();
}

// Builds the contents first, since every effect below needs the nodes createPopup makes.
void DiamondRewardPopup::PopupEnter(bool diamond, int value) {
    createPopup(diamond, value);
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    PopupJellyEffect(picture, 0.4f);
    PopupJellyEffect(message, 0.5f);
    PopupJellyEffect(claimButton, 0.6f);
    PopupJellyEffect(videoButton, 0.6f);
    // Keeps the layer busy until after the two buttons, last in the row of effects, have started
    // to appear at 0.6 seconds.
    layer->runAction(DelayTime::create(0.7f));
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

// Coins are paid as they stand, while diamonds first go through memberDiamonds, so the sum paid
// can differ from the number on the picture. Either way the flight runs from the picture to the
// matching counter.
void DiamondRewardPopup::credit() {
    if (!isDiamond) {
        CoinAddEffectNew(picture, this, amount, counters->getCoinEndPosi(), true, true);
        return;
    }
    DiamondAddEffectNew(picture, this, memberDiamonds(amount), counters->getDiamondEndPosi(), true,
                        true);
}

void DiamondRewardPopup::update(float) {
    // The order matters: with leaving set, the check ends before takeRewardFlag is called. After a
    // video payment the popup stays open, and Claim can still be tapped.
    if (leaving || !layer || !takeRewardFlag(keys::kDiamondRewardVideo)) return;
    credit();
    layer->runAction(DelayTime::create(0.8f));
}

bool DiamondRewardPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (leaving || !layer || isBusy(layer)) return true;
    if (hits(this, claimButton, touchPoint_)) {
        TapEffect(claimButton);
        ButtonSound();
        // Set before paying, because the layer's delay lasts only 0.4 seconds and the exit starts
        // after 1.5; in between, this flag alone turns away further taps and video rewards.
        leaving = true;
        layer->runAction(DelayTime::create(0.4f));
        credit();
        runThen(this, 1.5f, [this] {
            layer->runAction(DelayTime::create(1.0f));
            PopupExitEffectCommon(this, dim);
        });
    } else if (hits(this, videoButton, touchPoint_)) {
        TapEffect(videoButton);
        ButtonSound();
        layer->runAction(DelayTime::create(1.3f));
        // Nothing is paid here; the key passed is the one update polls.
        demoClass::showVideoAd(keys::kDiamondRewardVideo);
    }
    return true;
}
