#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/row_specs.h"

// The looks of parts put on a dish that the framed set-up's kitchens share
// (TruckLayer::popOnto uses the first).

// A part put on a dish: from scale 0 after `delay` it grows tall to (1, 1.2)
// in 0.24 s and settles in 0.06 s, hopping once in place 0.15 s later. It
// shows and counts present at once.
void popIn(MSSprite* part, float delay, float jumpHeight = 30);
// Every child of the part's tag pops in, `step` seconds after the one before.
void popInPart(MSSprite* dish, int part, float step);
// A part that hops onto a dish: from scale 0 at `rest` after `delay` it rises
// by `height` while it grows to `grow`, then settles back at scale 1. It
// shows and counts present at once.
void hopOn(MSSprite* part, float delay, float grow = 1, float height = 30, engine::Vec2 rest = {});
// A part that springs onto a dish: from scale 0 at the dish's origin, after
// `delay` it rises by `lift` over `up` s while it grows to full size over
// `grow` s, then drops to `rest` over `down` s. It shows and counts present
// (its action step 1) at once.
void springOn(MSSprite* part, float delay, float lift, float up, float grow, float down,
              engine::Vec2 rest = {});
// Every child of the part's tag hops on, `step` seconds after the one before.
void hopOnPart(MSSprite* dish, int part, float step, float grow = 1, float height = 30);
// Every child of the part's tag springs on (springOn, resting at the dish's
// origin), `step` seconds after the one before.
void springOnPart(MSSprite* dish, int part, float step, float lift, float up, float grow,
                  float down);
