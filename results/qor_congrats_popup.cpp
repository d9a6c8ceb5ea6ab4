/*
 * Builds a popup that congratulates the player on a completed truck and leaves on a tap of its OK
 * button. init lays out a transparent dim and a layer with an empty label; PopupEnter then fills
 * in the truck's name and starts the entry effects. Taps do nothing until the entry delay ends, or
 * once the exit has begun.
 */
#include "results/qor_congrats_popup.h"

#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "core/worlds.h"
#include "engine/actions_interval.h"

using namespace engine;

namespace {
constexpr const char* kFont = "Bernhardt CG Bold Regular.otf";
const Color4B kPurple{113, 46, 177, 255};
constexpr float kEntrySeconds = 0.5f;
constexpr int kParticleZ = 100;
}  // namespace

Scene* QorCongratsPopup::createScene() { return createPopupScene<QorCongratsPopup>(); }

bool QorCongratsPopup::init() {
    if (!PopupBase::init("QorCongratsPopup")) return false;
    dim = createTPSprite(this, "Complete_PopupBg.png", {568, 320}, 0);
    dim->setOpacity(0);
    popupLayer = Layer::create();
    addChild(popupLayer, 1);
    panel = createSC9Sprite(popupLayer, "Sc9Pop_BG.png", {568, 330}, 0);
    panel->setScale9PrefSize({520, 340}, 0, 0, 0, 0);
    textLabel = createLabelTTF(popupLayer, "", kFont, 40, {460, 160}, {568, 370}, kPurple, 0);
    okButton = createSC9Sprite(popupLayer, "Sc9Pop_GreenBTN.png", {568, 220}, 1);
    okButton->setScale9PrefSize({187, 67}, 0, 0, 0, 0);
    createLabelTTF(okButton, MultiLanguage("OK"), kFont, 40, {160, 55}, {93, 31}, Color4B::WHITE,
                   0);
    return true;
}

void QorCongratsPopup::PopupEnter(int finished) {
    truck = finished;
    textLabel->setString(MultiLanguage("Congratulations!") + "\n" + getTruckName(truck) + " " +
                         MultiLanguage("truck complete"));
    PopupIn_SFX();
    playSound("level complete sparkle.mp3", false);
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(textLabel, 0.2f);
    PopupJellyEffect(okButton, 0.3f);
    // This delay moves nothing: while it runs the layer has a running action, which makes
    // onTouchesBegan ignore taps for the first 0.5 s.
    popupLayer->runAction(DelayTime::create(kEntrySeconds));
    // The dim is fully in after 0.1 + 0.3 = 0.4 s, just before taps open.
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
    LevelCompleteParticle(this, kParticleZ);
}

bool QorCongratsPopup::onTouchesBegan(Touch*, Event*) {
    if (leaving || popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, okButton, touchPoint_)) {
        // Set before the exit starts, so a second tap cannot start it again.
        leaving = true;
        TapEffect(okButton);
        ButtonSound();
        PopupExitEffectCommon(this, dim);
    }
    return true;
}
