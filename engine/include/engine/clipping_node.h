#pragma once

#include "engine/node.h"
#include "engine/render.h"

namespace engine {

// Draws its children only inside (or, inverted, only outside) its stencil.
// The clip carries the stencil's pictures in world space, so a host masks by
// their shape (by their pixels' alpha when the threshold is below 1) and
// one that cannot clips to their bounding box; the stencil is placed in the
// clipping node's space, whether or not it has a parent of its own, and is
// not drawn.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    // Stencil pixels at or below this alpha do not count; at 1 (the default)
    // the stencil's whole pictures count, whatever their pixels.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    // The stencil's box in world space for a clipping node at `nodeToWorld`;
    // empty when there is no visible stencil.
    Rect stencilWorldRect(const AffineTransform& nodeToWorld) const;

    // A stencil without a parent of its own enters and exits with the
    // clipping node, so actions on it run.
    void onEnter() override;
    void onExit() override;
    const char* getClassName() const override { return "ClippingNode"; }
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    RefPtr<Node> stencil_;
    Renderer stencilDraw_;  // the stencil's pictures, drawn aside each frame
    std::vector<MeshCommand> stencilShape_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
