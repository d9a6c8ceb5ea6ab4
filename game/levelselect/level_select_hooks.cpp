#include "levelselect/level_select_hooks.h"

#include "core/hooks.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "level/booster_advice_popup.h"
#include "results/qor_congrats_popup.h"
#include "worldmap/world_map.h"

namespace {

LevelSelectHooks makeDefaults() {
    LevelSelectHooks links;
    links.activeTruckAnimation = [](engine::Node* map, int truck) {
        if (auto* worldMap = dynamic_cast<WorldMap*>(map))
            worldMap->activeTruckAnimation(truck);
        else
            engine::log("LevelSelect: truck %d unlocked, no world map to show it", truck);
    };
    links.keyLabelChange = [] {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return;
        for (engine::Node* child : scene->getChildren())
            if (auto* worldMap = dynamic_cast<WorldMap*>(child)) {
                worldMap->KeyLabelChange();
                return;
            }
    };
    links.hintCallback = [](engine::Node*, int identity) {
        engine::log("LevelSelect: no hub bar for hint report %d", identity);
    };
    links.changeTotalKeyLabel = [](engine::Node*) {
        engine::log("LevelSelect: no hub bar key counter");
    };
    links.openShop = [](engine::Node*, int tab) {
        engine::log("LevelSelect: no shop to open on tab %d", tab);
    };
    links.openHeartShop = [](engine::Node*) { engine::log("LevelSelect: no heart shop to open"); };
    links.showQorCongratsPopup = [](engine::Node* levelSelect, int truck) {
        if (!levelSelect) return;
        if (QorCongratsPopup* popup = QorCongratsPopup::create()) {
            levelSelect->addChild(popup, QorCongratsPopup::kZOrder);
            popup->PopupEnter(truck);
        }
    };
    links.createFindJob = []() -> engine::Node* {
        engine::log("LevelSelect: no level-key notice yet");
        return nullptr;
    };
    links.createBoosterAdvicePopup = []() -> engine::Node* { return BoosterAdvicePopup::create(); };
    return links;
}

}  // namespace

LevelSelectHooks& levelSelectHooks() { return hooksOf<LevelSelectHooks, makeDefaults>(); }

void resetLevelSelectHooks() { resetHooksOf<LevelSelectHooks, makeDefaults>(); }
