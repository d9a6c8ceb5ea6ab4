#pragma once

#include "core/ms_sprite.h"
#include "engine/actions_interval.h"

// Looks the tart kitchen's glasses, plates and storages share.
namespace t11looks {

// Every child of the storage that runs nothing hops, `step` s after the last
// one; children tagged `still` stay where they are.
void hopChildren(engine::Node* storage, float step, int still);
// The kitchen's left decoration that jiggles for ever with a rhythm drawn
// once when it is placed.
void jiggle(engine::Node* n);

}  // namespace t11looks
