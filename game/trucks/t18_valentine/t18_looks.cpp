#include "trucks/t18_valentine/t18_looks.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t18_valentine/t18_cfg.h"
#include "trucks/t18_valentine/t18_kitchen_parts.h"
#include "trucks/t18_valentine/t18_station_ids.h"
#include "trucks/t18_valentine/t18_valentine.h"

using namespace engine;
using namespace t18parts;

namespace t18looks {

// A station picture stem1.png with its overlays stem2 .. stem<last> laid
// over it; locked while the item lockItem (-1: none) is not owned. Unlike
// storageOf the overlays lie by their corners with no reset tag and it
// is not marked ready.
MSSprite* dressed(Node* parent, TruckConfig* cfg, const char* stem, int last, const Vec2& at, int z,
                  int identity, int lockItem) {
    MSSprite* s =
        stationSprite(parent, numbered(stem, 1), {.at = at, .z = z, .identity = identity});
    for (int n = 2; n <= last; ++n) cornerLayer(s, numbered(stem, n), {.z = 1, .tag = slot::kKeep});
    if (lockItem >= 0 && cfg->getItemDetails(lockItem).level < 1) lockStation(s);
    return s;
}

}  // namespace t18looks
