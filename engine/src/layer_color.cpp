/*
 * Draws a rectangle of the node's size in one colour. The other init() overloads go through the
 * one taking a colour, which splits it into the node's colour and opacity; draw() then uses the
 * displayed values of both.
 */
#include "engine/layer_color.h"

#include "engine/render.h"

namespace engine {

LayerColor* LayerColor::create() { return makeAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) { return makeAutoreleased<LayerColor>(color); }

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return makeAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init() { return init(Color4B(0, 0, 0, 0)); }

bool LayerColor::init(const Color4B& color) {
    if (!Layer::init()) return false;  // the window's size
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!init(color)) return false;
    // Comes after the base init, which sets the window's size and would overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const float w = contentSize_.width, h = contentSize_.height;
    if (w <= 0 || h <= 0) return;
    // Row by row from the origin, not round the edge.
    const Vec2 corners[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({w, 0}),
                             nodeToWorld.apply({0, h}), nodeToWorld.apply({w, h})};
    const Vec2 uvs[4];
    renderer.addQuad(std::string(), corners, uvs, Color4B(displayedColor_, displayedOpacity_));
}

}  // namespace engine
