/*
 * Leads from a finished level's popup back to the map. The dim's running actions act as the lock:
 * leaveMiniGame() puts its whole timed exit on the dim, and miniGameButtonHit() refuses taps while
 * one runs.
 */
#include "minigames/minigame_result_parts.h"

#include "core/globals.h"
#include "core/hub_keys.h"
#include "core/popup_effects.h"
#include "core/store.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "worldmap/loading_screen.h"
#include "worldmap/world_redirect.h"

using namespace engine;

namespace {
constexpr float kOverlaySeconds = 4.0f;
}  // namespace

bool miniGameButtonHit(Node* popup, MSSprite* dim, Node* button, const Vec2& point) {
    // The dim must exist, while a null button simply counts as not hit.
    if (dim->getNumberOfRunningActions() > 0 || !button) return false;
    return isTapped(popup, button, point) && button->getNumberOfRunningActions() == 0;
}

void leaveMiniGame(Node* popup, MSSprite* dim) {
    // Asked at the tap: the loading overlay may open the map by itself first.
    store::setBool(keys::kAutoOpenMiniGame, true);
    dim->runAction(
        Sequence::create(DelayTime::create(0.2f), CallFunc::create([popup] {
                             isNavigateToLevelScreen = true;
                             // Without an overlay the redirect below still runs, so the player is
                             // not stuck on the popup.
                             if (LoadingScreen* overlay = LoadingScreen::create())
                                 popup->addChild(overlay, kLoadingOverlayZ, kLoadingOverlayTag);
                             MiniGameCompleteTimeReplaceToLevelScreen(popup, kOverlaySeconds);
                         }),
                         // Taps stay locked until the map shows.
                         DelayTime::create(kOverlaySeconds), nullptr));
}

void MiniGameCompleteTimeReplaceToLevelScreen(Node* overlayHost, float delay) {
    // With a host the map is built while the overlay shows; without one the change is immediate
    // and the delay is unused.
    if (overlayHost)
        RedirectToWorldWhenBuilt(RunningWorld, overlayHost, delay);
    else
        RedirectToWorld(RunningWorld);
}
