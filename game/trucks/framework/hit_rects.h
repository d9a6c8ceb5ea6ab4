#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"

// Hit rectangles written the way a kitchen lays out its stations: in the
// parent's space, from the picture's unscaled size. The touch router tests a
// sprite's hit rectangle in the sprite's own space (TruckLayer::setHitRect).

// A part of the sprite's unscaled picture in its parent's space: the picture
// reaches `left` and `bottom` (fractions of its width and height) from the
// sprite's position, and the part is `width` by `height` of it.
engine::Rect pictureRectInParent(const MSSprite* sprite, float left, float bottom, float width,
                                 float height);
// The parent-space rectangle in the sprite's own space, for its scale, anchor
// and position as they stand.
engine::Rect ownRectOf(const MSSprite* sprite, const engine::Rect& inParent);
