#pragma once

#include "core/ms_sprite.h"
#include "engine/node.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/tap_motions.h"

// Looks of the kabab kitchen that no other truck has.
namespace t25looks {

// For ever, a machine at work: scalings of `d` s to its scale (sx, sy),
// to (sx a, sy b) and to (sx b, sy a).
void shake(engine::Node* machine, float d, float a, float b);
// A machine stops (its shaking too) and stands at its scale again.
void stopAtHome(engine::Node* machine, float scale = 1);
// Every layer of the tag the plate does not show yet is placed (shown,
// counted); those that may hop pop in, each 0.05 s after the layer placed
// before it.
void popParts(MSSprite* plate, int tag);
// The station's top layer (tag 1016) shown again, upright at its place.
void showTop(MSSprite* station);
// The halva pan's spoon stirring: nine rounds of a stroke out and back,
// then a rest of 5 s, for ever.
void stir(engine::Node* spoon);
// The halva pan at rest once its batch is in the bowls: the spoon put
// away, the steam stopped, the raw and cooked layers hidden.
void halvaDone(MSSprite* pan);

}  // namespace t25looks
