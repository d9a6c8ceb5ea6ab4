/*
 * Defines the shared geometry and colour constants and the arithmetic on rectangles, affine
 * transforms and colours. A transform maps x to a*x + c*y + tx and y to b*x + d*y + ty; concat,
 * inverse and applyToRect must all agree on that layout.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
const Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
const Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};

const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const AffineTransform AffineTransform::IDENTITY{};

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::ORANGE{255, 127, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color3B Color3B::MAGENTA{255, 0, 255};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::TRANSPARENT{0, 0, 0, 0};

Rect Rect::unionWithRect(const Rect& r) const {
    // An empty rectangle still counts as a point: Rect::ZERO joined with (10, 10, 5, 5) gives (0,
    // 0, 15, 15).
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& f) const {
    // (this * f)(p) = this(f(p)).
    AffineTransform r;
    // The order matters. A shift by 10 concat a scale by 2 takes x = 3 to 6, then 16; the other
    // way round gives 26.
    r.a = a * f.a + c * f.b;
    r.b = b * f.a + d * f.b;
    r.c = a * f.c + c * f.d;
    r.d = b * f.c + d * f.d;
    r.tx = a * f.tx + c * f.ty + tx;
    r.ty = b * f.tx + d * f.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse, and the identity stands in to avoid
    // dividing by zero. The test is exact, so a tiny determinant is still inverted.
    if (det == 0) return IDENTITY;
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the shift in the inverted axes: scale 2 with shift 10 gives scale 0.5 and shift -5,
    // so 16 goes back to 3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& rect) const {
    // All four corners are needed, since a rotation can make any of them the extreme. A quarter
    // turn (a 0, b 1, c -1, d 0) of (0, 0, 4, 2) gives (-2, 0, 2, 4).
    Vec2 p0 = apply({rect.getMinX(), rect.getMinY()});
    Vec2 p1 = apply({rect.getMaxX(), rect.getMinY()});
    Vec2 p2 = apply({rect.getMinX(), rect.getMaxY()});
    Vec2 p3 = apply({rect.getMaxX(), rect.getMaxY()});
    float minX = std::min(std::min(p0.x, p1.x), std::min(p2.x, p3.x));
    float maxX = std::max(std::max(p0.x, p1.x), std::max(p2.x, p3.x));
    float minY = std::min(std::min(p0.y, p1.y), std::min(p2.y, p3.y));
    float maxY = std::max(std::max(p0.y, p1.y), std::max(p2.y, p3.y));
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Color4B Color4F::toColor4B() const {
    // Rounds half away from zero, as lround does, without the library call:
    // x - trunc(x) is exact for x in [0, 255]. NaN counts as 0.
    auto cv = [](float v) {
        // Clamping comes before the cast, so the result fits a byte: 0.5 becomes 127.5 and rounds
        // to 128, and 1.7 becomes 255.
        const float x = v >= 0 ? std::min(v, 1.0f) * 255.0f : 0.0f;
        const int whole = static_cast<int>(x);
        return static_cast<uint8_t>(x - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
    };
    return Color4B(cv(r), cv(g), cv(b), cv(a));
}

Color4F Color4F::fromColor4B(const Color4B& c) {
    // The float division lands close enough to c / 255 that toColor4B rounds back to the same
    // byte.
    return Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

}  // namespace engine
