#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"

// The steak kitchen's own looks for the pieces that go onto its dishes.
namespace t26looks {

// For ever: a `move` s move to a new offset of up to one unit from where the
// piece rests (whole units, or any), then `every` s on.
void tremble(MSSprite* piece, float every, float move, bool whole);

}  // namespace t26looks
