#pragma once

#include "core/ms_sprite.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/tap_motions.h"

class TruckLayer;

// What the meat roll kitchen's fish grills and meat station share: how
// cooked food drops onto a plate, a grill's glow at a reset, a row of
// cookers with its depth bars and the toppings' motion.
namespace t13grills {

// Cooked food drops onto the first plate that has none of it yet (meat and
// noodles share the meat plates, so each asks only for its own part to be
// missing), the meat's pieces one after another, the fish turning as it
// lands; burnt food flies to the dustbin as its first burnt picture.
Plating::Params dropOnto(SpriteRow plates, int part, const char* sound);

// A reset stops every picture of a grill, its flickering glow too: from a
// grill's first reset on, its glow stays shown at the opacity it had.
void stopGlow(MSSprite* grill);

// A row of grills or pans on the shared plating, its bar scaled for depth
// (the options' own bar scales give way to it).
Station cookers(TruckLayer* layer, CookerRowOptions options);

// A topping grows in over 0.1 s while it hops once in place; its storage's
// pieces hop 0.02 s apart.
inline const ToppingMotion kToppingMotion{
    .hop = {.stagger = 0.02f},
    .entry = {.grow = {.time = 0.1f, .ease = Easing::Plain}, .jump = {.time = 0.2f, .height = 20}}};

}  // namespace t13grills
