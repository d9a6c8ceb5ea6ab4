#pragma once

#include <initializer_list>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/node.h"

class TruckConfig;

// A machine drawn as one tappable sprite with its slots inside it (a fryer's
// baskets): each slot is a child picture per look (raw, cooked), the k-th
// child of a tag being slot k. Slot k is open while k is at most the item's
// count at its upgrade level; the children of the other slots are marked
// unusable and take no part in a run (their look never shows).
namespace innerslot {
// The user-data mark of a child that belongs to a slot the level does not open.
constexpr long kUnusable = 5;
}  // namespace innerslot

// Marks the children of each tag above the item's count as unusable and
// clears the mark of the others (no count for the level: all open).
void markInnerSlotsAbove(engine::Node* machine, std::initializer_list<int> tags, TruckConfig* cfg,
                         int item);
bool isUnusableInner(const engine::Node* child);
// The machine's children of the tag that belong to open slots, in child order.
std::vector<MSSprite*> openInnerSlots(engine::Node* machine, int tag);
