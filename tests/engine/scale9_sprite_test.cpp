/*
 * Checks a picture stretched as nine slices: where its borders fall, what mesh it draws and what
 * outlives a change of picture. Insets come from the rectangle given at creation or, when that is
 * zero, from thirds of the picture, and a positive value set on one side overrides just that side.
 * The mesh test then reads the vertices of the rendered command, so positions, picture coordinates
 * and opacity are checked together.
 */
#include "engine/scale9_sprite.h"

#include <gtest/gtest.h>

#include "picture_fixture.h"

using namespace engine;

namespace {

// Both pictures are square with sides divisible by three, so default borders come out whole: 10
// pixels for the small one, 20 for the large.
class Scale9SpriteTest : public picture_test::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        writePng(assets() + "panel.png", 30, 30);
        writePng(assets() + "big.png", 60, 60);
    }
};

TEST_F(Scale9SpriteTest, InsetsOfZeroOrLessKeepThePicturesOwn) {
    struct Case {
        const char* what;
        Rect capInsets;
        float left, right, top, bottom;  // set one by one
        float wantLeft, wantRight, wantTop, wantBottom;
    };
    const Case cases[] = {
        {"thirds by default", Rect::ZERO, 0, 0, 0, 0, 10, 10, 10, 10},
        {"own insets", Rect(5, 6, 10, 12), 0, 0, 0, 0, 5, 15, 6, 12},
        {"positive overrides", Rect(5, 6, 10, 12), 8, 7, 0, 0, 8, 7, 6, 12},
        {"negative keeps", Rect(5, 6, 10, 12), -5, 0, -1, 3, 5, 15, 6, 3},
        {"thirds with one override", Rect::ZERO, 0, 0, 4, 0, 10, 10, 4, 10},
    };
    // Right and bottom insets are what the rectangle leaves over: Rect(5, 6, 10, 12) on 30 pixels
    // gives right 30 - 5 - 10 = 15 and bottom 30 - 6 - 12 = 12.
    for (const Case& c : cases) {
        Scale9Sprite* s = Scale9Sprite::create("panel.png", c.capInsets);
        ASSERT_TRUE(s) << c.what;
        s->setInsetLeft(c.left);
        s->setInsetRight(c.right);
        s->setInsetTop(c.top);
        s->setInsetBottom(c.bottom);
        EXPECT_EQ(s->getInsetLeft(), c.wantLeft) << c.what;
        EXPECT_EQ(s->getInsetRight(), c.wantRight) << c.what;
        EXPECT_EQ(s->getInsetTop(), c.wantTop) << c.what;
        EXPECT_EQ(s->getInsetBottom(), c.wantBottom) << c.what;
    }

    // An override dropped again (0) falls back to the picture's own border.
    Scale9Sprite* s = Scale9Sprite::create("panel.png", Rect(5, 6, 10, 12));
    s->setInsetLeft(9);
    s->setInsetLeft(0);
    EXPECT_EQ(s->getInsetLeft(), 5);
}

TEST_F(Scale9SpriteTest, DrawsNineSlicesOverThePreferredSize) {
    Scale9Sprite* s = Scale9Sprite::create("panel.png");
    s->setAnchorPoint(Vec2::ZERO);
    s->setPreferredSize(Size(100, 60));
    s->setOpacity(200);
    EXPECT_EQ(s->getContentSize(), Size(100, 60));

    auto cmds = render(s);
    ASSERT_EQ(cmds.size(), 1u);
    const MeshCommand& mesh = cmds[0].mesh;
    // Neighbouring slices share their corners, so 16 vertices serve nine quads of six indices
    // each.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    // A 4 x 4 grid, bottom row first: corners keep their 10 pixels.
    const float xs[4] = {0, 10, 90, 100}, ys[4] = {0, 10, 50, 60};
    // The v values fall as the rows rise, because positions count from the bottom and picture rows
    // from the top.
    const float us[4] = {0, 10, 20, 30}, vs[4] = {30, 20, 10, 0};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const Vertex& v = mesh.vertices[std::size_t(row * 4 + col)];
            EXPECT_EQ(v.pos, Vec2(xs[col], ys[row])) << row << "," << col;
            EXPECT_EQ(v.uv, Vec2(us[col], vs[row])) << row << "," << col;
            EXPECT_EQ(v.color.a, 200);
        }
    }

    // Flipped, the grid mirrors: the picture's left border lands on the right.
    s->setFlippedX(true);
    auto flipped = render(s);
    EXPECT_EQ(flipped[0].mesh.vertices[0].pos, Vec2(100, 0));
    EXPECT_EQ(flipped[0].mesh.vertices[0].uv, Vec2(0, 30));
}

TEST_F(Scale9SpriteTest, PreferredSizeSurvivesAPictureChange) {
    Scale9Sprite* s = Scale9Sprite::create("panel.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 30));
    s->setPreferredSize(Size(200, 80));
    s->setTexture("big.png");
    EXPECT_EQ(s->getPreferredSize(), Size(200, 80));
    // The thirds follow the new picture, 60 / 3 = 20, while the preferred size stays.
    EXPECT_EQ(s->getInsetLeft(), 20);

    // Missing pictures fail to create, and an empty one draws nothing.
    EXPECT_EQ(Scale9Sprite::create("gone.png"), nullptr);
    EXPECT_TRUE(render(Scale9Sprite::create()).empty());
}

}  // namespace
