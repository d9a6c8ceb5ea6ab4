#pragma once

#include <functional>

namespace engine {
class Node;
}

// What the level select asks of screens that come later than it: the hub
// bar it sits on, the shops, the truck-finished popup, the level-key notice
// and the booster advice. Whoever builds one installs its body here; an
// uninstalled hook does nothing (a creator gives null, core/hooks.h).
// The truck-finished popup and the booster advice are built in by default.
struct LevelSelectHooks {
    // The unlock celebration of a new truck on the map the level select
    // stands on (its grandparent); the default asks a WorldMap.
    std::function<void(engine::Node* map, int truck)> activeTruckAnimation;
    // The running map's key counters, when the level select closes.
    std::function<void()> keyLabelChange;
    // The hub tour's report that the awaited element was tapped.
    std::function<void(engine::Node* hubBar, int identity)> hintCallback;
    // The hub bar's total-key counter after a key was collected.
    std::function<void(engine::Node* hubBar)> changeTotalKeyLabel;
    // The shop over the level select (z 99999, tag kShopOverLevelSelectTag) on a tab (1 boosters).
    std::function<void(engine::Node* levelSelect, int tab)> openShop;
    // The heart shop, when Play finds neither a heart nor unlimited hearts.
    std::function<void(engine::Node* levelSelect)> openHeartShop;
    // The truck-finished celebration, when the truck's last key is collected.
    std::function<void(engine::Node* levelSelect, int truck)> showQorCongratsPopup;
    // The level-key notice; the level select adds it (z 10000, tag 1235).
    std::function<engine::Node*()> createFindJob;
    // The booster advice after a failed level; the level select adds it (z 1000).
    std::function<engine::Node*()> createBoosterAdvicePopup;
};

// The hooks in use; reset restores the logging defaults.
LevelSelectHooks& levelSelectHooks();
void resetLevelSelectHooks();
