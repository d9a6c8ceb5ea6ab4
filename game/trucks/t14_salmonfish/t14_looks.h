#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/slot_tags.h"

// Looks the salmon kitchen's pans and grillers share.
namespace t14looks {

// Cooker children besides the slot tags: the grillers' flames.
constexpr int kFlames = 1207;
constexpr int kEndless = 112;
// Shake mixer parts: those that jitter while it runs, the fill picture that
// is never seen itself, and the swinging handle.
constexpr int kJitter = 1018;
constexpr int kUnseen = 1019;
constexpr int kSwing = 1021;  // the action tag of endless wobbles and jitters

// Every 0.1 s, over 0.15 s, the food's scale goes to within `amplitude` of
// `base`; with `turn` it also turns back to the rotation it had.
void wobble(engine::Node* food, float base, float amplitude, bool turn);
// A part that hops onto the centre of its dish after `delay` while it grows in.
void hopIn(MSSprite* part, float delay);

}  // namespace t14looks
