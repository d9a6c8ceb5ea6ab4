#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "trucks/framework/stacked_layers.h"

// Looks of the shrimp kitchen that no other truck has.
namespace t31looks {

// For ever: a small squash round the base scale, 0.1 s each way.
void pulse(engine::Node* n, float s);
}  // namespace t31looks

namespace t31looks {
// A piece turned over on its station: after `half` it turns round its
// centre, after `wait` more it rises `rise` while turning to 60 degrees in
// `leg`, flips (showing or hiding: `shows`), comes down turning to 180 in
// `leg`; the side that shows ends upright, unflipped.
void turnOver(MSSprite* piece, float half, float wait, float leg, float rise, bool shows);
}  // namespace t31looks
