/*
 * Draws part of a sprite's picture, either as a bar or as a radial sweep. The percentage becomes a
 * polygon in unit coordinates with y growing upward, which draw() maps through the sprite's quad
 * into a triangle fan. Texture, quad and tint are read from the sprite at each draw, so later
 * changes to it show up without another setSprite().
 */
#include "engine/progress_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/render.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

Vec2 clampToUnit(const Vec2& p) { return {std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)}; }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return makeAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

// Both polygon builders count on a midpoint inside the unit square.
void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = clampToUnit(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = clampToUnit(rate); }

std::string ProgressTimer::getDisplayFrameName() const {
    return sprite_ ? sprite_->getDisplayFrameName() : std::string();
}

void ProgressTimer::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // The sprite's picture may have changed size since setSprite(), so the size is matched here,
    // ahead of the base visit.
    if (sprite_ && sprite_->getContentSize() != contentSize_)
        setContentSize(sprite_->getContentSize());
    Node::visit(renderer, parentToWorld);
}

// With midpoint (0, 0.5), rate (1, 0) and fraction 0.25 the half extents are (0.125, 0.5), so x
// spans -0.125 to 0.125 and slides to 0 to 0.25: the left quarter. Reversed, the midpoint's x
// becomes 1 and the bar covers 0.75 to 1.
std::vector<Vec2> ProgressTimer::barPolygon(float fraction) const {
    Vec2 mid = midpoint_;
    if (reverse_) {
        if (barChangeRate_.x > 0) mid.x = 1 - mid.x;
        if (barChangeRate_.y > 0) mid.y = 1 - mid.y;
    }
    // Half extents: full on an axis that does not change, the fraction on one that does.
    Vec2 half((1 - barChangeRate_.x + fraction * barChangeRate_.x) * 0.5f,
              (1 - barChangeRate_.y + fraction * barChangeRate_.y) * 0.5f);
    Vec2 lo = mid - half, hi = mid + half;
    // Slide back inside the picture so the bar grows from an edge midpoint.
    if (lo.x < 0) hi.x -= lo.x, lo.x = 0;
    if (hi.x > 1) lo.x -= hi.x - 1, hi.x = 1;
    if (lo.y < 0) hi.y -= lo.y, lo.y = 0;
    if (hi.y > 1) lo.y -= hi.y - 1, hi.y = 1;
    return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

// The outline runs from the midpoint straight up to the top edge, through the corners already
// swept, to the point where the sweep ends. From the centre at fraction 0.25 that is (0.5, 0.5),
// (0.5, 1), (1, 1), (1, 0.5).
std::vector<Vec2> ProgressTimer::radialPolygon(float fraction) const {
    const Vec2 m = midpoint_;
    const float sweep = fraction * kTwoPi;
    const float dir = reverse_ ? -1.f : 1.f;
    // Angle of a point seen from the midpoint, from twelve o'clock in the sweep's direction.
    auto angleOf = [&](const Vec2& p) {
        // Passing x before y measures from the upward axis; negative angles gain a full turn so
        // that corners sort in sweep order.
        float a = std::atan2(dir * (p.x - m.x), p.y - m.y);
        return a < 0 ? a + kTwoPi : a;
    };
    std::vector<Vec2> poly{m, {m.x, 1}};
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        float a = angleOf(c);
        // A corner at angle 0 lies straight above the midpoint, where the outline already has a
        // point.
        if (a > 1e-6f && a < sweep) corners.push_back({a, c});
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& c : corners) poly.push_back(c.second);

    // Where the sweep's edge leaves the unit square.
    Vec2 d(dir * std::sin(sweep), std::cos(sweep));
    // The nearest border ahead wins, so the smallest distance is kept; the thresholds avoid
    // dividing by almost zero when the edge runs parallel to a side.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    poly.push_back(clampToUnit(m + d * t));
    return poly;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->getTexture()) return;
    const float fraction = std::clamp(percentage_ / 100.f, 0.f, 1.f);
    if (fraction <= 0) return;
    std::vector<Vec2> poly;
    if (fraction >= 1)  // the whole picture, whatever the type
        poly = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    else
        poly = type_ == Type::BAR ? barPolygon(fraction) : radialPolygon(fraction);

    const Rect quad = sprite_->getQuadRect();
    const Color4B s = sprite_->getDrawColor();
    // Multiplies two channels as fractions of 255, rounded to nearest, so 255 leaves the other one
    // unchanged.
    auto tint = [](uint8_t a, uint8_t b) { return uint8_t((unsigned(a) * b + 127) / 255); };
    const Color4B color(tint(s.r, displayedColor_.r), tint(s.g, displayedColor_.g),
                        tint(s.b, displayedColor_.b), tint(s.a, displayedOpacity_));
    MeshCommand& mesh = renderer.addMesh();
    mesh.texture = sprite_->getTexture()->getPath();
    for (const Vec2& p : poly) {
        Vec2 local(quad.origin.x + p.x * quad.size.width, quad.origin.y + p.y * quad.size.height);
        mesh.vertices.push_back(
            Vertex{nodeToWorld.apply(local), sprite_->texturePixelAt(local), color});
    }
    // In a radial polygon vertex 0 is the midpoint, so the fan stays correct past half a turn,
    // when the outline may no longer be convex.
    for (std::size_t i = 1; i + 1 < mesh.vertices.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {uint16_t(0), uint16_t(i), uint16_t(i + 1)});
}

}  // namespace engine
