/*
 * Offers one recommended booster, uses an owned one or sells one for diamonds, and then hands it
 * to the popup's parent. init builds the nodes before it animates them, because the entry effects
 * work on those nodes. popupLayer doubles as the input lock: while an action runs on it, taps have
 * no effect. Taking the booster and closing both go through runThen, which delays the step and
 * keeps that lock on.
 */
#include "level/booster_advice_popup.h"

#include <string>

#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/glv.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "level/booster_advice_hooks.h"

using namespace engine;

Scene* BoosterAdvicePopup::createScene() { return createPopupScene<BoosterAdvicePopup>(); }

bool BoosterAdvicePopup::init() {
    if (!PopupBase::init("BoosterAdvicePopup")) return false;
    dim = addPopupDim(this);
    CHCreatePopup();
    CHPopupEnter();
    return true;
}

void BoosterAdvicePopup::CHCreatePopup() {
    // -1 stands for no recommendation and selects the fallback; another value is used as it comes.
    const int recommended = GLV::getInstance()->getRecomBoost();
    booster = recommended == -1 ? kFallbackBooster : recommended;

    popupLayer = Layer::create();
    addChild(popupLayer);

    panel = createPopupPanel(popupLayer, Vec2(568, 351), Size(458, 342));

    boosterPicture = MSSprite::create(getBoosterImage_UI(booster, true));
    boosterPicture->setAnchorPoint(Vec2(0.5f, 0));
    boosterPicture->setPosition(panel->getContentSize().width / 2, 230);
    boosterPicture->setScale(0.55f);
    panel->addChild(boosterPicture);

    const std::string text = MultiLanguage("Finding level hard?") + " \n " +
                             MultiLanguage("This booster might help. Try it now!");
    textLabel = createLabelTTF(popupLayer, text, style::kTextFont, 50, Vec2(300, 150),
                               Vec2(561.82f, 344.75f), style::kPopupText, 0);
    textLabel->enableBold();

    buyButton = createCaptionButton(popupLayer, Vec2(568, 249), Size(187, 67), "",
                                    {.picture = kGreenButtonPicture, .z = 0});
    diamondIcon = MSSprite::create("Qor_LCIconDiamond.png");
    diamondIcon->setPosition(55, 35);
    diamondIcon->setScale(0.7f);
    buyButton->addChild(diamondIcon);
    const Size button = buyButton->getContentSize();
    priceLabel = createLabelTTF(buyButton, std::to_string(kPrice), style::kTitleFont, 50,
                                Vec2(145, 55), Vec2(125, button.height / 2 - 3), Color4B::WHITE, 0);
    priceLabel->enableOutline(style::kGreenButtonOutline, 2);
    // An owned booster costs nothing; the label is fixed from here on.
    if (getBoosterCount(booster) > 0) {
        priceLabel->setString(MultiLanguage("Use"));
        priceLabel->setPosition(button.width / 2, button.height / 2 - 3);
        diamondIcon->setVisible(false);
    }

    closeButton = createCloseButton(popupLayer, Vec2(774, 487), 0, CloseLook::Cross);
}

void BoosterAdvicePopup::CHPopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(textLabel, 0.2f);
    PopupJellyEffect(buyButton, 0.3f);
    PopupJellyEffect(closeButton, 0.4f);
    // This empty wait is as long as the largest value passed above, so taps stay locked while the
    // parts come in.
    popupLayer->runAction(DelayTime::create(0.4f));
    // The dim layer starts transparent, waits 0.1 s and fades in over 0.3 s, so it is done at 0.4
    // s, together with the lock.
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

bool BoosterAdvicePopup::onTouchesBegan(Touch*, Event*) {
    if (popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, buyButton, touchPoint_)) {
        TapEffect(buyButton);
        ButtonSound();
        // The stock is read again at the tap, not taken from the label, so the branch follows what
        // the player owns now.
        if (getBoosterCount(booster) >= 1) {
            runThen(&BoosterAdvicePopup::takeIt);
        } else if (getDiamond() < kPrice) {
            engine::log("Insuffient diamond");
            // Nothing is bought and runThen is not started here, so the popup stays open for
            // another try.
            showAlert(this, "You do not have enough diamond to purchase this Booster", 100,
                      AlertOk::OpenShop);
        } else {
            DiamondDeductEffect(buyButton, this, kPrice, Vec2::ZERO);
            // The bought booster goes into the stock first; from there takeIt runs the same as for
            // an owned one.
            addBooster(booster, 1);
            runThen(&BoosterAdvicePopup::takeIt);
        }
    } else if (isTapped(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        runThen(&BoosterAdvicePopup::close);
    }
    return true;
}

void BoosterAdvicePopup::runThen(void (BoosterAdvicePopup::*step)()) {
    // The popup stays busy while it leaves, so a second tap does nothing.
    popupLayer->runAction(Sequence::create(DelayTime::create(0.2f),
                                           CallFunc::create([this, step] { (this->*step)(); }),
                                           DelayTime::create(1.4f)));
}

void BoosterAdvicePopup::takeIt() {
    // The parent is read before close, while the popup is still attached to it.
    handAdvisedBooster(getParent());
    close();
}

void BoosterAdvicePopup::close() { PopupExitEffectCommon(this, dim); }
