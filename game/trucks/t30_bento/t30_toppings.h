#pragma once

#include "core/ms_sprite.h"
#include "trucks/framework/tap_motions.h"

// How the bento kitchen's toppings come onto a plate and how their storages'
// pieces hop when one is taken.
namespace t30looks {

// A layer popping onto its plate's origin as `popsIn` has it, stretching up
// to (1, `stretch`): each piece `stagger` after the one before, hopping
// `height` high.
PartEntry popsStretching(float stretch, float stagger = 0, float height = 30);

// The storage's pieces from..to (child order from 1) that are not moving
// hop 30 high over 0.1 s, the first at once and each next 0.05 s later.
StorageHop piecesJump(int from, int to);

// One layer of the part's tag pops on stretching to `stretch` (cabbage and
// egg 1.3, green sauce 1.2), the storage's pieces from..to jumping.
ToppingMotion stretchingLayer(int tag, float stretch, int from, int to);
// The two pineapple layers pop on, the second 0.1 s later and its hop
// 0.1 s later still.
ToppingMotion pineapple(int tag);
// The cream slides down from 30 above onto the cupcake over 0.1 s at full
// size, then squashes to (1.15, 0.85) and back, 0.1 s each.
ToppingMotion cream(int tag);
// The first decoration shows whole after 0.2 s; the other three swell in
// 0.1 s apart.
ToppingMotion decoration(int tag);

}  // namespace t30looks
