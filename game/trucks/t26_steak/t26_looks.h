#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"

// The steak kitchen's own looks for the pieces that go onto its dishes.
namespace t26looks {

// Every piece of the tag pops onto its dish, `step` s after the one before:
// from `rest` up 30 while it grows past its size (0.1 s), then back (0.1 s).
// Each counts as placed once more.
void popIn(MSSprite* dish, int tag, float step, const engine::Vec2& rest);
// Each piece of the tag not placed yet hops onto the plate from its corner:
// up 30 in `up` s while it grows in `grow` s, then down to `rest` in `down`
// s, `step` s after the one before; it counts as placed.
void hopOnto(MSSprite* plate, int tag, float step, float up, float grow, float down,
             const engine::Vec2& rest = engine::Vec2(0, 0));
// For ever: a `move` s move to a new offset of up to one unit from where the
// piece rests (whole units, or any), then `every` s on.
void tremble(MSSprite* piece, float every, float move, bool whole);

}  // namespace t26looks
