#pragma once

#include <functional>
#include <string>

#include "core/popup_ids.h"

namespace engine {
class Node;
}

// What a world map asks of the hub bar and the popups that sit on it. The hub
// bar and the gift box come later than the maps, so the maps reach them only
// through these hooks: the hub installs the hub bar's bodies, the popups the
// gift box's. An uninstalled hook does nothing (core/hooks.h).
struct MapHooks {
    // Makes the hub bar that the map keeps at z 100; null leaves the map bare.
    std::function<engine::Node*()> createHubBar;
    // The hub bar's popup dispatcher (the keys-needed popup, the world chooser).
    std::function<void(engine::Node* hubBar, PopupId popupId, int truck, const std::string& text,
                       bool flag)>
        openPopup;
    // Opens a truck's level select from the map.
    std::function<void(engine::Node* hubBar, int truck)> openTruck;
    // True while a hub button is acting; the map then drops taps.
    std::function<bool(engine::Node* hubBar)> hubBusy;
    // The mini-game window that a truck unlock starts.
    std::function<void(engine::Node* hubBar)> unlockTruckTimeActivateMiniGamme;
    // The gift box that ends an unlock celebration, added to the map.
    std::function<void(engine::Node* map)> openGiftBox;
};

// The hooks every map uses; reset puts back the uninstalled ones.
MapHooks& mapHooks();
void resetMapHooks();
