/*
 * Hands out and resets the maps' shared hooks, both through makeDefaults, so a hook added to
 * MapHooks also needs its own unset line there.
 */
#include "worldmap/map_hooks.h"

#include "core/game_state.h"
#include "core/hooks.h"

namespace {

MapHooks makeDefaults() {
    MapHooks s;
    unset(s.createHubBar);
    unset(s.openPopup);
    unset(s.openTruck);
    unset(s.hubBusy);
    unset(s.unlockTruckTimeActivateMiniGamme);
    unset(s.openGiftBox);
    return s;
}

}  // namespace

MapHooks& mapHooks() { return hooksOf<MapHooks, makeDefaults>(); }

void resetMapHooks() { resetHooksOf<MapHooks, makeDefaults>(); }

namespace {
const StateReset kReset(&resetMapHooks);
}  // namespace
