#pragma once

#include "engine/node.h"

// Looks of the pie kitchen that no other truck has.
namespace t32looks {

// For ever: every 0.4 s a 0.4 s glide to a point drawn in [-1.2, 1.2) on
// each axis round where it rests, so a liquid seems to stir.
void stir(engine::Node* n);

}  // namespace t32looks
