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
    params.portions = int(params.targets.size());
    plating = Plating(layer, std::move(params));
}

Station BurningBatch::storageStation(MSSprite* storage, StorageHop hop) {
    return feedStorageLessonWhenFed(layer, storage, slot->getIdentity(), &line, hop);
}

Station BurningBatch::cookerStation(int part) {
    Station s = cookerRow(layer, {slot}, item, dishes, part, &plating);
    s.fillsEveryFreeDish = true;
    return s;
}
