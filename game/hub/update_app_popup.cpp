/*
 * Shows a notice with two choices and acts on the one tapped. init builds the nodes through
 * createPopup, and PopupEnter and onTouchesEnded then use those stored pointers without null
 * checks, so building has to come first. The actions running on contentLayer double as the input
 * lock: while one is running, taps are ignored. Entry and both button branches put a delay there
 * for that purpose.
 */
#include "hub/update_app_popup.h"

#include "bridge/system_ui.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

namespace {

// Reads the button's size at call time, so the button must already have its final size. With a
// size of 123 by 70, the text box is 103 by 45, centred at (61.5, 33).
void addButtonLabel(SC9Sprite* button, const char* text, const engine::Color4B& outline) {
    const engine::Size size = button->getContentSize();
    engine::Label* label =
        createLabelTTF(button, text, style::kTitleFont, 45, {size.width - 20, 45},
                       {size.width / 2, size.height / 2 - 2}, style::kWhite, -8);
    label->enableOutline(outline, 2);
}

}  // namespace

engine::Scene* UpdateAppPopup::createScene() { return createPopupScene<UpdateAppPopup>(); }

bool UpdateAppPopup::init() {
    if (!PopupBase::init("UpdateAppPopup")) return false;
    createPopup();
    return true;
}

void UpdateAppPopup::createPopup() {
    const PopupFrame frame = createPopupFrame(
        this, {482, 376},
        {.panelAt = {568, 332}, .dimAt = {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}, .dimOpacity = 255});
    background = frame.dim;
    contentLayer = frame.layer;
    panel = frame.panel;
    titleBack = createTitlePlate(contentLayer, {568, 487}, {312, 85}, "Update").back;
    messageLabel = createLabelTTF(
        contentLayer, "New Version Of The App Is Available, Please Update The App From Store!",
        style::kTextFont, 35, {346, 156}, {568, 360}, style::kPopupMessage, 0);
    noButton = createCaptionButton(contentLayer, {449, 231}, {123, 70}, "",
                                   {.picture = kRedButtonPicture, .z = 0});
    addButtonLabel(noButton, "No", {154, 0, 0, 255});
    updateButton = createCaptionButton(contentLayer, {640, 231}, {219, 70}, "",
                                       {.picture = kGreenButtonPicture, .z = 0});
    addButtonLabel(updateButton, "Update", {0, 40, 0, 255});
}

void UpdateAppPopup::PopupEnter() {
    using namespace engine;
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    PopupJellyEffect(messageLabel, 0.4f);
    PopupJellyEffect(noButton, 0.5f);
    PopupJellyEffect(updateButton, 0.6f);
    // A bare delay with nothing to animate: it holds the input lock for the first 0.6 seconds of
    // the entry.
    contentLayer->runAction(DelayTime::create(0.6f));
    // The dim was built at full opacity, so it has to be cleared before it can fade in.
    background->setOpacity(0);
    background->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

void UpdateAppPopup::onTouchesEnded(engine::Touch*, engine::Event*) {
    using namespace engine;
    if (contentLayer->getNumberOfRunningActions() > 0) return;
    if (isTapped(this, noButton, touchPoint_)) {
        TapEffect(noButton);
        ButtonSound();
        // The closing delay keeps the lock for 1.2 seconds in total, so a second tap cannot start
        // the exit twice.
        contentLayer->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] {
                                                     PopupExitEffectCommon(this, background);
                                                 }),
                                                 DelayTime::create(1.0f)));
    } else if (isTapped(this, updateButton, touchPoint_)) {
        TapEffect(updateButton);
        ButtonSound();
        // Without a closing delay the lock ends after 0.2 seconds, and both buttons answer again.
        contentLayer->runAction(Sequence::create(
            DelayTime::create(0.2f), CallFunc::create([] { bridge::openLink(kStorePageUrl); })));
    }
}
