/*
 * Tells the player how many keys a gate wants against how many are held. init() only builds the
 * frame with an empty count; the PopupEnter() that takes a truck must follow, since it fills in
 * the numbers, adds the gift part where wanted and starts the entry. The needed number comes from
 * keysTheGateCompares(), which picks a rule for a tapped truck or for the next-world arrow.
 */
#include "level/results/not_enough_keys.h"

#include <string>
#include <vector>

#include "core/key_progress.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/worlds.h"
#include "engine/actions_interval.h"
#include "engine/log.h"

using namespace engine;

namespace {
constexpr int kWorlds = 10;
constexpr float kEntrySeconds = 0.7f;

// Searches worlds 1 to 10 and returns the first that lists the truck. World numbers start at 1,
// which leaves 0 free to mean "in no world".
int worldOf(int truck) {
    for (int world = 1; world <= kWorlds; ++world) {
        const std::vector<int> trucks = getWorldTruckList(world);
        for (int t : trucks)
            if (t == truck) return world;
    }
    return 0;
}
}  // namespace

int keysTheGateCompares(int truck, bool lockedTruckTap) {
    if (lockedTruckTap) return getRequiredKeyToUnlockTruck(truck);
    const int world = worldOf(truck);
    // A truck in no world has no world total to compare, so it is logged and the truck's own
    // requirement is used instead.
    if (world == 0) {
        engine::log("NotEnoughKeys: truck %d is in no world", truck);
        return getRequiredKeyToUnlockTruck(truck);
    }
    return getRequiredKeysUptoWorld(world);
}

Scene* NotEnoughKeys::createScene() { return createPopupScene<NotEnoughKeys>(); }

bool NotEnoughKeys::init() {
    if (!PopupBase::init("NotEnoughKeys")) return false;
    const PopupFrame frame = createPopupFrame(this, {500, 360});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    // The title sits below the close button in the panel's corner, clear of it.
    title = createLabelTTF(popupLayer, "Not Enough Keys", style::kTitleFont, 48, {440, 60},
                           {568, 420}, style::kPopupText, 0);
    keyIcon = createTPSprite(popupLayer, "Qor_TotalKeyIcon.png", {480, 345}, 1);
    keysLabel = createLabelTTF(popupLayer, "", style::kTitleFont, 46, {220, 60}, {600, 345},
                               style::kPopupText, 0);
    closeButton = createCloseButton(popupLayer, {800, 490}, 1, CloseLook::Cross);
    return true;
}

// gift does two jobs: it selects the tapped-truck rule for the needed keys and decides whether the
// free-life text and heart appear.
void NotEnoughKeys::PopupEnter(int truck, int /*keysBefore*/, bool gift) {
    keysHeld = getAllCollectedKeys();
    keysNeeded = keysTheGateCompares(truck, gift);
    // Held first, then needed: 12 held against 15 needed reads "12 / 15".
    keysLabel->setString(std::to_string(keysHeld) + " / " + std::to_string(keysNeeded));
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(title, 0.2f);
    PopupJellyEffect(keyIcon, 0.3f);
    PopupJellyEffect(keysLabel, 0.3f);
    PopupJellyEffect(closeButton, 0.4f);
    if (gift) {
        Label* text =
            createLabelTTF(popupLayer, "Collect keys and get a free life!", style::kTitleFont, 30,
                           {420, 50}, {568, 270}, style::kPopupText, 0);
        MSSprite* heart = createTPSprite(popupLayer, "UITopPanelHeart.png", {568, 205}, 1);
        // Points at the text alone, not the heart, and stays null when the popup was opened
        // without the gift.
        giftPart = text;
        PopupJellyEffect(text, 0.5f);
        PopupJellyEffect(heart, 0.6f);
    }
    enterPopupFrame(popupLayer, dim, kEntrySeconds);
}

bool NotEnoughKeys::onTouchesBegan(Touch*, Event*) {
    if (leaving || popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, closeButton, touchPoint_)) {
        // Set before the exit effect, so further taps cannot start it again.
        leaving = true;
        TapEffect(closeButton);
        ButtonSound();
        PopupExitEffectCommon(this, dim);
    }
    return true;
}
