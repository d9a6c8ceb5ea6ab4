#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/node.h"

// Looks of the pie kitchen that no other truck has.
namespace t32looks {

// The layers stem<from>.png .. stem<to>.png of a station, each placed by its
// lower-left corner at the station's origin, z 1, tag 101 and shown; index k
// of the result is picture from + k.
std::vector<MSSprite*> cornerLayers(MSSprite* station, const char* stem, int from, int to);
// Gives the layer a tag and hides it: a part the cooking shows later by tag.
MSSprite* hiddenPart(MSSprite* layer, int tag);
// For ever: every 0.4 s a 0.4 s glide to a point drawn in [-1.2, 1.2) on
// each axis round where it rests, so a liquid seems to stir.
void stir(engine::Node* n);
// For ever: a pulse to opacity `high`, then `low`, with the two times drawn
// once now, each in [0.6, 0.8) s (an oven's glow).
void glowPulse(engine::Node* glow, int high, int low);

}  // namespace t32looks
