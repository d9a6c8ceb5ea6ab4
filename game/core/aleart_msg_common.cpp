/*
 * Shows a message with an OK and a close button and reports the answer. showAlert creates the
 * popup, which builds itself and starts its entry, and then gives it the text and what OK does. A
 * tap goes through press, which delays the action and blocks further taps; both actions call the
 * stored callback first and start the exit last. OK alone goes on to the shop hook or to the
 * parent.
 */
#include "core/aleart_msg_common.h"

#include <utility>

#include "core/game_state.h"
#include "core/hooks.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/sprite_frame.h"

namespace {

const engine::Size kMessageBox(376, 122);

}  // namespace

AlertHooks& alertHooks() { return hooksOf<AlertHooks, emptyHooks<AlertHooks>>(); }

void resetAlertHooks() { resetHooksOf<AlertHooks, emptyHooks<AlertHooks>>(); }

namespace {
const StateReset kReset(&resetAlertHooks);
}  // namespace

AleartMsgCommon* showAlert(engine::Node* parent, const std::string& text, int z, AlertOk ok) {
    if (!parent) {
        engine::log("showAlert: no screen to show \"%s\" on", text.c_str());
        return nullptr;
    }
    AleartMsgCommon* alert = AleartMsgCommon::create();
    if (!alert) return nullptr;
    parent->addChild(alert, z);
    // The popup is already built with a default text by now, and this call replaces it.
    alert->SetTextName(text, ok == AlertOk::OpenShop, 0);
    return alert;
}

engine::Scene* AleartMsgCommon::createScene() { return createPopupScene<AleartMsgCommon>(); }

bool AleartMsgCommon::init() {
    if (!PopupBase::init("AleartMsgCommon")) return false;
    createPopup();
    PopupEnter();
    return true;
}

void AleartMsgCommon::createPopup() {
    // The start loads the sheet with the other common ones once it has read
    // the progress; an alert shown before it (the splash's, while the
    // progress cannot be read) would lack its buttons' pictures.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPopupButtonsSheet);
    const PopupFrame frame = createPopupFrame(this, {474, 358}, {.panelAt = {568, 351}});
    background = frame.dim;
    popupNode = frame.layer;
    panel = frame.panel;
    closeButton = createCloseButton(popupNode, engine::Vec2(772, 489));

    messageLabel = createLabelTTF(popupNode, "Your energy already full.", style::kTextFont, 35,
                                  engine::Vec2(kMessageBox.width, kMessageBox.height),
                                  engine::Vec2(568, 378), style::kPopupMessage, 0);

    okButton = createCaptionButton(popupNode, {568, 253}, {187, 67}, "OK",
                                   {.box = {145, 47}, .shift = {0, -2}, .z = 0});
    AddButtonGlowEffect(okButton, kGreenButtonPicture);
}

void AleartMsgCommon::PopupEnter() {
    using namespace engine;
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(messageLabel, 0.3f);
    PopupJellyEffect(okButton, 0.4f);
    PopupJellyEffect(closeButton, 0.5f);
    // Taps wait for the entry to settle.
    popupNode->runAction(DelayTime::create(0.5f));
    // FadeTo starts from the current opacity, so it is zeroed first; the dimming is full after 0.4
    // seconds, before taps count at 0.5.
    background->setOpacity(0);
    background->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

void AleartMsgCommon::SetTextName(const std::string& text, bool openShop, int shopArg) {
    if (messageLabel) {
        messageLabel->setString(MultiLanguage(text));
        messageLabel->setOverflow(engine::LabelOverflow::NONE);
        messageLabel->setDimensions(kMessageBox.width, kMessageBox.height);
        // SHRINK is set last, when the new text and the box are both in place, so that a long
        // message is fitted to 376 by 122.
        messageLabel->setOverflow(engine::LabelOverflow::SHRINK);
    }
    openShop_ = openShop;
    // Any non-zero argument means the same: 5 reaches the shop hook as 1.
    shopTab_ = shopArg != 0;
}

bool AleartMsgCommon::onTouchesBegan(engine::Touch*, engine::Event*) {
    // While the inner layer animates (entry, or a button's sequence) taps
    // are ignored; the touch is still claimed so nothing below gets it.
    if (popupNode->getNumberOfRunningActions() > 0) return true;
    // Not buttonTapped: the buttons may still settle from their entry when
    // the layer is free again, and a tap then counts.
    if (hits(this, okButton, touchPoint_))
        press(okButton, &AleartMsgCommon::okAction);
    else if (hits(this, closeButton, touchPoint_))
        press(closeButton, &AleartMsgCommon::closeAction);
    return true;
}

void AleartMsgCommon::press(engine::Node* button, void (AleartMsgCommon::*action)()) {
    using namespace engine;
    TapEffect(button);
    ButtonSound();
    // The action runs after 0.2 seconds, and the further second keeps popupNode busy, so another
    // tap in that time can't start a second action while the popup leaves.
    popupNode->runAction(Sequence::create(DelayTime::create(0.2f),
                                          CallFunc::create([this, action] { (this->*action)(); }),
                                          DelayTime::create(1.0f)));
}

void AleartMsgCommon::answered() {
    if (!answered_) return;
    // The callback is moved out and the member cleared before the call, so it runs once even if it
    // leads back here. The explicit nullptr is needed because a moved-from callable needn't be
    // empty.
    auto once = std::move(answered_);
    answered_ = nullptr;
    once();
}

void AleartMsgCommon::okAction() {
    // Comes first, so the parent is looked up after the callback has had its chance to act.
    answered();
    engine::Node* parent = getParent();
    // The shop takes precedence: with openShop_ set, the parent's onAleartMsgOk isn't called, even
    // when no hook is installed. A parent of another type is passed over, and the alert still
    // closes.
    if (openShop_) {
        if (alertHooks().openShop)
            alertHooks().openShop(parent, shopTab_ ? 1 : 0);
        else
            engine::log("AleartMsgCommon: no shop to open");
    } else if (auto* owner = dynamic_cast<AleartMsgParent*>(parent)) {
        owner->onAleartMsgOk();
    }
    PopupExitEffectCommon(this, background);
}

// Closing counts as an answer for the callback, but neither the shop hook nor onAleartMsgOk is
// called.
void AleartMsgCommon::closeAction() {
    answered();
    PopupExitEffectCommon(this, background);
}
