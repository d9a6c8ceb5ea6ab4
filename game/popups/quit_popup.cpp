/*
 * Asks for confirmation before a level is given up. OK plays the heart deduction unless hearts are
 * unlimited and redirects to the world map; the close button puts a new pause screen on the same
 * parent and removes this popup. Both ways out set leaving first, so whichever is tapped first
 * wins and later taps do nothing.
 */
#include "popups/quit_popup.h"

#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/world_redirect.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "results/pause_screen.h"
#include "results/won_level.h"

using namespace engine;

namespace {}  // namespace

Scene* QuitPopup::createScene() { return createPopupScene<QuitPopup>(); }

bool QuitPopup::init() {
    if (!PopupBase::init("QuitPopup")) return false;
    createPopup();
    PopupEnter();
    return true;
}

void QuitPopup::createPopup() {
    const PopupFrame frame = createPopupFrame(this, {480, 320});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    textLabel = createLabelTTF(popupLayer, MultiLanguage("You will lose a life!"),
                               style::kTitleFont, 40, {420, 90}, {568, 400}, style::kPopupText, 0);
    // Also the node HeartDeductEffect() starts from in OkBTNAction().
    heart = createTPSprite(
        popupLayer, heartsAreUnlimited() ? "UITopPanelInifinityHeart.png" : "UITopPanelHeart.png",
        {568, 320}, 1);
    okButton = createGreenButton(popupLayer, {568, 225}, MultiLanguage("OK"), 40, 160);
    closeButton = createCloseButton(popupLayer, {790, 475}, 1, CloseLook::Cross);
}

void QuitPopup::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(textLabel, 0.2f);
    PopupJellyEffect(okButton, 0.3f);
    PopupJellyEffect(closeButton, 0.4f);
    enterPopupFrame(popupLayer, dim, kEntrySeconds);
}

void QuitPopup::OkBTNAction() {
    if (leaving) return;
    leaving = true;
    DisableTouch();
    if (!heartsAreUnlimited()) HeartDeductEffect(heart, this, 1);
    RedirectToWorldWithTransition(RunningWorld, this, false);
}

void QuitPopup::CloseBTNAction() {
    if (leaving) return;
    leaving = true;
    DisableTouch();
    // The wait lets the tap effect show before the popup is swapped.
    runAction(Sequence::create(DelayTime::create(kTapDelay), CallFunc::create([this] {
                                   Node* parent = getParent();
                                   // The popup may have lost its parent during the wait; then
                                   // there is nowhere to put a pause screen.
                                   if (!parent) return;
                                   // Untagged, like the quit popup it replaces.
                                   if (PauseScreen* pause = PauseScreen::create())
                                       parent->addChild(pause, kPauseScreenZ);
                                   // This runs inside the popup's own action. Removal drops the
                                   // parent's reference, so the extra one keeps the popup and this
                                   // callback alive until the call is done.
                                   retain();
                                   removeFromParent();
                                   release();
                               })));
}

bool QuitPopup::onTouchesBegan(Touch*, Event*) {
    // Entry actions on popupLayer block taps until they have finished.
    if (leaving || popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, okButton, touchPoint_)) {
        TapEffect(okButton);
        ButtonSound();
        OkBTNAction();
    } else if (isTapped(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        CloseBTNAction();
    }
    return true;
}
