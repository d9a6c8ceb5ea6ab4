#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/node.h"

// Looks of the dhuleti kitchen that no other truck has.
namespace t19looks {

// The tag of a machine's idle bubbles, restarted after each reset.
constexpr int kIdleBubbles = 1213;

// For ever: every `every` s a glide over `every` s to an offset drawn in
// [-range, range) on each axis from (0, 0) (a frying piece's shake).
void shake(engine::Node* n, float range, float every);
// A piece made ready for its part of a run: its actions stopped, at `at`,
// its scale and opacity, shown.
void placePiece(engine::Node* n, const engine::Vec2& at, float scale, int opacity);
// A pan's run: its oil overlay shows and fades over half the run while its
// bubbles and steam rise, then both stop.
void oilRun(engine::Node* pan, float t);
// The steam rises from a tenth of the run until its end.
void steamDuring(engine::Node* machine, float t);

}  // namespace t19looks
