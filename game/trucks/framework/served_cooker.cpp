/*
 * Describes a cooker whose slots are served from directly: the station's tap goes to
 * tapServedSlot, which tries refusal, throwing and serving in that order.
 */
#include "trucks/framework/served_cooker.h"

#include "core/double_tap.h"
#include "core/tap_test.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

void tapServedSlot(TruckLayer* layer, MSSprite* slot) {
    if (refuseBusyTap(slot)) return;
    // Tested before the burnt check, or the second tap on burnt food would only show no space
    // again.
    if (checkIsDoubleTap(slot) && slot->getActionStep() >= 1) {
        layer->throwAway(slot);
        return;
    }
    if (slot->getIsBurned()) {
        showNoSpace(slot, 2, engine::Vec2(0, 0));
        return;
    }
    if (!slot->getIsItemReady()) return;
    // The bar stops only if the food was served; unwanted food keeps its progress.
    if (layer->serve(slot)) layer->stopItemProgress(slot);
}

Station servedCookerRow(TruckLayer* layer, ServedCookerRowOptions o) {
    o.cooking.served = true;
    return {.role = StationRole::Cooker,
            .slots = rowOf(o.slots),
            .item = o.item,
            .tap = [layer](MSSprite* slot) { tapServedSlot(layer, slot); },
            .reset = std::move(o.reset),
            .cooking = std::move(o.cooking)};
}
