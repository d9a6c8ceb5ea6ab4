#include "worldmap/map_hooks.h"

#include "core/hooks.h"
#include "engine/log.h"

namespace {

MapHooks makeDefaults() {
    MapHooks s;
    s.createHubBar = []() -> engine::Node* {
        engine::log("World map: no hub bar yet");
        return nullptr;
    };
    s.openPopup = [](engine::Node*, PopupId popupId, int truck, const std::string&, bool flag) {
        engine::log("World map: popup %d for truck %d (flag %d) not available yet",
                    popupTag(popupId), truck, flag ? 1 : 0);
    };
    s.openTruck = [](engine::Node*, int truck) {
        engine::log("World map: level select of truck %d not available yet", truck);
    };
    s.hubBusy = [](engine::Node*) { return false; };
    s.unlockTruckTimeActivateMiniGamme = [](engine::Node*) {
        engine::log("World map: mini-game window not available yet");
    };
    s.openGiftBox = [](engine::Node*) { engine::log("World map: gift box not available yet"); };
    return s;
}

}  // namespace

MapHooks& mapHooks() { return hooksOf<MapHooks, makeDefaults>(); }

void resetMapHooks() { resetHooksOf<MapHooks, makeDefaults>(); }
