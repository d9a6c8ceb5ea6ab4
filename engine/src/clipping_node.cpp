/*
 * Clips its children to the shape of a stencil node, which may or may not have a parent of its
 * own. On each visit the stencil is drawn into a private renderer, its meshes are copied to
 * stencilShape_, and the normal visit runs between beginClip and endClip. A stencil without a
 * parent is entered and left together with this node.
 */
#include "engine/clipping_node.h"

#include "engine/render.h"

namespace engine {

ClippingNode* ClippingNode::create() { return makeAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return makeAutoreleased<ClippingNode>(stencil);
}

bool ClippingNode::init() { return Node::init(); }

bool ClippingNode::init(Node* stencil) {
    if (!init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil) return;
    // A stencil with a parent gets onEnter and onExit from there; forwarding them here too would
    // run them twice.
    const bool owned = stencil_ && !stencil_->getParent();
    // Must come before the assignment, which may drop the last reference to the old stencil.
    if (running_ && owned) stencil_->onExit();
    stencil_ = stencil;
    if (running_ && stencil_ && !stencil_->getParent()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->getParent()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && !stencil_->getParent() && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

Rect ClippingNode::stencilWorldRect(const AffineTransform& nodeToWorld) const {
    if (!stencil_ || !stencil_->isVisible()) return Rect::ZERO;
    AffineTransform stencilToWorld = nodeToWorld.concat(stencil_->getNodeToParentTransform());
    return stencilToWorld.applyToRect(Rect(Vec2::ZERO, stencil_->getContentSize()));
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    const AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    // The stencil's meshes, copied over last frame's so their buffers are reused.
    std::size_t meshes = 0;
    if (stencil_ && stencil_->isVisible()) {
        stencilDraw_.beginFrame();
        stencil_->visit(stencilDraw_, nodeToWorld);
        for (const DrawCommand& cmd : stencilDraw_.commands()) {
            if (cmd.kind != DrawCommand::Kind::Mesh) continue;
            if (meshes == stencilShape_.size())
                stencilShape_.push_back(cmd.mesh);
            else
                stencilShape_[meshes] = cmd.mesh;
            ++meshes;
        }
    }
    // Cuts off leftovers: after 3 meshes last frame and 2 now, the first two were overwritten and
    // the third goes.
    stencilShape_.resize(meshes);
    // Both ends at this node's global z, so sorting keeps the children between them.
    renderer.setCurrentGlobalZ(globalZ_);
    renderer.beginClip(stencilWorldRect(nodeToWorld), inverted_, stencilShape_, alphaThreshold_);
    // Takes parentToWorld, since Node::visit applies this node's own transform itself.
    Node::visit(renderer, parentToWorld);
    // Visiting the children may have left another global z current.
    renderer.setCurrentGlobalZ(globalZ_);
    renderer.endClip();
}

}  // namespace engine
