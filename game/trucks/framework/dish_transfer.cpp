/*
 * Decides what a tap on a dish does: load its food into a free slot of the cooker line, or throw
 * food away on a double tap. The dish and slot of the last load are remembered for the double-tap
 * time, so that the second tap of a pair can still reach food the first one sent off.
 */
#include "trucks/framework/dish_transfer.h"

#include <cstdint>

#include "core/double_tap.h"
#include "core/tap_test.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

DishTransfer::DishTransfer(TruckLayer* layer, SlotCooker* line) : layer(layer), line(line) {}

void DishTransfer::forgetLoad() {
    loadedFrom = nullptr;
    loadedInto = nullptr;
}

DishTransfer::Result DishTransfer::tap(MSSprite* dish) {
    if (refuseBusyTap(dish)) return Result::Busy;
    if (checkIsDoubleTap(dish)) {
        if (dish->getActionStep() >= 1) {
            layer->throwAway(dish);
            return Result::Thrown;
        }
        // The pair's first tap put this dish into a slot: its food goes.
        MSSprite* slot = dish == loadedFrom ? loadedInto : nullptr;
        forgetLoad();
        // If the slot's food is burnt or already gone, the tap goes on as an ordinary one, and an
        // empty dish then gives Empty.
        if (slot && slot->getActionStep() >= 1 && !slot->getIsBurned()) {
            layer->throwAway(slot);
            return Result::Thrown;
        }
    }
    if (dish->getActionStep() == 0) return Result::Empty;
    if (!dish->getIsItemReady()) {
        showNoSpace(dish, 2, engine::Vec2(0, 0));
        return Result::NotReady;
    }
    MSSprite* slot = line->startWith(dish->getReceipe());
    if (!slot) {
        showNoSpace(dish, 2, engine::Vec2(0, 0));
        return Result::NoFreeSlot;
    }
    loadedFrom = dish;
    loadedInto = slot;
    // The object's address keeps the key unique, so two transfers on one layer do not cancel each
    // other's timers.
    if (windowKey.empty())
        windowKey = "dishTransfer" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    // A second load restarts the window; the earlier timer would otherwise forget the newer load
    // too soon.
    layer->unschedule(windowKey);
    layer->scheduleOnce([this](float) { forgetLoad(); }, TruckLayer::kDoubleTapTime, windowKey);
    layer->resetItem(dish);
    layer->nextHintStep(dish);
    return Result::Loaded;
}

// The tap keeps only the pointer to the transfer, which must therefore outlive the station.
Station loadingDishRow(LoadingDishRowOptions o) {
    return {.role = StationRole::Dish,
            .slots = rowOf(o.dishes),
            .item = o.item,
            .tap = [transfer = o.transfer](MSSprite* dish) { transfer->tap(dish); },
            .reset = std::move(o.reset),
            .dish = std::move(o.dish)};
}
