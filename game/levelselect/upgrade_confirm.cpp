/*
 * Builds the question shown before a kitchen upgrade, then buys or closes on a tap. init fixes the
 * truck and item first, because createPopup prices and draws from them and PopupEnter animates the
 * nodes createPopup made. Running actions on popupLayer serve as the input lock: onTouchesBegan
 * ignores taps while one runs, and both PopupEnter and press start one. A purchase refreshes the
 * parent and closes, while a refused one leaves the popup open under an alert.
 */
#include "levelselect/upgrade_confirm.h"

#include <cstdio>
#include <string>

#include "core/aleart_msg_common.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/truck_dispatch.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "levelselect/kitchen_upgrade.h"
#include "levelselect/start_screen.h"

namespace {
using engine::Vec2;
constexpr int kAlertZ = 100;
}  // namespace

UpgradeConfirm* openUpgradeConfirm(engine::Node* levelSelect, int z, int tag) {
    return addPopupTo<UpgradeConfirm>(levelSelect, z, tag);
}

engine::Scene* UpgradeConfirm::createScene() { return createPopupScene<UpgradeConfirm>(); }

bool UpgradeConfirm::init() {
    if (!PopupBase::init("UpgradeConfirm")) return false;
    truck = RunningTruck;
    item = GLV::getInstance()->getUpgradeItem();
    createPopup();
    PopupEnter();
    return true;
}

void UpgradeConfirm::createPopup() {
    const PopupFrame frame = createPopupFrame(this, {520, 380}, {.panelAt = {568, 340}});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    nameLabel = createLabelTTF(popupLayer, CMNGetItemName(item), style::kTitleFont, 40,
                               Vec2(400, 50), Vec2(568, 480), style::kPopupText, 0);
    picture = createTPSprite(popupLayer, getItemImageName(item, 1), Vec2(568, 395), 1);

    // The quote only feeds the labels and the icon here; buyAction passes truck and item to
    // buyKitchenUpgrade, not this price.
    const UpgradeQuote quote = quoteUpgrade(truck, item);
    char text[64];
    // A long translation of the word is cut at 63 bytes instead of running past the buffer. At
    // level 2 the line ends in "2 > 3".
    std::snprintf(text, sizeof text, "%s %d > %d", MultiLanguage("Level").c_str(), quote.level,
                  quote.level + 1);
    levelLabel = createLabelTTF(popupLayer, text, style::kTextFont, 34, Vec2(360, 44),
                                Vec2(568, 315), style::kPopupText, 0);

    buyButton = createCaptionButton(popupLayer, Vec2(568, 230), engine::Size(220, 70), "",
                                    {.picture = kGreenButtonPicture, .z = 2});
    const engine::Size box = buyButton->getContentSize();
    // A coin shortfall is paid in diamonds, so the button names what it takes.
    const bool diamonds = quote.diamondsNeeded > 0;
    createTPSprite(buyButton, diamonds ? "Qor_LCIconDiamond.png" : "Qor_LCIconCoin.png",
                   Vec2(45, box.height / 2), 1);
    priceLabel =
        createLabelTTF(buyButton, std::to_string(diamonds ? quote.diamondsNeeded : quote.coinPrice),
                       style::kTitleFont, 40, Vec2(130, 50), Vec2(130, box.height / 2 - 3),
                       engine::Color4B::WHITE, 0);
    if (priceLabel) priceLabel->enableOutline(style::kGreenButtonOutline, 2);
    closeButton = createCloseButton(popupLayer, Vec2(805, 505), 3);
}

void UpgradeConfirm::PopupEnter() {
    using namespace engine;
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(picture, 0.2f);
    PopupJellyEffect(buyButton, 0.3f);
    PopupJellyEffect(closeButton, 0.4f);
    // This delay changes nothing on screen. It keeps the layer busy for 0.4 s, until the dim's
    // fade ends (0.1 + 0.3), so taps are ignored up to then.
    popupLayer->runAction(DelayTime::create(0.4f));
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

bool UpgradeConfirm::onTouchesBegan(engine::Touch*, engine::Event*) {
    if (popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, buyButton, touchPoint_))
        press(buyButton, &UpgradeConfirm::buyAction);
    else if (isTapped(this, closeButton, touchPoint_))
        press(closeButton, &UpgradeConfirm::closeAction);
    return true;
}

// Runs the tapped button's action after 0.2 s, leaving time for the tap effect. The 1 s delay
// behind it keeps popupLayer busy for 1.2 s in all, so a second tap in that time can't start
// another purchase.
void UpgradeConfirm::press(engine::Node* button, void (UpgradeConfirm::*action)()) {
    using namespace engine;
    TapEffect(button);
    ButtonSound();
    popupLayer->runAction(Sequence::create(DelayTime::create(0.2f),
                                           CallFunc::create([this, action] { (this->*action)(); }),
                                           DelayTime::create(1.0f)));
}

void UpgradeConfirm::buyAction() {
    if (!buyKitchenUpgrade(truck, item)) {
        showAlert(this, "You do not have enough coins to upgrade this item", kAlertZ,
                  AlertOk::OpenShop);
        return;
    }
    Sound_CoinGo();
    // The cast gives null for any other kind of parent, and the purchase then closes without a
    // refresh.
    if (auto* levelSelect = dynamic_cast<StartScreen*>(getParent()))
        levelSelect->ChangeUpgradeBenefits();
    closeAction();
}

void UpgradeConfirm::closeAction() { PopupExitEffectCommon(this, dim); }
