/*
 * Sells the booster named by setwhichBooster, one per tap, and stays open for further purchases.
 * init builds and animates the nodes first; the booster is set afterwards, since that step writes
 * into them, and it has to be set before buy can add the right one. An action running on
 * popupLayer locks input during the entry, shortly after a buy tap and while the popup leaves. On
 * closing, the level bar is resumed before the exit effect starts.
 */
#include "level/booster_purchase_single.h"

#include <array>
#include <string>

#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/globals.h"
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
#include "level/boost_top_panel.h"

using namespace engine;

BoosterPurchaseSingle* openBoosterPurchase(engine::Node* bar, int z, int tag, int booster) {
    BoosterPurchaseSingle* popup = addPopupTo<BoosterPurchaseSingle>(bar, z, tag);
    // A null popup is passed on to the caller, who has to expect it. The booster can be set only
    // once the popup exists, because its picture and labels are filled here.
    if (popup) popup->setwhichBooster(booster);
    return popup;
}

namespace {

// Ties a booster id to its picture and its untranslated description; setwhichBooster translates
// the text when it shows it.
struct BoosterChoice {
    int id;
    const char* picture;
    const char* description;
};
constexpr std::array<BoosterChoice, 3> kChoices{{
    {kBoosterLollipop, "BoosPur_Candy.png", "Refill the customer's patience"},
    {kBoosterMagicDish, "BoosPur_Magic.png", "Serve any one customer"},
    {kBoosterServeAll, "BoosPur_InstaServe.png", "Serve all the waiting customers at once"},
}};

// The result is in the node's own space, so it suits the position of a child, not of a sibling.
Vec2 centreOf(Node* node) {
    return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}
}  // namespace

Scene* BoosterPurchaseSingle::createScene() { return createPopupScene<BoosterPurchaseSingle>(); }

bool BoosterPurchaseSingle::init() {
    if (!PopupBase::init("BoosterPurchaseSingle")) return false;
    dim = addPopupDim(this);
    createPopup();
    PopupEnter();
    // The panel may be null; buy checks for that and uses the zero point instead.
    cdPanel = CommonCDPanel::create();
    if (cdPanel) addChild(cdPanel, 50);
    return true;
}

void BoosterPurchaseSingle::createPopup() {
    popupLayer = Layer::create();
    addChild(popupLayer);

    panel = createPopupPanel(popupLayer, Vec2(570, 327), Size(711, 515));
    SC9Sprite* upper = SC9Sprite::create("Sc9Pop_Common_UpPart.png");
    upper->setScale9PrefSize(Size(711, 515), 0, 0, 0, 0);
    upper->setPosition(centreOf(panel));
    panel->addChild(upper);
    SC9Sprite* line = SC9Sprite::create("Sc9Pop_Common_Line.png");
    line->setScale9PrefSize(Size(645, 3), 0, 0, 0, 0);
    line->setPosition(centreOf(panel) - Vec2(0, 150));
    panel->addChild(line);

    titleBack = SC9Sprite::create("Sc9Pop_TitleBack.png");
    titleBack->setScale9PrefSize(Size(312, 85), 0, 0, 0, 0);
    titleBack->setPosition(568, 548);
    popupLayer->addChild(titleBack);
    Label* title = createLabelTTF(titleBack, "Out Of Booster", style::kTitleFont, 40, Vec2(250, 40),
                                  centreOf(titleBack) + Vec2(0, 5), Color4B::WHITE, 0);
    title->enableOutline(Color4B(68, 17, 127, 255), 3);
    StringConvertToUpperCase(title);

    closeButton = createCloseButton(popupLayer, Vec2(896, 545));

    character = MSSprite::create("BoosPur_Character.png");
    character->setPosition(383, 357);
    popupLayer->addChild(character);

    box = MSSprite::create("BoosPur_Box.png");
    box->setPosition(691, 418);
    popupLayer->addChild(box);
    // Starts without a picture, which setwhichBooster supplies.
    boosterPicture = MSSprite::create();
    boosterPicture->setPosition(centreOf(box));
    box->addChild(boosterPicture);
    // The caption is drawn twice at the same spot: this one, with a white outline of 6, forms a
    // rim around the yellow one, whose outline is 2. Both have z 101, so the order of creation
    // keeps the yellow one on top.
    Label* quantityBack = createLabelTTF(box, "1X", style::kTitleFont, 50, Vec2(130, 50),
                                         Vec2(110.25f, 38.82f), Color4B::WHITE, 0);
    quantityBack->enableOutline(Color4B::WHITE, 6);
    quantityBack->setLocalZOrder(101);
    Label* quantity = createLabelTTF(box, "1X", style::kTitleFont, 45, Vec2(130, 50),
                                     Vec2(110.25f, 38.82f), Color4B(255, 242, 64, 255), 0);
    quantity->enableOutline(Color4B(195, 58, 5, 255), 2);
    quantity->setLocalZOrder(101);

    // A first text, replaced once setwhichBooster finds its id among the choices.
    description = createLabelTTF(popupLayer, "Serve All Customer at once", style::kTextFont, 40,
                                 Vec2(339, 79), Vec2(690, 305), style::kPopupMessage, -8);

    gemsLabel = createLabelTTF(popupLayer, "Your Gems :", style::kTextFont, 45, Vec2(206, 45),
                               Vec2(610, 141), style::kPopupMessage, 0);
    // The caption ends at x 610 and the balance begins at 682, with the gem at 646 between them.
    // Anchoring the two at their inner edges keeps longer texts from growing into the gem.
    gemsLabel->setAnchorPoint(Vec2(1, 0.5f));
    gemsLabel->setAlignment(TextHAlign::Right, TextVAlign::Center);
    diamondIcon = MSSprite::create("BoosPur_Diamond.png");
    diamondIcon->setPosition(646, 141);
    popupLayer->addChild(diamondIcon);
    balanceLabel = createLabelTTF(popupLayer, std::to_string(getDiamond()), style::kTextFont, 43,
                                  Vec2(188, 45), Vec2(682, 141), style::kPopupMessage, 0);
    balanceLabel->setAnchorPoint(Vec2(0, 0.5f));
    balanceLabel->setAlignment(TextHAlign::Left, TextVAlign::Center);

    buyButton = createCaptionButton(popupLayer, Vec2(690, 222), Size(216, 74), "",
                                    {.picture = kGreenButtonPicture, .z = 0});
    Label* price =
        createLabelTTF(buyButton, std::to_string(kPrice), style::kTitleFont, 48, Vec2(88, 48),
                       centreOf(buyButton) + Vec2(30, -2), Color4B::WHITE, 0);
    price->enableOutline(style::kGreenButtonOutline, 2);
    MSSprite* buttonDiamond = MSSprite::create("BoosPur_Diamond.png");
    buttonDiamond->setPosition(60, 36);
    buyButton->addChild(buttonDiamond);

    // The owned count is kept up to date but stays off screen.
    MSSprite* badge = MSSprite::create("BoosPur_Counter.png");
    badge->setPosition(style::kOffScreen);
    popupLayer->addChild(badge);
    ownedLabel = createLabelTTF(popupLayer, "0", style::kTextFont, 42, Vec2(60, 42),
                                style::kOffScreen, Color4B::WHITE, 0);
    ownedLabel->enableBold();
}

// The parts come in from the panel outwards, with the close button last. The three pieces of the
// balance row share one delay so that they appear as a unit.
void BoosterPurchaseSingle::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.2f);
    PopupJellyEffect(character, 0.4f);
    PopupJellyEffect(box, 0.5f);
    PopupJellyEffect(description, 0.6f);
    PopupJellyEffect(buyButton, 0.7f);
    for (Node* node : {static_cast<Node*>(gemsLabel), static_cast<Node*>(diamondIcon),
                       static_cast<Node*>(balanceLabel)})
        PopupJellyEffect(node, 0.8f);
    PopupJellyEffect(closeButton, 0.9f);
    // Taps wait until everything is in.
    popupLayer->runAction(DelayTime::create(0.9f));
    // The fade is over after 0.4 s, well before the taps are let in at 0.9 s.
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

// Expects one of the ids in kChoices. Another id leaves the picture and description as they are,
// yet it is still stored, and buy would add that booster.
void BoosterPurchaseSingle::setwhichBooster(int id) {
    booster = id;
    for (const BoosterChoice& choice : kChoices) {
        if (choice.id != id) continue;
        boosterPicture->setTexture(choice.picture);
        description->setString(MultiLanguage(choice.description));
    }
    ownedLabel->setString(std::to_string(getBoosterCount(id)));
}

// Within this class updates are scheduled by buy, when it turns a purchase down for lack of
// diamonds.
void BoosterPurchaseSingle::update(float) {
    // A purchase made in the shop from the alert shows at once.
    const std::string balance = std::to_string(getDiamond());
    // The comparison spares the label a new text on frames where the balance has not moved.
    if (balanceLabel->getString() != balance) balanceLabel->setString(balance);
}

bool BoosterPurchaseSingle::onTouchesBegan(Touch*, Event*) {
    if (popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, buyButton, touchPoint_)) {
        TapEffect(buyButton);
        ButtonSound();
        buy();
        // A further purchase needs a new tap after this.
        popupLayer->runAction(DelayTime::create(0.4f));
    } else if (isTapped(this, closeButton, touchPoint_)) {
        isAppComeFromBackground = false;
        TapEffect(closeButton);
        ButtonSound();
        // The lock lasts 1.2 s: 0.2 s until close runs and another 1 s for the exit, so neither a
        // purchase nor a second close can start meanwhile.
        popupLayer->runAction(Sequence::create(DelayTime::create(0.2f),
                                               CallFunc::create([this] { close(); }),
                                               DelayTime::create(1.0f)));
    }
    return true;
}

// The balance is checked before anything changes, so a refusal leaves the stock as it was. Exactly
// 33 diamonds are enough, 32 are not.
void BoosterPurchaseSingle::buy() {
    if (getDiamond() < kPrice) {
        scheduleUpdate();
        if (AleartMsgCommon* alert = showAlert(this, "You do not have enough diamond to purchase",
                                               100, AlertOk::OpenShop))
            alert->setTag(kAlertTag);
        return;
    }
    const Vec2 from = cdPanel ? cdPanel->getDiamondEndPosi() : Vec2::ZERO;
    DiamondDeductEffect(buyButton, this, kPrice, from);
    addBooster(booster, 1);
    // Both labels are read back from the stores after the purchase, not calculated from the old
    // text. The balance cannot be left to update, which may not be scheduled yet.
    balanceLabel->setString(std::to_string(getDiamond()));
    ownedLabel->setString(std::to_string(getBoosterCount(booster)));
}

// The bar is told while the popup still hangs on it. Under a parent that is not a BoostTopPanel
// the cast gives null and just the exit effect runs.
void BoosterPurchaseSingle::close() {
    if (auto* bar = dynamic_cast<BoostTopPanel*>(getParent())) {
        bar->ResumeAll();
        bar->refreshLbl();
    }
    PopupExitEffectCommon(this, dim);
}
