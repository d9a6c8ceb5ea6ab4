/*
 * Shows how far a lost level got and books the loss. init() builds the nodes, starts their entry
 * and then calls recordFail(), which must come last because it changes or animates the heart
 * sprite that createPopup() made. Opening the screen is therefore what costs the heart, not
 * pressing its button. The button only leaves for the world map, and the leaving flag lets that
 * happen once.
 */
#include "level/results/fail_screen.h"

#include <string>

#include "bridge/more_game.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/labels.h"
#include "core/level_numbers.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "level/results/won_level.h"
#include "level/truck_scene.h"
#include "worldmap/world_redirect.h"

using namespace engine;

FailScreen* openFailScreen(engine::Node* truck, int z, int tag) {
    return addPopupTo<FailScreen>(truck, z, tag);
}

namespace {
constexpr int kMoreGameFromLevel = 30;
constexpr int kMoreGameZ = 100;
constexpr int kFailCounterSize = 50;

// Bounds for one index of the fail counter: 0 to 49 are valid, while -1 and 50 are not.
bool inFailCounter(int n) { return n >= 0 && n < kFailCounterSize; }
}  // namespace

Scene* FailScreen::createScene() { return createPopupScene<FailScreen>(); }

bool FailScreen::init() {
    if (!PopupBase::init("FailScreen")) return false;
    createPopup();
    PopupEnter();
    recordFail();
    return true;
}

void FailScreen::recordFail() {
    store::setBool(keys::kIsLevelFail, true);
    const int truck = kitchenTruckOf(this);
    const int level = localLevelOf(truck, WhichLevel);
    // All three indexes are checked before the array is touched; a truck, level or sublevel out of
    // range is simply not counted, and the heart is still handled below.
    if (inFailCounter(truck) && inFailCounter(level) && inFailCounter(WhichSubLevel))
        ++EventLevelFailCTR[truck][level][WhichSubLevel];
    // With unlimited hearts the sprite only changes its picture, and the return keeps the
    // deduction below from running.
    if (heartsAreUnlimited()) {
        heart->setTexture("UITopPanelInifinityHeart.png");
        return;
    }
    HeartDeductEffect(heart, this, 1);
}

void FailScreen::createPopup() {
    const PopupFrame frame = createPopupFrame(this, {520, 380});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    title = createLabelTTF(popupLayer, "Level Failed", style::kTitleFont, 52, {480, 70}, {568, 490},
                           style::kPopupText, 0);
    // Only the first goal value is shown. An empty list gives 0, so 35 reached would read "35 / 0"
    // instead of indexing past the end.
    const int target = LevelGoalValue.empty() ? 0 : LevelGoalValue[0];
    goalLabel = createLabelTTF(
        popupLayer,
        std::to_string(GLV::getInstance()->getGoalArchieved()) + " / " + std::to_string(target),
        style::kTitleFont, 44, {300, 60}, {568, 400}, style::kPopupText, 0);
    heart = createTPSprite(popupLayer, "UITopPanelHeart.png", {568, 310}, 1);
    homeButton = createCaptionButton(popupLayer, {568, 200}, {187, 67}, "Continue",
                                     resultButtonLook(36, 170));
}

void FailScreen::PopupEnter() {
    playSound("level fail.mp3", false);
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(title, 0.2f);
    PopupJellyEffect(goalLabel, 0.3f);
    PopupJellyEffect(homeButton, 0.4f);
    enterPopupFrame(popupLayer, dim, kEntrySeconds);
    if (getReachLevelGlobal() > kMoreGameFromLevel) openMoreGame(this, kMoreGameZ);
}

void FailScreen::HomeBTNAction() {
    if (leaving) return;
    // Guards against a second tap during the transition, which would redirect twice.
    leaving = true;
    DisableTouch();
    RedirectToWorldWithTransition(RunningWorld, this, false);
}

bool FailScreen::onTouchesBegan(Touch*, Event*) {
    // A tap during the entry is swallowed without effect, as the layer still has actions running.
    if (leaving || popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, homeButton, touchPoint_)) {
        TapEffect(homeButton);
        ButtonSound();
        HomeBTNAction();
    }
    return true;
}
