/*
 * Turns rectangles, dots, lines and polygons into one growing triangle mesh in node space, which
 * draw copies to the renderer in world space. Filled shapes go through addFan; outlines go through
 * addSegment, which builds a thin quad and hands it to addFan. Shapes stay in vertices_ and
 * indices_ from one draw to the next until clear empties both.
 */
#include "engine/draw_node.h"

#include <cmath>

namespace engine {

DrawNode* DrawNode::create() { return makeAutoreleased<DrawNode>(); }

void DrawNode::addFan(const std::vector<Vec2>& points, const Color4F& color) {
    // Indices are 16-bit, so a fan that would take the mesh past 65535 vertices is dropped whole.
    // Five points at base 10 give triangles 10-11-12, 10-12-13 and 10-13-14, which fill the
    // outline properly when it is convex.
    if (points.size() < 3 || vertices_.size() + points.size() > 0xffff) return;
    const uint16_t base = uint16_t(vertices_.size());
    for (const Vec2& p : points) vertices_.push_back(Vertex{p, Vec2(), color.toColor4B()});
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        indices_.insert(indices_.end(), {base, uint16_t(base + i), uint16_t(base + i + 1)});
}

void DrawNode::addSegment(const Vec2& from, const Vec2& to, float width, const Color4F& color) {
    Vec2 d = (to - from).normalized();
    // A zero-length segment has no direction to take a normal from, so it adds nothing.
    if (d == Vec2::ZERO) return;
    Vec2 n = Vec2(-d.y, d.x) * (width * 0.5f);
    addFan({from - n, to - n, to + n, from + n}, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    addFan({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 c[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    for (int i = 0; i < 4; ++i) addSegment(c[i], c[(i + 1) % 4], 1, color);
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color) {
    constexpr int kSegments = 24;
    std::vector<Vec2> points;
    for (int i = 0; i < kSegments; ++i) {
        float a = 6.28318530718f * float(i) / kSegments;
        points.push_back(center + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    addFan(points, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    addSegment(from, to, 1, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor,
                           float borderWidth, const Color4F& borderColor) {
    addFan(points, fillColor);
    if (borderWidth <= 0) return;
    for (std::size_t i = 0; i < points.size(); ++i)
        addSegment(points[i], points[(i + 1) % points.size()], borderWidth, borderColor);
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (indices_.empty()) return;
    MeshCommand& mesh = renderer.addMesh();
    mesh.vertices = vertices_;
    for (Vertex& v : mesh.vertices) {
        v.pos = nodeToWorld.apply(v.pos);
        // Adding 127 rounds to nearest: alpha 200 at opacity 128 gives 25727 / 255 = 100. Only the
        // copy is scaled, so repeated draws don't fade the stored shapes.
        v.color.a = uint8_t((unsigned(v.color.a) * displayedOpacity_ + 127) / 255);
    }
    mesh.indices = indices_;
}

}  // namespace engine
