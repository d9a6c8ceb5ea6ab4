#pragma once

#include <array>
#include <initializer_list>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"

class TruckLayer;

// What the spiral kitchen's station groups share: the rows' depth, the food
// and part pictures of a row's slots and plates, the growth of a part onto
// its plate, a machine the player starts and a fryer slot at rest.
namespace t16looks {

// The rows, front to back, each smaller than the one before it.
constexpr std::array<float, 3> kSlotScale{1.0f, 0.9f, 0.8f};
constexpr std::array<int, 3> kSlotZ{4, 3, 2};

// Each slot of a row its food pictures (raw, cooked and burnt, under tags of
// their own; none without a `raw` picture) and its steam and smoke,
// `steamOffset` from the slot's centre.
void slotFood(const std::array<MSSprite*, 3>& row, const engine::Vec2& steamOffset,
              const char* raw = nullptr, const char* cooked = nullptr, const char* burnt = nullptr);

// Each plate of a row its part pictures (numbered from 1), centred on it; a
// part tagged slot::kKeep is the plate's own top, shown above the food.
void plateParts(const std::array<MSSprite*, 3>& row, const char* stem,
                std::initializer_list<int> parts);

// The part grows onto its plate from scale 0 over 0.2 s, eased back in and
// out, and counts as present.
void growsOn(MSSprite* plate, int part);

// A machine the player starts with its tap; the lesson moves on. Its bar
// pops up at full size; the groups the kitchen may name replace the
// builder's own whole (a reset keeps the state only).
struct StartedMachineOptions {
    MSSprite* machine = nullptr;
    int item = -1;
    BatchMachine* line = nullptr;
    Station::Reset reset{.kind = SlotReset::StateOnly};
    Station::Output output{};
    Station::Stock stock{};
};
Station startedMachine(TruckLayer* layer, StartedMachineOptions options);

// A fryer slot at rest: its food hidden, no steam, no smoke.
void emptySlot(MSSprite* slot);

}  // namespace t16looks
