/*
 * Builds a short-lived notice with one OK button. init builds the nodes and then starts the
 * entrance; the popup ends by whichever comes first, the wait carried by the button or a tap on
 * it.
 */
#include "downloads/download_running.h"

#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sc9_sprite.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;

namespace {
const Color4B kText{113, 46, 177, 255};
const Color4B kOkOutline{20, 88, 0, 255};
}  // namespace

Scene* DownloadRunning::createScene() { return createPopupScene<DownloadRunning>(); }

bool DownloadRunning::init() {
    if (!PopupBase::init("DownloadRunning")) return false;
    CHCreatePopup();
    CHPopupEnter();
    return true;
}

void DownloadRunning::CHCreatePopup() {
    const PopupFrame frame =
        createPopupFrame(this, {420, 267},
                         {.panelAt = {568, 320}, .dimAt = {IPAD_WIDTH / 2.0f, IPAD_HEIGHT / 2.0f}});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    createLabelTTF(panel, "Download Running ...", style::kTextFont, 40, {321, 40},
                   {214.67f, 182.89f}, kText, 0);
    okButton = createTPSprite(popupLayer, "Sc9Pop_GreenBTN.png", {568, 280}, 1);
    const Size s = okButton->getContentSize();
    Label* ok = createLabelTTF(okButton, "OK", style::kTitleFont, 45, {100, 45},
                               {s.width / 2, s.height / 2}, Color4B::WHITE, 0);
    ok->enableOutline(kOkOutline, 3);
    // The self-closing wait runs on okButton itself, so stopping the button's actions also cancels
    // it. It removes the popup with no exit effect.
    okButton->runAction(Sequence::create(DelayTime::create(kSelfCloseSeconds),
                                         CallFunc::create([this] { removeNow(this); })));
}

void DownloadRunning::CHPopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(okButton, 0.2f);
    // An empty wait on popupLayer, the node that onTouchesBegan checks with isBusy before it looks
    // at the button.
    popupLayer->runAction(DelayTime::create(0.2f));
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 200)));
}

bool DownloadRunning::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(popupLayer)) return true;
    // Not buttonTapped: the button carries the self-closing wait, so it is
    // never at rest; the tap stops that wait first.
    if (hits(this, okButton, touchPoint_)) {
        // Without this, a tap 2.9 s after opening would be cut short: the exit effect starts 0.3 s
        // later, but the wait would remove the popup after 0.1 s. It comes before TapEffect, so
        // that it does not stop that effect as well.
        okButton->stopAllActions();
        TapEffect(okButton);
        ButtonSound();
        popupLayer->runAction(Sequence::create(
            DelayTime::create(0.3f), CallFunc::create([this] { PopupExitEffectCommon(this, dim); }),
            DelayTime::create(1.0f)));
    }
    return true;
}
