#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/tap_motions.h"

class TruckConfig;

// What the valentine kitchen's station groups share: their dressed station
// pictures, how cooked food lands on its plate, and the toppings' hop and
// drop.
namespace t18looks {

// A station picture stem1.png with its overlays stem2 .. stem<last> laid
// over it; locked while the item lockItem (-1: none) is not owned. Unlike
// storageOf the overlays lie by their corners with no reset tag and it
// is not marked ready.
MSSprite* dressed(engine::Node* parent, TruckConfig* cfg, const char* stem, int last,
                  const engine::Vec2& at, int z, int identity, int lockItem);

// The storage's pieces hop again from home, 0.019 s apart, 35 high over
// 0.15 s, each with the tap effect.
inline const StorageHop kToppingHop = restartHop(0.019f, 0.15f, 35);

}  // namespace t18looks
