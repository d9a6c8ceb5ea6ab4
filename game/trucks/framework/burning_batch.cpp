/*
 * Joins a cooker line of one slot to a plating over a row of dishes and describes the pair as two
 * stations. The storage station feeds the line, and the slot's station hands the food to the
 * plating. Both stations keep pointers to members of this object, so it must not move once they
 * are made.
 */
#include "trucks/framework/burning_batch.h"

#include <utility>

#include "trucks/framework/station_parts.h"

BurningBatch::BurningBatch(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* slot,
                           SlotCooker::Hooks hooks, Plating::Params params)
    : layer(layer),
      item(item),
      slot(slot),
      dishes(params.targets),
      line(layer, cfg, item, {slot}, std::move(hooks)) {
    // Must come before the move below, which empties params.targets. A row of three dishes makes
    // three portions a batch.
    params.portions = int(params.targets.size());
    plating = Plating(layer, std::move(params));
}

Station BurningBatch::storageStation(StorageOptions o) {
    return feedStorageLessonWhenFed(layer, {.storage = o.storage,
                                            .feeds = {.station = slot->getIdentity()},
                                            .line = &line,
                                            .hop = o.hop});
}

Station BurningBatch::cookerStation(CookerOptions o) {
    return cookerRow(layer, {.slots = {slot},
                             .item = item,
                             .plating = &plating,
                             .reset = std::move(o.reset),
                             .output = {.targets = dishes, .part = o.part, .everyFreeDish = true},
                             .cooking = std::move(o.cooking)});
}
