/*
 * Shows a fixed message and closes itself when its Ok button is tapped. Creating it builds the
 * nodes and then starts the entry on them, so CreatePopup has to run before PopupEnter, and the
 * caller just adds the popup to a parent, as ShowInternetMsg does. A tap on Ok plays its effect
 * and sound, and a short wait later the common exit effect takes over.
 */
#include "bridge/qor_internet_error.h"

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using engine::Color4B;
using engine::Size;
using engine::Vec2;

namespace {
constexpr const char* kOkPicture = "Sc9Pop_GreenBTN.png";
}  // namespace

engine::Scene* QorInternetError::createScene() { return createPopupScene<QorInternetError>(); }

bool QorInternetError::init() {
    if (!PopupBase::init("QorInternetError")) return false;
    CreatePopup();
    PopupEnter();
    return true;
}

void QorInternetError::CreatePopup() {
    const PopupFrame frame = createPopupFrame(
        this, {472, 366}, {.panelAt = {568, 331}, .dimAt = {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}});
    background = frame.dim;
    popupNode = frame.layer;
    panel = frame.panel;
    titleBack = createTitlePlate(popupNode, Vec2(568, 488), Size(312, 85), "Advice").back;

    const Size p = panel->getContentSize();
    messageLabel1 = createLabelTTF(
        panel, "Something went wrong, Please try again", style::kTextFont, 50, Vec2(371, 89),
        Vec2(p.width / 2, p.height / 2 + 55), Color4B(113, 0, 177, 255), 0);
    messageLabel2 = createLabelTTF(panel, "or check internet", style::kTextFont, 50, Vec2(234, 64),
                                   Vec2(p.width / 2, p.height / 2 - 20), style::kPopupText, 0);

    // The caption stays empty because the Ok label is added below with its own font size, outline
    // and a shift of 5 down.
    okButton = createCaptionButton(popupNode, Vec2(568, 231), Size(211, 73), "",
                                   {.picture = kGreenButtonPicture, .z = 0});
    AddButtonGlowEffect(okButton, kOkPicture);
    const Size b = okButton->getContentSize();
    if (auto* ok = createLabelTTF(okButton, "Ok", style::kTitleFont, 55, Vec2(140, 55),
                                  Vec2(b.width / 2, b.height / 2 - 5), Color4B::WHITE, 0)) {
        ok->enableOutline(Color4B(0, 40, 0, 255), 2);
    }
}

// The parts enter one after another, and the wait on popupNode matches the last value, Ok's 0.7.
// If a part is made to enter later, the wait has to grow with it.
void QorInternetError::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.2f);
    PopupJellyEffect(messageLabel1, 0.5f);
    PopupJellyEffect(messageLabel2, 0.6f);
    PopupJellyEffect(okButton, 0.7f);
    // Taps wait for the entry to end.
    popupNode->runAction(engine::DelayTime::create(0.7f));
    background->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                                   engine::FadeTo::create(0.3f, 255)));
}

bool QorInternetError::onTouchesBegan(engine::Touch*, engine::Event*) {
    if (popupNode->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, okButton, touchPoint_)) {
        // Ok's entry effect is started with the same 0.7 as the wait, so it may still be running;
        // it is stopped so that it doesn't work against the tap effect.
        okButton->stopAllActions();
        TapEffect(okButton);
        ButtonSound();
        // The last wait keeps popupNode busy until the popup is gone.
        popupNode->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.3f),
            engine::CallFunc::create([this] { PopupExitEffectCommon(this, background); }),
            engine::DelayTime::create(1.0f)));
    }
    // A touch that misses Ok is claimed as well.
    return true;
}

// The wrapper lives here, beside the popup it shows.
void demoClass::ShowInternetMsg(engine::Node* parent) {
    if (!parent) return;
    // The z of 10000 draws the popup above siblings with a lower one, and the tag lets it be found
    // among the parent's children.
    if (auto* popup = QorInternetError::create())
        parent->addChild(popup, 10000, bridge::kInternetErrorTag);
}
