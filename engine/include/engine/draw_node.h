#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/render.h"

namespace engine {

// Flat-coloured shapes collected in the node's space and drawn as one mesh.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // The outline, one unit wide.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawDot(const Vec2& center, float radius, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // A convex polygon; a border wider than 0 is drawn along its edges.
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void clear();
    std::size_t getTriangleCount() const { return indices_.size() / 3; }

    const char* getClassName() const override { return "DrawNode"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void addFan(const std::vector<Vec2>& points, const Color4F& color);
    void addSegment(const Vec2& from, const Vec2& to, float width, const Color4F& color);

    std::vector<Vertex> vertices_;  // node space
    std::vector<uint16_t> indices_;
};

}  // namespace engine
