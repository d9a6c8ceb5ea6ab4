/*
 * Builds four small popups and answers their taps: a welcome reward, a quit confirmation, a
 * level-key notice and a support invitation. Each init stops if the base init fails, then creates
 * the nodes and, except in the quit confirmation, starts the entrance, which uses the pointers
 * just stored and so has to come second. A touch handler calls its base first, gives up while
 * isBusy(layer) holds, and then tests its buttons against touchPoint_. A hit plays the tap effect
 * and sound at once and leaves the real action to a delayed callback.
 */
#include "popups/small_popups.h"

#include "bridge/system_ui.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "levelselect/start_screen.h"
#include "popups/popup_links.h"

using namespace engine;

SupportScreen* openSupportScreen(engine::Node* parent, int z) {
    return addPopupTo<SupportScreen>(parent, z);
}

namespace {
const Color4B kRedOutline{174, 0, 0, 255};
// This is the outline of the button captioned No, an opaque dark blue. It does not mean that the
// outline is absent.
const Color4B kNoOutline{0, 74, 122, 255};

// The backdrop covers the visible screen, whatever its shape.
Vec2 screenCentre() { return {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}; }

// Opacity drops to 0 before the action starts, so the dim stays invisible during the wait instead
// of showing at full strength and then fading. With a wait of 0.1 and 0.3 seconds of fading, it is
// fully opaque after 0.4 s.
void fadeInDim(Node* dim, float wait, float seconds) {
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(wait), FadeTo::create(seconds, 255)));
}
}  // namespace

// --- Welcome reward ------------------------------------------------------------

bool QorWelComeReward::init() {
    if (!PopupBase::init("QorWelComeReward")) return false;
    CH1CreatePopup();
    CH1PopupEnter();
    return true;
}

void QorWelComeReward::CH1CreatePopup() {
    const PopupFrame shell =
        createPopupFrame(this, {525, 408}, {.panelAt = {568, 326}, .dimAt = screenCentre()});
    dim = shell.dim;
    layer = shell.layer;
    panel = shell.panel;
    back = createTPSprite(layer, "Qor_WR_BackPopup.png", {568, 353}, 1);
    heart = createTPSprite(layer, "Qor_WR_Heart.png", {568, 366}, 2);
    smallHeart = createTPSprite(layer, "Qor_WR_HeartSmall.png", {622, 278}, 2);
    hourLabel = createLabelTTF(layer, "1 Hour", style::kTextFont, 38, {130, 37}, {540, 278},
                               style::kPopupMessage, 0);
    // Order 3 draws the label in front of the back picture and the two hearts, which are created
    // with 1 and 2.
    layer->reorderChild(hourLabel, 3);
    titleBack = createTitlePlate(layer, {568, 501}, {346, 95}, "Welcome Reward",
                                 plateTitle(style::kTextFont, 55, style::kDarkVioletOutline))
                    .back;
    okButton = createCaptionButton(layer, {568, 212}, {229, 72}, "OK",
                                   {kGreenButtonPicture, 45, style::kGreenButtonOutline});
}

// The parts come in from back to front, with offsets rising from 0.1 for the panel to 0.5 for the
// button. The heart, small heart and label share 0.4 and so move as one group.
void QorWelComeReward::CH1PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.2f);
    PopupJellyEffect(back, 0.3f);
    // The casts give the braced list a single element type. Sprite and label pointers mixed in it
    // would not compile.
    for (Node* n :
         {static_cast<Node*>(heart), static_cast<Node*>(smallHeart), static_cast<Node*>(hourLabel)})
        PopupJellyEffect(n, 0.4f);
    PopupJellyEffect(okButton, 0.5f);
    // This delay changes nothing on the layer itself. It keeps an action running there for 0.5 s,
    // the same time as the button's offset, and the touch handler asks isBusy(layer) before it
    // accepts a tap.
    layer->runAction(DelayTime::create(0.5f));
    fadeInDim(dim, 0.1f, 0.3f);
}

// OK is the one control that reacts, and it does so as soon as the finger goes down. A tap
// elsewhere still returns true but leaves the popup open.
bool QorWelComeReward::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(layer) || !hits(this, okButton, touchPoint_)) return true;
    TapEffect(okButton);
    ButtonSound();
    // The hour already runs: the heart only flies to the counter.
    ItemAddEffect(heart, this, "CH1_UITopPanelHeart.png", 1, {302, 616}, false);
    // The exit waits 0.9 s, against 0.2 s for the actions of the other popups here, which gives
    // the heart time to fly before the popup leaves.
    runThen(
        layer, 0.9f, [this] { CHPopupExit(dim, nullptr, this); }, 1.0f);
    return true;
}

// --- Exit confirmation -----------------------------------------------------------

Scene* ExitGame::createScene() { return createPopupScene<ExitGame>(); }

bool ExitGame::init() {
    if (!PopupBase::init("ExitGame")) return false;
    createPopup();
    return true;
}

// Layer is kept for the tap timers and dim for the exit effect. The title and the question need no
// members, since nothing touches them after this.
void ExitGame::createPopup() {
    const PopupFrame shell =
        createPopupFrame(this, {462, 346}, {.panelAt = {568, 360}, .dimAt = screenCentre()});
    dim = shell.dim;
    layer = shell.layer;
    TitleLook titleLook = plateTitle(style::kTitleFont, 47, {105, 21, 165, 255}, {223, 47});
    titleLook.shift = {0, 0};  // on the plate's middle
    createTitlePlate(layer, {568, 505}, {312, 85}, "exit game", titleLook);
    createLabelTTF(layer, "Sure You Wanna Quit?", style::kTextFont, 40, {346, 106}, {568, 387},
                   style::kPopupMessage, 0);
    // Captions 20 narrower than their buttons and 45 high.
    noButton = createCaptionButton(layer, {662, 278}, {170, 60}, "No",
                                   {kBlueButtonPicture, 45, kNoOutline, 2, {150, 45}});
    yesButton = createCaptionButton(layer, {474, 278}, {170, 60}, "Yes",
                                    {kRedButtonPicture, 45, kRedOutline, 2, {150, 45}});
}

// Accepts the touch without acting on it. The buttons are tested in onTouchesEnded, so nothing is
// decided until the finger lifts.
bool ExitGame::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    return true;
}

void ExitGame::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    // One touch can pick one button at most. At the sizes given in createPopup, No spans x 577 to
    // 747 and Yes 389 to 559, which leaves a gap of 18 where a tap does nothing.
    if (hits(this, noButton, touchPoint_)) {
        TapEffect(noButton);
        ButtonSound();
        runThen(
            layer, 0.2f, [this] { PopupExitEffectCommon(this, dim); }, 0.6f);
    } else if (hits(this, yesButton, touchPoint_)) {
        TapEffect(yesButton);
        ButtonSound();
        // Every setting was flushed when it was written: nothing to save.
        runThen(
            layer, 0.2f, [] { Director::getInstance()->end(); }, 1.0f);
    }
}

// --- Level-key notice ------------------------------------------------------------

Scene* FindJob::createScene() { return createPopupScene<FindJob>(); }

bool FindJob::init() {
    if (!PopupBase::init("FindJob")) return false;
    createPopup();
    PopupEnter();
    return true;
}

void FindJob::createPopup() {
    const PopupFrame shell =
        createPopupFrame(this, {474, 358}, {.panelAt = {568, 350}, .dimAt = screenCentre()});
    dim = shell.dim;
    layer = shell.layer;
    panel = shell.panel;
    message = createLabelTTF(layer, "Please Collect Previous Level Key Or Play Extra Levels!",
                             style::kTextFont, 35, {376, 122}, {568, 378}, style::kPopupMessage, 0);
    goButton = createCaptionButton(layer, {568, 255}, {229, 72}, "Go To Level",
                                   {kGreenButtonPicture, 30, {0, 96, 0, 255}});
    // The caption gets its own box of 180 x 40 inside the 229 x 72 button. Centred, that leaves
    // 24.5 free on each side and 16 above and below.
    Label* caption = buttonCaption(goButton);
    caption->setDimensions(180, 40);
}

void FindJob::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(message, 0.3f);
    PopupJellyEffect(goButton, 0.4f);
    layer->runAction(DelayTime::create(0.4f));
    fadeInDim(dim, 0.1f, 0.3f);
}

// Replaces the default message, so it can be called only after init has created the label.
// Overflow goes to NONE and back to SHRINK so that the new text is fitted afresh. The box repeats
// the 376 x 122 from createPopup, and the two should change together.
void FindJob::SetTextName(const std::string& text) {
    message->setString(text);
    message->setOverflow(Label::Overflow::NONE);
    message->setDimensions(376, 122);
    message->setOverflow(Label::Overflow::SHRINK);
}

bool FindJob::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(layer) || !hits(this, goButton, touchPoint_)) return true;
    TapEffect(goButton);
    ButtonSound();
    runThen(
        layer, 0.2f,
        [this] {
            // The parent is looked up when the delay ends, not at the tap. The cast gives null
            // both for a missing parent and for one of another type, and either way the popup just
            // logs and stays. Nothing in this callback removes the popup itself.
            if (auto* levelSelect = dynamic_cast<StartScreen*>(getParent()))
                levelSelect->FindLatestLevel();
            else
                engine::log("FindJob: not over a level select; staying");
        },
        0.4f);
    return true;
}

// --- Support ---------------------------------------------------------------------

bool SupportScreen::init() {
    if (!PopupBase::init("SupportScreen")) return false;
    createPopup();
    PopupEnter();
    return true;
}

void SupportScreen::createPopup() {
    const PopupFrame shell =
        createPopupFrame(this, {458, 352}, {.panelAt = {568, 350}, .dimAt = screenCentre()});
    dim = shell.dim;
    layer = shell.layer;
    panel = shell.panel;
    // The scale applies to everything on the layer, so the positions and sizes below are in
    // unscaled units. The 458 x 352 panel, for example, appears as about 504 x 387.
    layer->setScale(1.1f);
    // A backdrop behind the message.
    header = createTPSprite(layer, "Discordheader.png", {571, 391}, 0);
    message = createLabelTTF(
        layer,
        "Hey! Now You Can Communicate With Us Directly By Joining Our Chat Group. Where You Can "
        "Give Your Ideas And Suggestions To Improve The Game. Let's Create The Best Game Together!",
        style::kTextFont, 25, {320, 130}, {567, 389}, {163, 58, 152, 255}, -6);
    // The title sits at (575, 500), a little right of the plate's middle, and
    // keeps its case in every language.
    TitleLook titleLook = plateTitle(style::kTitleFont, 40, style::kDarkVioletOutline);
    // The shift counts from the plate's centre and comes to 7 right and 1 up. The subtracted 568
    // and 499 repeat the plate position passed in the next call. If the plate moves, they must
    // change too, or the title leaves (575, 500).
    titleLook.shift = {575 - 568, 500 - 499};
    titleLook.upperCase = false;
    // Both parts of the title are kept because PopupEnter brings the label in 0.1 after its plate.
    const PopupTitle plate = createTitlePlate(layer, {568, 499}, {312, 85}, "Support", titleLook);
    titleBack = plate.back;
    title = plate.label;
    closeButton = createTPSprite(layer, "NSS_CloseBTN.png", {776, 482}, 5);
    // The caption fills the button less 20 x 10, 2 below its middle.
    joinButton = createCaptionButton(
        layer, {580, 248}, {229, 72}, "Join",
        {kGreenButtonPicture, 60, style::kGreenButtonOutline, 3, {209, 62}, {0, -2}});
    // Shows the same address that Join opens. The label is display only: onTouchesEnded tests just
    // the close and join buttons, so a tap on this text does nothing.
    link = createLabelTTF(layer, links::kChatGroup, style::kTextFont, 30, {350, 50}, {565, 305},
                          {0, 148, 32, 255}, -8);
}

void SupportScreen::PopupEnter() {
    layer->runAction(DelayTime::create(0.5f));
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(header, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    PopupJellyEffect(title, 0.4f);
    PopupJellyEffect(joinButton, 0.5f);
    PopupJellyEffect(message, 0.6f);
    PopupJellyEffect(link, 0.7f);
    PopupJellyEffect(closeButton, 0.8f);
    fadeInDim(dim, 0.2f, 0.4f);
}

bool SupportScreen::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    return true;
}

// Close leaves through the exit effect, while Join opens the chat link and then drops the popup
// without one.
void SupportScreen::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    if (hits(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        closeWithExit(layer, this, dim, 0.2f, 1.0f);
    } else if (hits(this, joinButton, touchPoint_)) {
        TapEffect(joinButton);
        ButtonSound();
        runThen(
            layer, 0.2f,
            [this] {
                bridge::openLink(links::kChatGroup);
                // Removal comes last because the popup may be destroyed by it, so nothing after
                // this call may use its members.
                removeNow(this);
            },
            1.0f);
    }
}
