#pragma once

#include "core/ms_sprite.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"

class TruckConfig;
class TruckLayer;

// A batch cooked on one slot that burns when it waits (truck 30's salmon
// grill): a tap on its storage starts it while the slot is free; once it is
// cooked, a tap on the slot puts the food on every free dish of its row at
// once (with none free it waits there and may burn); burnt, a double tap
// throws it away. Its cooker station says `output.everyFreeDish`, so the level
// bot counts one batch for all the free dishes. Keep it where it stays put
// (a kitchen's member): its stations point at it.
class BurningBatch {
public:
    BurningBatch() = default;
    // `plating` names the row's dishes (its targets) and the look of the food
    // on one; the batch fills as many of them as are free.
    BurningBatch(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* slot,
                 SlotCooker::Hooks hooks, Plating::Params plating);

    // The storage whose tap starts the batch (hopping as `hop` says).
    struct StorageOptions {
        MSSprite* storage = nullptr;
        StorageHop hop = kFeedHop;
    };
    Station storageStation(StorageOptions options);
    // The slot whose tap serves it (its food adds `part` to a dish).
    struct CookerOptions {
        int part = -1;
        Station::Reset reset{};
        Station::Cooking cooking{};
    };
    Station cookerStation(CookerOptions options);

private:
    TruckLayer* layer = nullptr;
    int item = -1;
    MSSprite* slot = nullptr;
    std::vector<MSSprite*> dishes;
    SlotCooker line;
    Plating plating;
};
