#include "trucks/framework/served_cooker.h"

#include "core/double_tap.h"
#include "core/tap_test.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

void tapServedSlot(TruckLayer* layer, MSSprite* slot) {
    if (refuseBusyTap(slot)) return;
    if (checkIsDoubleTap(slot) && slot->getActionStep() >= 1) {
        layer->throwAway(slot);
        return;
    }
    if (slot->getIsBurned()) {
        showNoSpace(slot, 2, engine::Vec2(0, 0));
        return;
    }
    if (!slot->getIsItemReady()) return;
    if (layer->serve(slot)) layer->stopItemProgress(slot);
}

Station servedCookerRow(TruckLayer* layer, SpriteRow slots, int item, HintCook hintCook) {
    Station s{StationRole::Cooker, rowOf(slots), item};
    s.served = true;
    s.hintCook = hintCook;
    s.tap = [layer](MSSprite* slot) { tapServedSlot(layer, slot); };
    return s;
}
