/*
 * Builds the Google login popup and waits for the result by polling shared flags. A touch that
 * begins on the Google button starts the sign-in and the per-frame update, which removes the popup
 * once both flags are up. The buttons act when a touch begins; its end just logs the position.
 */
#include "online/gsignin_popup.h"

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/style.h"
#include "engine/log.h"

using namespace engine;

namespace {
const Color4B kMessage{114, 38, 181, 255};
const Color4B kTitleOutline{70, 0, 133, 255};
const Color4B kGoogleOutline{3, 73, 181, 255};
}  // namespace

// No screen opens GSignInPopup: the title and the settings sign in through
// LoginHelper directly; the popup is ready for an opener.
Scene* GSignInPopup::createScene() { return createPopupScene<GSignInPopup>(); }

bool GSignInPopup::init() {
    if (!PopupBase::init("GSignInPopup")) return false;
    dim = createTPSprite(this, "Complete_PopupBg.png", {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}, 0);
    dim->setOpacity(200);
    Create_PlayArea();
    return true;
}

void GSignInPopup::Create_PlayArea() {
    playArea = Layer::create();
    addChild(playArea, 1);
    panel = createSC9Sprite(playArea, "Sc9Pop_BG.png", {568, 345}, 0);
    panel->setScale9PrefSize({462, 346}, 0, 0, 0, 0);
    SC9Sprite* ribbon = createSC9Sprite(playArea, "Sc9Pop_TitleBack.png", {568, 487}, 2);
    ribbon->setScale9PrefSize({312, 85}, 0, 0, 0, 0);
    // The title is a child of the ribbon, so its position is measured within the ribbon and needs
    // the size after the stretch.
    const Size rs = ribbon->getContentSize();
    Label* title = createLabelTTF(ribbon, "Log In", style::kTitleFont, 50, {250, 50},
                                  {rs.width / 2, rs.height / 2 + 2}, Color4B::WHITE, 0);
    title->enableOutline(kTitleOutline, 3);
    googleButton = createTPSprite(playArea, "LPPopupGM.png", {568, 266}, 1);
    const Size gs = googleButton->getContentSize();
    Label* caption = createLabelTTF(googleButton, "Google", style::kTitleFont, 40, {90, 62},
                                    {gs.width / 2 + 20, gs.height / 2}, Color4B::WHITE, 0);
    caption->enableOutline(kGoogleOutline, 2);
    message = createLabelTTF(playArea, "Save Your Game Data By Connecting To Google!",
                             style::kTextFont, 40, {380, 120}, {576, 370}, kMessage, 0);
    message->setLocalZOrder(1);
    closeButton = createTPSprite(playArea, "UI_Com_Close.png", {770, 485}, 10);
}

bool GSignInPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // A button that is still busy is passed over, so a repeated tap does not start a second
    // sign-in or removal meanwhile.
    auto tapped = [&](MSSprite* b) { return hits(this, b, touchPoint_) && !isBusy(b); };
    if (tapped(googleButton)) {
        Touch_Method(kTapPause);
        TapEffect(googleButton, 1.0f);
        demoClass::GoogleSignIN();
        // Nothing polls before this tap; if both flags are already up, the next update closes the
        // popup.
        scheduleUpdate();
    } else if (tapped(closeButton)) {
        Touch_Method(kTapPause);
        TapEffect(closeButton, 1.0f);
        // The wait leaves time for the tap effect to be seen before the popup goes.
        runThen(closeButton, 0.4f, [this] { removeNow(this); });
    }
    return true;
}

void GSignInPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    engine::log("x %d y %d", static_cast<int>(touchPoint_.x), static_cast<int>(touchPoint_.y));
}

void GSignInPopup::update(float) {
    // Both flags are required, so isSignIn alone does not close this popup. While either stays
    // down, the popup remains open and keeps polling.
    if (!isSignIn || !isGoogleSignInDone) return;
    isSignIn_OutCalled = true;
    unscheduleUpdate();
    removeNow(this);
}
