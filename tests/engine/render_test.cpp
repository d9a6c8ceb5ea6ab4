// The frame's draw list: ordered by global z, visit order kept among equals,
// each command arriving whole, frame after frame on one renderer.
#include "engine/render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Renderer;

// One frame of meshes named by their texture, each at the global z given.
std::vector<std::string> frame(Renderer& r, const std::vector<std::pair<const char*, float>>& in) {
    r.beginFrame();
    const engine::Vec2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& [name, z] : in) {
        r.setCurrentGlobalZ(z);
        r.addQuad(name, corners, corners, engine::Color4B::WHITE);
    }
    r.endFrame();
    std::vector<std::string> out;
    for (const engine::DrawCommand& c : r.commands()) {
        EXPECT_EQ(c.mesh.vertices.size(), 4u) << c.mesh.texture;
        EXPECT_EQ(c.mesh.indices.size(), 6u) << c.mesh.texture;
        out.push_back(c.mesh.texture);
    }
    return out;
}

TEST(RendererTest, OrdersByGlobalZKeepingVisitOrderAmongEquals) {
    Renderer r;
    using Names = std::vector<std::string>;
    // Already in order: left as visited.
    EXPECT_EQ(frame(r, {{"a", 0}, {"b", 0}, {"c", 1}}), (Names{"a", "b", "c"}));
    // Out of order, with ties on both sides of a move.
    EXPECT_EQ(frame(r, {{"a", 2}, {"b", 0}, {"c", 2}, {"d", -1}, {"e", 0}}),
              (Names{"d", "b", "e", "a", "c"}));
    // The renderer's buffers are reused: a later, shorter frame is its own.
    EXPECT_EQ(frame(r, {{"x", 3}, {"y", 1}}), (Names{"y", "x"}));
    EXPECT_EQ(frame(r, {}), Names{});
    // More z values than a frame mostly has, visited high to low with ties.
    std::vector<std::string> names;
    std::vector<std::pair<const char*, float>> many;
    for (int i = 0; i < 40; ++i) names.push_back(std::to_string(i));
    for (int i = 0; i < 40; ++i) many.push_back({names[std::size_t(i)].c_str(), float(20 - i / 2)});
    Names expected;
    for (int z = -19; z <= 20; ++z)
        for (int i = 0; i < 40; ++i)
            if (20 - i / 2 == z) expected.push_back(names[std::size_t(i)]);
    EXPECT_EQ(frame(r, many), expected);
}

TEST(RendererTest, ACommandFilledAgainCarriesNothingFromTheFrameBefore) {
    Renderer r;
    const engine::Vec2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Frame one: a text, a clip, a mesh.
    r.beginFrame();
    engine::TextCommand text;
    text.fontFile = "font.ttf";
    text.lines = {"Hello"};
    text.lineOrigins = {{1, 2}};
    text.shadow = true;
    r.setCurrentGlobalZ(2);
    r.addText(text);
    r.beginClip(engine::Rect(0, 0, 5, 5), true);
    r.addQuad("pic.png", corners, corners, engine::Color4B::WHITE);
    r.endFrame();
    ASSERT_EQ(r.size(), 3u);

    // Frame two, each kind where another stood.
    r.beginFrame();
    r.addQuad("other.png", corners, corners, engine::Color4B::WHITE);
    r.addText(engine::TextCommand{});
    r.endClip();
    r.endFrame();
    ASSERT_EQ(r.size(), 3u);
    const auto& c = r.commands();
    const engine::TextCommand blank;
    for (const engine::DrawCommand& cmd : c) {
        EXPECT_EQ(cmd.globalZ, 0);
        if (cmd.kind != engine::DrawCommand::Kind::Mesh) {
            EXPECT_TRUE(cmd.mesh.texture.empty());
            EXPECT_TRUE(cmd.mesh.vertices.empty());
            EXPECT_TRUE(cmd.mesh.indices.empty());
        }
        if (cmd.kind != engine::DrawCommand::Kind::Clip) {
            EXPECT_TRUE(cmd.clip.begin);
            EXPECT_FALSE(cmd.clip.inverted);
        }
        EXPECT_TRUE(cmd.text.fontFile.empty());
        EXPECT_TRUE(cmd.text.lines.empty());
        EXPECT_TRUE(cmd.text.lineOrigins.empty());
        EXPECT_EQ(cmd.text.shadow, blank.shadow);
    }
    EXPECT_EQ(c[0].mesh.texture, "other.png");
    EXPECT_EQ(c[0].mesh.vertices.size(), 4u);
    EXPECT_EQ(c[1].kind, engine::DrawCommand::Kind::Text);
    EXPECT_EQ(c[2].kind, engine::DrawCommand::Kind::Clip);
    EXPECT_FALSE(c[2].clip.begin);
    EXPECT_FALSE(c[2].clip.inverted) << "the clip that stood here was inverted";
}

}  // namespace
