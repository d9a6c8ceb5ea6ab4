#pragma once

#include <array>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/actions_interval.h"

// Looks the tart kitchen's glasses, plates and storages share.
namespace t11looks {

// Every child of the storage that runs nothing hops, `step` s after the last
// one; children tagged `still` stay where they are.
void hopChildren(engine::Node* storage, float step, int still);
// The named animation repeated for ever (null where none is cached).
engine::Action* forEver(const char* animation);
// Where a part rests on its dish: centred, or by its corner at the dish's
// origin; a hop cut short by a reset starts from there again.
void atRest(MSSprite* piece);
// A storage's pieces hop one after another, 0.02 s apart.
void jumpSlow(MSSprite* storage);
// The row's home scales, slot by slot.
std::vector<float> scalesOf(const std::array<MSSprite*, 3>& row);
// The kitchen's left decoration that jiggles for ever with a rhythm drawn
// once when it is placed.
void jiggle(engine::Node* n);

}  // namespace t11looks
