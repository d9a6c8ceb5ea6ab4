#pragma once

#include "engine/scene.h"

namespace engine {

// A layer filled with one flat colour over its content size.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    // The window's design size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);

    const char* getClassName() const override { return "LayerColor"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
