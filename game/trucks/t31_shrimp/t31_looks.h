#pragma once

#include <initializer_list>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/node.h"

// Looks of the shrimp kitchen that no other truck has.
namespace t31looks {

// A station's stacked picture: layers stem<from>.png .. stem<to>.png, each
// placed by its lower-left corner at the station's origin, z 1, tag 101,
// shown. Index k of the result is picture from + k.
std::vector<MSSprite*> stackLayers(MSSprite* station, const char* stem, int from, int to);
// Gives the layer a tag and hides it (a part shown later by tag).
MSSprite* tagged(MSSprite* layer, int tag);
// The station's layers with these picture numbers (its children are
// pictures 2, 3, ... in order) stay still when its children hop.
void stayStill(engine::Node* station, std::initializer_list<int> numbers);
// A piece made ready for a run: its actions stopped, shown at the opacity.
void prepare(engine::Node* n, int opacity);
// For ever: every `every` s a glide to an offset drawn in [-range, range]
// on each axis (a frying piece's nudge).
void nudge(engine::Node* n, int range, float every);
// For ever: a small squash round the base scale, 0.1 s each way.
void pulse(engine::Node* n, float s);
// A portion popping in after `delay`: up to scale 1 while it jumps once.
void popPortion(engine::Node* n, float delay);

}  // namespace t31looks

namespace t31looks {
// A piece turned over on its station after `wait`: it rises `rise` while
// turning to 60 degrees in `leg`, flips (showing or hiding: `shows`), comes
// down turning to 180 in `leg`; the side that shows ends upright, unflipped.
void turnOver(MSSprite* piece, float wait, float leg, float rise, bool shows);
}  // namespace t31looks
