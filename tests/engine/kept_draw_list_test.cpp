// A renderer kept from frame to frame, filling its commands in place, draws
// exactly what a fresh renderer draws from the same tree, whatever changed
// between the frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/layer_color.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "picture_fixture.h"

using namespace engine;

namespace {

// Numbers are compared exactly, without a tolerance, because both renderers visit the same
// unchanged tree. The vertex counts must match before the loop may index both lists.
bool sameMesh(const MeshCommand& a, const MeshCommand& b) {
    if (a.texture != b.texture || a.indices != b.indices) return false;
    if (a.vertices.size() != b.vertices.size()) return false;
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        const Vertex &u = a.vertices[i], &v = b.vertices[i];
        if (u.pos != v.pos || u.uv != v.uv || !(u.color == v.color)) return false;
    }
    return true;
}

// A field added to TextCommand has to be compared here as well, or a stale value in a reused
// command would go unnoticed.
bool sameText(const TextCommand& a, const TextCommand& b) {
    return a.fontFile == b.fontFile && a.fontSize == b.fontSize && a.lines == b.lines &&
           a.lineOrigins == b.lineOrigins && a.color == b.color &&
           a.outlineColor == b.outlineColor && a.outlineWidth == b.outlineWidth &&
           a.shadow == b.shadow && a.shadowColor == b.shadowColor &&
           a.shadowOffset == b.shadowOffset && a.bold == b.bold && a.underline == b.underline &&
           a.toWorld.a == b.toWorld.a && a.toWorld.b == b.toWorld.b && a.toWorld.c == b.toWorld.c &&
           a.toWorld.d == b.toWorld.d && a.toWorld.tx == b.toWorld.tx &&
           a.toWorld.ty == b.toWorld.ty;
}

// The stencil meshes must match in order as well as in content; their counts are compared first so
// that the loop can index both lists.
bool sameClip(const ClipCommand& a, const ClipCommand& b) {
    if (a.begin != b.begin || !(a.worldRect == b.worldRect) || a.inverted != b.inverted ||
        a.alphaThreshold != b.alphaThreshold || a.stencil.size() != b.stencil.size())
        return false;
    for (std::size_t i = 0; i < a.stencil.size(); ++i)
        if (!sameMesh(a.stencil[i], b.stencil[i])) return false;
    return true;
}

// Where two lists first differ, or empty when they are the same.
std::string firstDifference(const DrawList& kept, const DrawList& fresh) {
    if (kept.size() != fresh.size())
        return "sizes " + std::to_string(kept.size()) + " / " + std::to_string(fresh.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const DrawCommand &a = kept[i], &b = fresh[i];
        // Only the part that belongs to the command's kind is compared, since a command filled in
        // place may still hold data in the other parts from an earlier frame. The kinds are
        // checked for equality first, so a's kind can choose the comparison for both.
        const bool same = a.kind == b.kind && a.globalZ == b.globalZ &&
                          (a.kind == DrawCommand::Kind::Mesh   ? sameMesh(a.mesh, b.mesh)
                           : a.kind == DrawCommand::Kind::Text ? sameText(a.text, b.text)
                                                               : sameClip(a.clip, b.clip));
        if (!same) return "command " + std::to_string(i);
    }
    return {};
}

// The spin sets the starting rotation, and three times the spin the final one: 45 ends at 135,
// while 0 keeps the particles unturned.
ValueMap sparks(float spin) {
    return ValueMap{{"maxParticles", Value(30)},
                    {"duration", Value(-1.0)},
                    {"angle", Value(90.0)},
                    {"angleVariance", Value(60.0)},
                    {"speed", Value(40.0)},
                    {"particleLifespan", Value(1.0)},
                    {"startParticleSize", Value(6.0)},
                    {"rotationStart", Value(spin)},
                    {"rotationEnd", Value(spin * 3)},
                    {"textureFileName", Value("spark.png")}};
}

class KeptDrawListTest : public picture_test::PictureTest {};

TEST_F(KeptDrawListTest, MatchesAFreshListFrameAfterFrame) {
    writePng(assets() + "spark.png", 8, 8);
    writePng(assets() + "panel.png", 30, 30);
    // The two frames differ in more than their size: pan.png is stored upright and trimmed from
    // 44x34 to 40x30, while pot.png is stored rotated and has no offset. Swapping one for the
    // other therefore changes a sprite's texture coordinates and placement too.
    writeSheet(
        "kit.plist",
        picture_test::frameEntry("pan.png", "{{0,0},{40,30}}", "{2,1}", false, "{44,34}") +
            picture_test::frameEntry("pot.png", "{{50,0},{20,36}}", "{0,0}", true, "{36,20}"));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("kit.plist"));

    // Nothing else holds the root, so this reference keeps the tree alive, and with it the raw
    // pointers below that the steps use.
    RefPtr<Node> root(Node::create());
    Node* shelf = Node::create();
    shelf->setPosition(200, 100);
    root->addChild(shelf);
    Sprite* pan = Sprite::createWithSpriteFrameName("pan.png");
    pan->setPosition(10, 20);
    shelf->addChild(pan);
    ParticleSystem* still = ParticleSystem::create(sparks(0));
    ParticleSystem* spinning = ParticleSystem::create(sparks(45));
    // This system hangs under pan at a negative local z, so it is drawn before its parent and goes
    // along when pan is re-parented later.
    spinning->setPositionType(ParticleSystem::PositionType::GROUPED);
    shelf->addChild(still);
    pan->addChild(spinning, -1);

    // The window serves as the stencil and is not a child of the tree. Its alpha of 200, about
    // 0.78, lies above the threshold of 0.5 set below.
    LayerColor* window = LayerColor::create(Color4B(255, 255, 255, 200), 60, 40);
    ClippingNode* clip = ClippingNode::create(window);
    clip->setPosition(400, 300);
    clip->setAlphaThreshold(0.5f);
    Sprite* pot = Sprite::createWithSpriteFrameName("pot.png");
    clip->addChild(pot);
    root->addChild(clip);

    ProgressTimer* timer = ProgressTimer::create(Sprite::create("panel.png"));
    timer->setType(ProgressTimer::Type::RADIAL);
    timer->setPercentage(30);
    timer->setPosition(50, 500);
    root->addChild(timer);
    Scale9Sprite* box = Scale9Sprite::create("panel.png", Rect(10, 10, 10, 10));
    box->setPreferredSize(Size(90, 50));
    root->addChild(box);
    DrawNode* marks = DrawNode::create();
    marks->drawDot(Vec2(5, 5), 4, Color4F(1, 0, 0, 1));
    root->addChild(marks);

    // Particles age only through this call, so they stand still between the kept renderer's visit
    // and the fresh one's. The steps run in order and build on each other: every change meets the
    // state left by the earlier ones.
    const auto tick = [&](float dt) {
        still->update(dt);
        spinning->update(dt);
    };
    // Each step changes something between two frames.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first frame", [] {}},
        {"particles emitted", [&] { tick(0.3f); }},
        {"a node moved", [&] { shelf->setPosition(260, 140); }},
        {"a sprite frame changed", [&] { pan->setSpriteFrame("pot.png"); }},
        {"a sprite flipped and turned",
         [&] {
             pot->setFlippedX(true);
             pot->setRotation(30);
         }},
        {"a sprite re-parented",
         [&] {
             // Removing pan drops its parent's reference, which may be the last one. The extra
             // reference keeps it alive until clip has taken its own.
             pan->retain();
             pan->removeFromParentAndCleanup(false);
             clip->addChild(pan);
             pan->release();
         }},
        {"global z out of order",
         [&] {
             // The box moves behind all commands of order 0 in the list and the clip moves ahead
             // of them, so kept slots now receive commands of another kind than in the frame
             // before.
             box->setGlobalZOrder(5);
             clip->setGlobalZOrder(-2);
         }},
        {"particles grown", [&] { tick(0.4f); }},
        {"global z back in order",
         [&] {
             box->setGlobalZOrder(0);
             clip->setGlobalZOrder(0);
         }},
        {"the stencil hidden", [&] { window->setVisible(false); }},
        {"the stencil shown, a timer full",
         [&] {
             window->setVisible(true);
             timer->setPercentage(100);
         }},
        {"particle count shrinking",
         [&] {
             // One system is cut from 30 particles to 3 while the other stops emitting and lets
             // its live ones run out. With a lifespan of 1 second, the later tick of 2 seconds
             // outlasts all of those.
             still->setTotalParticles(3);
             spinning->stopSystem();
             tick(0.6f);
         }},
        {"particles gone", [&] { tick(2.0f); }},
        {"a subtree hidden, the box resized",
         [&] {
             shelf->setVisible(false);
             // The insets leave borders of 10 on each side, so a box of 5x5 is smaller than its
             // own corners.
             box->setPreferredSize(Size(5, 5));
             marks->clear();
         }},
        {"everything back",
         [&] {
             shelf->setVisible(true);
             // Emission starts again after the shrinking steps, so the list has to grow back over
             // slots that were given up.
             still->resetSystem();
             tick(0.5f);
         }},
    };
    // This renderer lives through all the steps, while the one it is compared with is created anew
    // in each. Any difference must therefore come from something left over from an earlier frame.
    Renderer kept;
    for (const auto& [what, change] : steps) {
        change();
        kept.beginFrame();
        root->visit(kept, AffineTransform::IDENTITY);
        kept.endFrame();
        Renderer fresh;
        fresh.beginFrame();
        root->visit(fresh, AffineTransform::IDENTITY);
        fresh.endFrame();
        // Two empty lists would compare as equal and prove nothing.
        EXPECT_FALSE(fresh.commands().empty()) << what;
        EXPECT_EQ(firstDifference(kept.commands(), fresh.commands()), "") << what;
    }
}

}  // namespace
