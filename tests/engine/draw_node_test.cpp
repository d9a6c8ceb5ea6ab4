/*
 * Renders a DrawNode holding a rectangle and a dot and checks that both come out as one untextured
 * mesh, already moved to world space, and that clearing the node leaves nothing to draw.
 */
#include "engine/draw_node.h"

#include <gtest/gtest.h>

#include "picture_fixture.h"

using namespace engine;

namespace {

class DrawNodeTest : public picture_test::PictureTest {};

TEST_F(DrawNodeTest, ShapesBecomeOneFlatMeshInWorldSpace) {
    DrawNode* node = DrawNode::create();
    node->setPosition(10, 20);
    node->setAnchorPoint(Vec2::ZERO);
    node->drawSolidRect(Vec2(0, 0), Vec2(4, 2), Color4F(1, 0, 0, 1));
    node->drawDot(Vec2(50, 50), 5, Color4F(0, 1, 0, 0.5f));
    node->setOpacity(128);

    auto cmds = render(node);
    ASSERT_EQ(cmds.size(), 1u);
    const MeshCommand& mesh = cmds[0].mesh;
    EXPECT_TRUE(mesh.texture.empty());
    EXPECT_EQ(mesh.vertices[0].pos, Vec2(10, 20));
    EXPECT_EQ(mesh.vertices[2].pos, Vec2(14, 22));
    // Node opacity scales the shape's alpha: the opaque red becomes 255 * 128 / 255 = 128.
    EXPECT_EQ(mesh.vertices[0].color.a, 128);
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    EXPECT_GT(node->getTriangleCount(), 2u);

    node->clear();
    EXPECT_TRUE(render(node).empty());
}

}  // namespace
