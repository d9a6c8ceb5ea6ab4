/*
 * Offers sign-in with Google or Apple in one popup and closes it when the shared flag isSignIn
 * goes up. init builds the nodes directly on the popup, without a separate layer. A finished touch
 * on either sign-in button starts the per-frame update and then the matching sign-in call, and
 * update does the waiting and the removal.
 */
#include "online/login_option.h"

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sc9_sprite.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "online/login_helper.h"

using namespace engine;

namespace {
const Color4B kText{114, 38, 181, 255};
const Color4B kTitleOutline{70, 0, 133, 255};

// A sign-in button: the wide white button, its caption in black and its icon.
MSSprite* signInButton(Node* parent, const Vec2& pos, const char* caption, const char* icon) {
    MSSprite* b = createTPSprite(parent, "LP_NewLogin_BTN.png", pos, 10);
    const Size s = b->getContentSize();
    // The caption leaves room for the icon on the left: on a button 300 wide it is 190 wide,
    // centred at 175, and so spans 80 to 270.
    createLabelTTF(b, caption, style::kTextFont, 40, {s.width - 110, s.height - 30},
                   {s.width / 2 + 25, s.height / 2}, Color4B::BLACK, 0);
    createTPSprite(b, icon, {35, s.height / 2}, 1);
    return b;
}
}  // namespace

// No screen opens LoginOption: the title and the settings sign in through
// LoginHelper directly; the popup is ready for an opener.
Scene* LoginOption::createScene() { return createPopupScene<LoginOption>(); }

bool LoginOption::init() {
    if (!PopupBase::init("LoginOption")) return false;
    createTPSprite(this, "Complete_PopupBg.png", {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}, 0);
    SC9Sprite* panel = createSC9Sprite(this, "Sc9Pop_BG.png", {568, 345}, 1);
    panel->setScale9PrefSize({462, 346}, 0, 0, 0, 0);
    createLabelTTF(this, "Log In to save your game progress.", style::kTextFont, 25, {380, 40},
                   {568, 425}, kText, -6)
        ->setLocalZOrder(3);
    SC9Sprite* ribbon = createSC9Sprite(this, "Sc9Pop_TitleBack.png", {568, 487}, 2);
    ribbon->setScale9PrefSize({312, 85}, 0, 0, 0, 0);
    const Size rs = ribbon->getContentSize();
    Label* title = createLabelTTF(ribbon, "Log In", style::kTitleFont, 55, {200, 55},
                                  {rs.width / 2, rs.height / 2 + 1}, Color4B::WHITE, 0);
    title->enableOutline(kTitleOutline, 3);
    closeButton = createTPSprite(this, "UI_Com_Close.png", {764, 485}, 3);
    googleButton = signInButton(this, {568, 260}, "Sign in with Google", "LP_NewLogin_GIcon.png");
    createLabelTTF(this, "Or", style::kTextFont, 25, {50, 50}, {568, 312}, kText, -6)
        ->setLocalZOrder(3);
    appleButton = signInButton(this, {568, 366}, "Sign in with Apple", "LP_NewLogin_AIcon.png");
    return true;
}

void LoginOption::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // Asked of the whole popup, not of one button, because the closing sequence below runs as an
    // action on the popup itself; touches during that time should not start a sign-in.
    if (isBusy(this)) return;
    if (hits(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        // The delay of 0.2 seconds lets the tap effect show before the popup removes itself.
        runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create()));
    } else if (hits(this, googleButton, touchPoint_)) {
        TapEffect(googleButton);
        ButtonSound();
        scheduleUpdate();
        demoClass::GoogleSignIN();
    } else if (hits(this, appleButton, touchPoint_)) {
        TapEffect(appleButton);
        ButtonSound();
        scheduleUpdate();
        LoginHelper::getInstance()->Login();
    }
}

void LoginOption::update(float) {
    // The poll does not ask which button was used, so either sign-in closes the popup. If the
    // player is already signed in, the first update after a tap closes it; if the sign-in fails,
    // it stays open for another try.
    if (!isSignIn) return;
    unscheduleUpdate();
    removeNow(this);
}
