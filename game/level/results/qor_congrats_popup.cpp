/*
 * Celebrates a finished truck with a text, particles and an OK button. openQorCongrats() is the
 * full way in: it adds the popup, whose init() leaves the text empty, and then calls PopupEnter()
 * with the truck to fill it and start the entry. OK plays the exit effect once.
 */
#include "level/results/qor_congrats_popup.h"

#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/worlds.h"
#include "engine/actions_interval.h"

using namespace engine;

QorCongratsPopup* openQorCongrats(engine::Node* levelSelect, int truck) {
    auto* popup = addPopupTo<QorCongratsPopup>(levelSelect, QorCongratsPopup::kZOrder);
    // Skipped when the popup could not be added; the caller then gets null and must check for it.
    if (popup) popup->PopupEnter(truck);
    return popup;
}

namespace {
constexpr float kEntrySeconds = 0.5f;
constexpr int kParticleZ = 100;
}  // namespace

Scene* QorCongratsPopup::createScene() { return createPopupScene<QorCongratsPopup>(); }

bool QorCongratsPopup::init() {
    if (!PopupBase::init("QorCongratsPopup")) return false;
    const PopupFrame frame = createPopupFrame(this, {520, 340});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    textLabel = createLabelTTF(popupLayer, "", style::kTitleFont, 40, {460, 160}, {568, 370},
                               style::kPopupText, 0);
    okButton =
        createCaptionButton(popupLayer, {568, 220}, {187, 67}, "OK", resultButtonLook(40, 160));
    return true;
}

// Keeps the truck for getTruck(). The parameter has another name so that it does not hide the
// field.
void QorCongratsPopup::PopupEnter(int finished) {
    truck = finished;
    // Two lines of text: the greeting, then the truck's name between a space and the closing
    // words. The fixed phrases are translated separately, so the name always comes before "truck
    // complete".
    textLabel->setString(MultiLanguage("Congratulations!") + "\n" + getTruckName(truck) + " " +
                         MultiLanguage("truck complete"));
    PopupIn_SFX();
    playSound("level complete sparkle.mp3", false);
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(textLabel, 0.2f);
    PopupJellyEffect(okButton, 0.3f);
    enterPopupFrame(popupLayer, dim, kEntrySeconds);
    LevelCompleteParticle(this, kParticleZ);
}

bool QorCongratsPopup::onTouchesBegan(Touch*, Event*) {
    // OK does nothing until the entry's actions on the layer have finished.
    if (leaving || popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, okButton, touchPoint_)) {
        // Set at the first hit, which keeps a double tap from running the exit effect twice.
        leaving = true;
        TapEffect(okButton);
        ButtonSound();
        PopupExitEffectCommon(this, dim);
    }
    return true;
}
