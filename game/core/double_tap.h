#pragma once

class MSSprite;

// The double tap in the truck kitchens. The kitchen's touch handler marks the
// second touch of one; a first touch, the end of the wait for a second, a
// serve or a tap a busy station refuses clears it; a station asks
// checkIsDoubleTap before it throws its food away. The mark lives in
// double_tap.cpp alone: these are the only ways to it.
namespace doubletap {

void mark();
void clear();
// Marked, whether or not a hint shows.
bool isMarked();

}  // namespace doubletap

// A double tap while no tutorial hint shows; the sprite is not read.
bool checkIsDoubleTap(MSSprite* sprite);
