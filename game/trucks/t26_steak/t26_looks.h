#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/tap_motions.h"

// The steak kitchen's own looks for the pieces that go onto its dishes.
namespace t26looks {

// The pieces of a part not placed yet hop onto the plate from its corner:
// up 30 in `up` s while they grow in `grow` s, then down to `rest` in `down`
// s, `step` s after the one before; each counts as placed.
PartEntry landsOnce(float step, float up, float grow, float down,
                    const engine::Vec2& rest = engine::Vec2(0, 0));
// For ever: a `move` s move to a new offset of up to one unit from where the
// piece rests (whole units, or any), then `every` s on.
void tremble(MSSprite* piece, float every, float move, bool whole);

}  // namespace t26looks
