#pragma once

class MSSprite;

// The double tap in the truck kitchens. The kitchen's touch handler marks the
// second touch of one; a first touch, the end of the wait for a second and a
// serve clear it there. A station's tap asks refuseBusyTap first, which
// clears it when the sprite is busy, and checkIsDoubleTap before it throws
// its food away. The mark lives in double_tap.cpp alone: these are the only
// ways to it, and the raw mark() and clear() belong to the touch handler.
namespace doubletap {

void mark();
void clear();
// Marked, whether or not a hint shows.
bool isMarked();

}  // namespace doubletap

// A double tap while no tutorial hint shows; the sprite is not read.
bool checkIsDoubleTap(MSSprite* sprite);

// Whether a station's tap is refused because its sprite is busy. A refused
// tap clears the mark, so the tap after it is a first tap again and a second
// tap on the busy sprite throws nothing away.
bool refuseBusyTap(MSSprite* sprite);
