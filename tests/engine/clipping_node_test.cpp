/*
 * Renders small node trees and inspects the draw commands that come out, without looking at
 * pixels. A clipping node wraps its children between a command that begins the clip and one that
 * ends it. The beginning command carries the stencil's box and pictures in world coordinates,
 * together with the settings a host needs for masking. The last test covers the flat colour layer,
 * which the clipping tests use both as content and as stencil.
 */
#include "engine/clipping_node.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/layer_color.h"
#include "picture_fixture.h"

using namespace engine;

namespace {

class ClippingNodeTest : public picture_test::PictureTest {};

TEST_F(ClippingNodeTest, WrapsChildrenInClipCommandsOfTheStencilsWorldBox) {
    Node* stencil = Node::create();
    stencil->setContentSize(Size(20, 20));
    stencil->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    stencil->setPosition(10, 10);
    stencil->setScale(2);
    // The stencil may live elsewhere in the tree; it is placed in the clip's space.
    Node* elsewhere = Node::create();
    // This offset must not show up in the result. If the stencil were placed through its real
    // parent, the box would be off by hundreds.
    elsewhere->setPosition(500, 500);
    elsewhere->addChild(stencil);

    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setPosition(100, 50);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.2f);
    clip->addChild(LayerColor::create(Color4B(0, 0, 0, 120), 30, 30));

    auto cmds = render(clip);
    // One command to begin the clip, one mesh for the child and one to end the clip. The stencil
    // adds no mesh of its own.
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Clip);
    EXPECT_TRUE(cmds[0].clip.begin);
    EXPECT_TRUE(cmds[0].clip.inverted);
    // Size 20 at scale 2 is 40, centred on (10, 10), so the box starts at -10 on both axes. The
    // clip's position (100, 50) moves that to (90, 40).
    EXPECT_EQ(cmds[0].clip.worldRect, Rect(90, 40, 40, 40));
    EXPECT_EQ(cmds[1].kind, DrawCommand::Kind::Mesh);
    EXPECT_EQ(cmds[1].mesh.vertices[0].color, Color4B(0, 0, 0, 120));
    EXPECT_EQ(cmds[2].kind, DrawCommand::Kind::Clip);
    EXPECT_FALSE(cmds[2].clip.begin);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.2f);

    // No visible stencil: an empty clip (nothing shows unless inverted).
    stencil->setVisible(false);
    // The command is still sent, with an empty box. Leaving it out would show the children
    // unclipped.
    EXPECT_EQ(render(clip)[0].clip.worldRect, Rect::ZERO);
    clip->setStencil(nullptr);
    EXPECT_EQ(render(clip)[0].clip.worldRect, Rect::ZERO);
}

// The clip carries the stencil's own pictures where they are drawn, so a
// host can mask by their shape; the stencil itself is still not drawn.
TEST_F(ClippingNodeTest, TheClipCarriesTheStencilsPicturesInWorldSpace) {
    LayerColor* shape = LayerColor::create(Color4B(255, 255, 255, 200), 10, 20);
    shape->setPosition(5, 5);
    ClippingNode* clip = ClippingNode::create(shape);
    clip->setPosition(100, 50);
    clip->setAlphaThreshold(0.7f);
    clip->addChild(LayerColor::create(Color4B(0, 0, 0, 255), 30, 30));

    auto cmds = render(clip);
    ASSERT_EQ(cmds.size(), 3u);
    // A reference into cmds, so cmds must stay alive and unchanged while c is in use.
    const ClipCommand& c = cmds[0].clip;
    ASSERT_EQ(c.stencil.size(), 1u);
    EXPECT_FLOAT_EQ(c.alphaThreshold, 0.7f);
    // The bounds start inside out, so the first vertex replaces all four. Comparing the box of the
    // vertices keeps the check free of their order.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vertex& v : c.stencil[0].vertices) {
        x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
        x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
    }
    // The stencil's (5, 5) plus the clip's (100, 50), with its size unchanged.
    EXPECT_EQ(Rect(x0, y0, x1 - x0, y1 - y0), Rect(105, 55, 10, 20));
    EXPECT_EQ(c.stencil[0].vertices[0].color, Color4B(255, 255, 255, 200));
    EXPECT_EQ(cmds[1].mesh.vertices[0].color, Color4B(0, 0, 0, 255))
        << "the child, not the stencil";

    shape->setVisible(false);
    EXPECT_TRUE(render(clip)[0].clip.stencil.empty());
}

TEST_F(ClippingNodeTest, LayerColorDrawsAFlatQuad) {
    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 40), 200, 100);
    layer->setPosition(5, 6);  // by its lower-left corner
    auto cmds = render(layer);
    ASSERT_EQ(cmds.size(), 1u);
    // No texture name means that the quad is drawn in its vertex colours alone.
    EXPECT_TRUE(cmds[0].mesh.texture.empty());
    EXPECT_EQ(cmds[0].mesh.vertices[0].pos, Vec2(5, 6));
    // Vertex 0 is the lower-left corner and vertex 3 the opposite one: 5 + 200 and 6 + 100.
    EXPECT_EQ(cmds[0].mesh.vertices[3].pos, Vec2(205, 106));
    EXPECT_EQ(cmds[0].mesh.vertices[0].color, Color4B(10, 20, 30, 40));
    // The opacity is taken from the alpha of the colour given at creation.
    EXPECT_EQ(layer->getOpacity(), 40);
}

}  // namespace
