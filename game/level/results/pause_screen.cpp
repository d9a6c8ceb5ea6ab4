/*
 * Runs the in-level pause menu: start boosters, music and sound switches, and the ways out. Taps
 * on boosters only mark them in chosen; Continue() spends the marked ones and enables them before
 * it asks the parent bar to resume the level. Exit() spends nothing and resumes nothing, but hands
 * over to the quit popup on the same parent. Both set leaving first, so only one of the two can
 * run, and only once.
 */
#include "level/results/pause_screen.h"

#include <cstdint>
#include <string>

#include "core/boosters.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "level/boost_top_panel.h"
#include "level/results/quit_popup.h"

using namespace engine;

PauseScreen* openPauseScreen(Node* parent, int z, int tag) {
    return addPopupTo<PauseScreen>(parent, z, tag);
}

namespace {
// Marks a booster as taken by dimming its button to 160 of 255; the same look serves boosters
// already running and those just chosen.
constexpr uint8_t kChosenOpacity = 160;
constexpr float kEntrySeconds = 0.5f;
}  // namespace

Scene* PauseScreen::createScene() { return createPopupScene<PauseScreen>(); }

bool PauseScreen::init() {
    if (!PopupBase::init("PauseScreen")) return false;
    createPopup();
    PopupEnter();
    return true;
}

void PauseScreen::createPopup() {
    const PopupFrame frame = createPopupFrame(this, {520, 380});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    title = createLabelTTF(popupLayer, "Take a Break!", style::kTitleFont, 52, {480, 70},
                           {568, 490}, style::kPopupText, 0);
    GLV* glv = GLV::getInstance();
    // The three buttons stand at x 448, 568 and 688, in the order of kStartBoosters. The slot
    // number also indexes boosterButtons and chosen, so these arrays must keep the same length and
    // order.
    for (std::size_t slot = 0; slot < kStartBoosters.size(); ++slot) {
        const int id = kStartBoosters[slot];
        MSSprite* button = createTPSprite(popupLayer, getBoosterImage_UI(id, false),
                                          {448.0f + 120 * slot, 380}, 1);
        // A booster the level already runs stays marked and cannot change.
        if (glv->isBoosterEnable(id)) button->setOpacity(kChosenOpacity);
        // A child of the button, so its position is counted from the button's corner and it
        // follows the button's pop.
        Label* count =
            createLabelTTF(button, std::to_string(getBoosterCount(id)), style::kTitleFont, 26,
                           {60, 30}, {button->getContentSize().width - 10, 10}, Color4B::WHITE, 0);
        // The count sits on the button's rim, half over the plate: an outline reads on both.
        if (count) count->enableOutline({70, 30, 10, 255}, 2);
        boosterButtons[slot] = button;
    }
    // Each caption stands 108 left of its switch: 382 against 490 for music, 594 against 702 for
    // sound.
    for (auto [text, x] : {std::pair{"Music", 382.0f}, std::pair{"Sound", 594.0f}})
        createLabelTTF(popupLayer, text, style::kTitleFont, 30, {90, 36}, {x, 300},
                       style::kPopupText, 0);
    musicSwitch = SoundSwitch::build(popupLayer, {490, 300}, SoundChannel::Music);
    soundSwitch = SoundSwitch::build(popupLayer, {702, 300}, SoundChannel::Effects);
    // Apart, and Exit in red: a finger tells them apart, and so does an eye.
    continueButton = createCaptionButton(popupLayer, {670, 230}, {187, 67}, "Continue",
                                         resultButtonLook(36, 170));
    // The caption is left empty because the white "Exit" label is added below as a child, at about
    // the middle of the 187 by 67 button.
    exitButton = createCaptionButton(popupLayer, {466, 230}, {187, 67}, "",
                                     {.picture = kRedButtonPicture, .z = 1});
    if (exitButton)
        createLabelTTF(exitButton, "Exit", style::kTitleFont, 36, {170, 55}, {93, 31},
                       Color4B::WHITE, 0);
}

void PauseScreen::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(title, 0.2f);
    for (MSSprite* button : boosterButtons) PopupJellyEffect(button, 0.3f);
    PopupJellyEffect(continueButton, 0.4f);
    PopupJellyEffect(exitButton, 0.4f);
    enterPopupFrame(popupLayer, dim, kEntrySeconds);
}

// Returns true only when the choice really changed. A bad slot, a booster the level already runs,
// or a popup on its way out leaves everything as it was.
bool PauseScreen::ToggleBooster(int slot) {
    if (leaving || slot < 0 || slot >= static_cast<int>(kStartBoosters.size())) return false;
    const int id = kStartBoosters[slot];
    if (GLV::getInstance()->isBoosterEnable(id)) return false;
    // Stock matters only when switching on; a chosen booster can be switched off whatever the
    // count says.
    if (!chosen[slot] && getBoosterCount(id) < 1) return false;
    chosen[slot] = !chosen[slot];
    boosterButtons[slot]->setOpacity(chosen[slot] ? kChosenOpacity : 255);
    return true;
}

// Boosters are enabled before ResumeAll(), so the level already has them when it starts moving
// again.
void PauseScreen::Continue() {
    if (leaving) return;
    leaving = true;
    isAppComeFromBackground = false;
    GLV* glv = GLV::getInstance();
    for (std::size_t slot = 0; slot < kStartBoosters.size(); ++slot) {
        // The count is checked again here because time has passed since the choice; a booster with
        // none left is skipped, neither spent nor enabled.
        const int id = kStartBoosters[slot];
        // Spent only now, so a booster switched on and off again costs nothing.
        if (!chosen[slot] || getBoosterCount(id) < 1) continue;
        decBooster(id, 1);
        glv->enableBooster(id);
    }
    // Leaving, it no longer blocks the bar from pausing again.
    setTag(-1);
    // The parent is any node the opener passed in. If it is not the booster bar, the cast gives
    // null and the popup just closes without resuming anything.
    if (auto* bar = dynamic_cast<BoostTopPanel*>(getParent())) bar->ResumeAll();
    DisableTouch();
    PopupExitEffectCommon(this, dim);
}

// Drops the chosen boosters unspent and leaves the level paused, as the player may still be asked
// to confirm.
void PauseScreen::Exit() {
    if (leaving) return;
    leaving = true;
    isAppComeFromBackground = false;
    DisableTouch();
    runAction(Sequence::create(DelayTime::create(kExitDelay), CallFunc::create([this] {
                                   // Fetched before the popup is removed, since getParent() has
                                   // nothing to return afterwards.
                                   Node* bar = getParent();
                                   if (!bar) return;
                                   // Added to the bar and not to this popup, which would take the
                                   // quit popup down with it when removed.
                                   openQuitPopup(bar, kQuitPopupZ);
                                   // Removal can drop the last reference while this callback is
                                   // still running, so the popup holds itself until it is
                                   // detached. After release() it may be gone: nothing added below
                                   // may use its members.
                                   retain();
                                   removeFromParent();
                                   release();
                               })));
}

bool PauseScreen::onTouchesBegan(Touch*, Event*) {
    // Ignores taps during the entry and once Continue() or Exit() has begun.
    if (leaving || popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, continueButton, touchPoint_)) {
        TapEffect(continueButton);
        ButtonSound();
        Continue();
        return true;
    }
    if (isTapped(this, exitButton, touchPoint_)) {
        TapEffect(exitButton);
        ButtonSound();
        Exit();
        return true;
    }
    if (isTapped(this, musicSwitch.track(), touchPoint_)) {
        // Played before the switch, as the tap sound does not hang on the music channel.
        ButtonSound();
        musicSwitch.toggle();
        return true;
    }
    if (isTapped(this, soundSwitch.track(), touchPoint_)) {
        // The tap sound only plays once the sound is back on.
        if (soundSwitch.toggle()) ButtonSound();
        return true;
    }
    // Checked last, after the buttons and switches have returned. The tap sound plays even when
    // ToggleBooster() refuses the change.
    for (std::size_t slot = 0; slot < boosterButtons.size(); ++slot)
        if (isTapped(this, boosterButtons[slot], touchPoint_)) {
            isAppComeFromBackground = false;
            ButtonSound();
            ToggleBooster(static_cast<int>(slot));
        }
    return true;
}
