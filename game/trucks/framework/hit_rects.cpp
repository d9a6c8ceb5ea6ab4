/*
 * Converts hit rectangles from fractions of a picture to the parent's space, and from there to the
 * sprite's own space.
 */
#include "trucks/framework/hit_rects.h"

using namespace engine;

// A 100 by 80 picture at (200, 150) with left and bottom 0.5, width 1 and height 0.5 gives (150,
// 110, 100, 40).
Rect pictureRectInParent(const MSSprite* sprite, float left, float bottom, float width,
                         float height) {
    const Size size = sprite->getContentSize();
    const Vec2 at = sprite->getPosition();
    return Rect(at.x - left * size.width, at.y - bottom * size.height, width * size.width,
                height * size.height);
}

// Takes off the position, divides by the scale and adds the anchor's offset: the rectangle (150,
// 110, 100, 40) of that picture at scale 2 with a centred anchor becomes (25, 20, 50, 20).
Rect ownRectOf(const MSSprite* sprite, const Rect& inParent) {
    const float sx = sprite->getScaleX(), sy = sprite->getScaleY();
    if (sx == 0 || sy == 0) return Rect(0, 0, 0, 0);  // a sprite scaled away is hit nowhere
    const Size size = sprite->getContentSize();
    const Vec2 anchor = sprite->getAnchorPoint();
    const Vec2 at = sprite->getPosition();
    return Rect((inParent.origin.x - at.x) / sx + anchor.x * size.width,
                (inParent.origin.y - at.y) / sy + anchor.y * size.height, inParent.size.width / sx,
                inParent.size.height / sy);
}
