/*
 * Holds the calls the level select makes to other screens and fills in their defaults.
 * makeDefaults wires the map animation, key labels, no-hearts message, congratulation popup and
 * booster advice to real code and passes the rest to unset; resetLevelSelectHooks goes back to
 * that set.
 */
#include "levelselect/level_select_hooks.h"

#include <algorithm>
#include <cstdio>

#include "core/aleart_msg_common.h"
#include "core/currency.h"
#include "core/game_state.h"
#include "core/hooks.h"
#include "core/multi_language.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "level/booster_advice_popup.h"
#include "level/results/qor_congrats_popup.h"
#include "worldmap/world_map.h"

namespace {

constexpr int kNoHeartsAlertZ = 100;

// Until a heart shop is in the game, Play without a heart says why and when
// the next heart comes.
void showNoHeartsMessage(engine::Node* levelSelect) {
    if (!levelSelect) return;
    // A negative timer counts as 0. Minutes are not wrapped into hours: 125 s reads 02:05 and 3600
    // s reads 60:00.
    const int seconds = std::max(0, static_cast<int>(InitEnergyTimer()));
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    // Two sentences and a clock: each sentence is translated on its own, the
    // whole is no text of the dictionary.
    showAlert(levelSelect,
              MultiLanguage("You have no hearts left.") + " " + MultiLanguage("Next heart in") +
                  " " + clock,
              kNoHeartsAlertZ);
}

LevelSelectHooks makeDefaults() {
    LevelSelectHooks links;
    // The cast also fails on a null map, so a level select with no map behind it only logs.
    links.activeTruckAnimation = [](engine::Node* map, int truck) {
        if (auto* worldMap = dynamic_cast<WorldMap*>(map))
            worldMap->activeTruckAnimation(truck);
        else
            engine::log("LevelSelect: truck %d unlocked, no world map to show it", truck);
    };
    links.keyLabelChange = [] {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return;
        // Only direct children of the running scene are searched, and the first map found is the
        // one updated.
        for (engine::Node* child : scene->getChildren())
            if (auto* worldMap = dynamic_cast<WorldMap*>(child)) {
                worldMap->KeyLabelChange();
                return;
            }
    };
    // With no body installed, the level select can still call these without a check of its own.
    unset(links.hintCallback);
    unset(links.changeTotalKeyLabel);
    unset(links.openShop);
    links.openHeartShop = showNoHeartsMessage;
    links.showQorCongratsPopup = [](engine::Node* levelSelect, int truck) {
        if (!levelSelect) return;
        openQorCongrats(levelSelect, truck);
    };
    unset(links.createFindJob);
    links.createBoosterAdvicePopup = []() -> engine::Node* { return BoosterAdvicePopup::create(); };
    return links;
}

}  // namespace

LevelSelectHooks& levelSelectHooks() { return hooksOf<LevelSelectHooks, makeDefaults>(); }

void resetLevelSelectHooks() { resetHooksOf<LevelSelectHooks, makeDefaults>(); }

namespace {
const StateReset kReset(&resetLevelSelectHooks);
}  // namespace
