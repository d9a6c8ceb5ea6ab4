/*
 * Pins down how nodes behave, from rectangle and matrix arithmetic through transforms, child order
 * and life cycle to drawing, cascaded colours and reference counts. Tests that need no running
 * scene build detached nodes; the others add nodes to the harness's scene and step or render
 * frames. Rec makes the engine's calls visible: it writes life cycle events to a log the test
 * owns, and draws its name, which drawn() reads back from the renderer. A node from create() is
 * held by the release pool until that drains, so it needs a parent or a retain to outlive the
 * frame.
 */
#include "engine/node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "support/harness.h"

namespace {

using engine::AffineTransform;
using engine::Color3B;
using engine::Node;
using engine::Rect;
using engine::RefVector;
using engine::ReleasePool;
using engine::Renderer;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using engine::testing::HarnessTest;

// Sines and cosines of angles such as 90 degrees leave small remainders in floats, so coordinates
// are compared with this tolerance.
constexpr float kEps = 1e-3f;

void expectVec(const Vec2& a, const Vec2& b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
}

void expectRect(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.origin.x, b.origin.x, kEps);
    EXPECT_NEAR(a.origin.y, b.origin.y, kEps);
    EXPECT_NEAR(a.size.width, b.size.width, kEps);
    EXPECT_NEAR(a.size.height, b.size.height, kEps);
}

// Records its life cycle and draws one command tagged with its name.
class Rec : public Node {
public:
    ENGINE_CREATE_FUNC(Rec)
    static Rec* named(const std::string& n, std::vector<std::string>* log = nullptr) {
        Rec* r = create();
        r->setName(n);
        r->log = log;
        return r;
    }
    // Tells the test the moment the last reference is gone, when the node itself can no longer be
    // asked.
    ~Rec() override {
        if (destroyed) *destroyed = true;
    }
    // Logs after the base call, which enters the children. A child's line therefore comes before
    // its parent's.
    void onEnter() override {
        Node::onEnter();
        if (log) log->push_back("enter " + getName());
    }
    // Logs before the base call, so on the way out the parent's line comes before its children's.
    void onExit() override {
        if (log) log->push_back("exit " + getName());
        Node::onExit();
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        if (log) log->push_back("finish " + getName());
    }
    void onExitTransitionDidStart() override {
        if (log) log->push_back("exitStart " + getName());
        Node::onExitTransitionDidStart();
    }
    void cleanup() override {
        if (log) log->push_back("cleanup " + getName());
        Node::cleanup();
    }
    // Sets no z on the command and ignores the transform. The order in which the renderer lists
    // the names is what the tests look at.
    void draw(Renderer& r, const AffineTransform&) override {
        engine::TextCommand t;
        t.lines.push_back(getName());
        r.addText(t);
    }
    // Both pointers are borrowed and may be null. What they point to must outlive the node, since
    // even the destructor writes through one of them.
    std::vector<std::string>* log = nullptr;
    bool* destroyed = nullptr;
};

// Keeps the renderer's order and passes over commands that are not text or have no line.
std::vector<std::string> drawn(const Renderer& r) {
    std::vector<std::string> out;
    for (const auto& c : r.commands())
        if (c.kind == engine::DrawCommand::Kind::Text && !c.text.lines.empty())
            out.push_back(c.text.lines[0]);
    return out;
}

// --- Geometry -------------------------------------------------------------------

TEST(GeometryTest, RectContainsItsEdges) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    // The far corner is (10 + 30, 20 + 40), and it still counts as inside.
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_TRUE(r.containsPoint({25, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 30}));
    EXPECT_FALSE(r.containsPoint({9.99f, 30}));
    // The union runs from (0, 0) to the far corner (40, 60).
    expectRect(r.unionWithRect(Rect(0, 0, 5, 5)), Rect(0, 0, 40, 60));
}

TEST(GeometryTest, AffineConcatAndInverse) {
    AffineTransform t = AffineTransform::translation(5, 7);
    AffineTransform s{2, 0, 0, 3, 0, 0};
    AffineTransform ts = t.concat(s);  // scale, then translate
    // The argument of concat is applied first: (1, 1) scales to (2, 3), then moves by (5, 7) to
    // (7, 10).
    expectVec(ts.apply({1, 1}), {7, 10});
    expectVec(ts.inverse().apply({7, 10}), {1, 1});
    expectRect(s.applyToRect(Rect(1, 1, 2, 2)), Rect(2, 3, 4, 6));
}

TEST(GeometryTest, ColorConversions) {
    engine::Color4F f = engine::Color4F::fromColor4B(engine::Color4B(255, 0, 128, 255));
    EXPECT_FLOAT_EQ(f.r, 1.0f);
    EXPECT_EQ(f.toColor4B().b, 128);

    // Each channel rounds half away from zero: every half step and its neighbours,
    // plus values outside [0, 1] and NaN, which give the nearest end (NaN: 0).
    for (int k = 0; k <= 510; ++k) {
        // Odd k land halfway between two channel values: k = 1 gives 0.5 of 255 steps, which
        // rounds to 1. Even k land on a channel value itself.
        const float half = float(k) / 510.0f;
        // One float step to either side must round its own way; adding a half in float arithmetic
        // can tip the lower neighbour over. At the ends these neighbours also fall just outside
        // [0, 1].
        for (float v : {std::nextafter(half, -1.0f), half, std::nextafter(half, 2.0f)}) {
            const auto expected = uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            ASSERT_EQ(engine::Color4F(v, 0, 0, 1).toColor4B().r, expected) << v;
        }
    }
    EXPECT_EQ(engine::Color4F(-3, 7, NAN, 1).toColor4B(), engine::Color4B(0, 255, 0, 255));
}

// --- Transforms --------------------------------------------------------------------

TEST(NodeTransformTest, AnchorShiftsTheContentAroundThePosition) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 100);
    // The anchor lies (50, 25) into the content, so the corner is at (200 - 50, 100 - 25).
    expectRect(n->getBoundingBox(), Rect(150, 75, 100, 50));
    n->setIgnoreAnchorPointForPosition(true);
    // With the anchor ignored, the position places the bottom-left corner instead.
    expectRect(n->getBoundingBox(), Rect(200, 100, 100, 50));
}

TEST(NodeTransformTest, ScaleAboutTheAnchorAndNegativeScaleMirrors) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 100);
    n->setScale(2.0f);
    expectRect(n->getBoundingBox(), Rect(100, 50, 200, 100));
    n->setScale(-1.0f, 1.0f);
    // Mirroring about the centre anchor leaves the box where it was, so the point below is needed
    // to see the flip.
    expectRect(n->getBoundingBox(), Rect(150, 75, 100, 50));
    // The left content edge now lies on the right.
    const Vec2 left = n->getNodeToParentTransform().apply({0, 25});
    // The point starts 50 to the left of the anchor at x 200 and ends 50 to its right.
    expectVec(left, {250, 100});
}

TEST(NodeTransformTest, RotationIsClockwiseInDegrees) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 20));
    n->setAnchorPoint(Vec2(0, 0));
    n->setPosition(10, 10);
    n->setRotation(90);
    // The x axis turns to point down.
    expectVec(n->getNodeToParentTransform().apply({100, 0}), {10, -90});
    // The length of 100 now runs down from y 10 to -90, and the height of 20 runs right from x 10
    // to 30.
    expectRect(n->getBoundingBox(), Rect(10, -90, 20, 100));
}

TEST(NodeTransformTest, RotationAboutACentreAnchor) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 20));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(50, 50);
    n->setRotation(90);
    // The centre stays at (50, 50) while width and height change places.
    expectRect(n->getBoundingBox(), Rect(40, 0, 20, 100));
}

TEST(NodeTransformTest, SkewShearsTheContent) {
    Node* n = Node::create();
    n->setContentSize(Size(10, 10));
    n->setSkewX(45);
    // The tangent of 45 degrees is 1, so a point 10 up moves 10 to the side.
    expectVec(n->getNodeToParentTransform().apply({0, 10}), {10, 10});
    // Cleared first, so that the next check measures the other skew alone.
    n->setSkewX(0);
    n->setSkewY(45);
    expectVec(n->getNodeToParentTransform().apply({10, 0}), {10, 10});
}

TEST(NodeTransformTest, WorldSpaceRoundTripsThroughNestedTransforms) {
    Node* root = Node::create();
    root->setPosition(100, 50);
    root->setScale(2);
    Node* mid = Node::create();
    mid->setContentSize(Size(40, 40));
    mid->setAnchorPoint(Vec2(0.5f, 0.5f));
    mid->setPosition(30, 30);
    mid->setRotation(30);
    // Uneven, mirrored scaling around a rotated child shears the combined transform. Its inverse
    // has to undo a general matrix, not just a turn and a scale.
    mid->setScale(-1.5f, 0.5f);
    Node* leaf = Node::create();
    leaf->setContentSize(Size(10, 10));
    leaf->setAnchorPoint(Vec2(0.25f, 0.75f));
    leaf->setPosition(5, 7);
    leaf->setRotation(-70);
    root->addChild(mid);
    mid->addChild(leaf);
    for (Vec2 p : {Vec2(0, 0), Vec2(3, 4), Vec2(-20, 11.5f), Vec2(400, -300)}) {
        expectVec(leaf->convertToNodeSpace(leaf->convertToWorldSpace(p)), p);
        expectVec(leaf->convertToWorldSpace(leaf->convertToNodeSpace(p)), p);
        // The two AR calls must use the same anchor offset, or the round trip would miss by it.
        expectVec(leaf->convertToNodeSpaceAR(leaf->convertToWorldSpaceAR(p)), p);
    }
    // The AR variants measure from the anchor.
    expectVec(leaf->convertToWorldSpaceAR(Vec2::ZERO), leaf->convertToWorldSpace(Vec2(2.5f, 7.5f)));
    // Scale alone: world = root position + 2 * local.
    expectVec(root->convertToWorldSpace({10, 10}), {120, 70});
}

// --- Children and z order ---------------------------------------------------------------

TEST(NodeChildrenTest, SortedByLocalZThenArrival) {
    Node* p = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    p->addChild(a, 1);
    p->addChild(b, -1);
    p->addChild(c, 1);
    p->addChild(d, 0);
    p->sortAllChildren();
    std::vector<Node*> order(p->getChildren().begin(), p->getChildren().end());
    // Both a and c have z 1, and a was added first.
    EXPECT_EQ(order, (std::vector<Node*>{b, d, a, c}));
    // Reordering moves a node behind its new siblings of the same z.
    a->setLocalZOrder(1);  // unchanged: stays
    d->setLocalZOrder(1);
    p->sortAllChildren();
    order.assign(p->getChildren().begin(), p->getChildren().end());
    // Setting d to 1 counts as a new arrival there, so it goes behind a and c. Setting a to the z
    // it already had did not.
    EXPECT_EQ(order, (std::vector<Node*>{b, a, c, d}));
}

TEST(NodeChildrenTest, TagNameLookupAndRemoval) {
    Node* p = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    p->addChild(a, 0, 7);
    p->addChild(b, 0, std::string("bee"));
    EXPECT_EQ(p->getChildByTag(7), a);
    EXPECT_EQ(p->getChildByName("bee"), b);
    EXPECT_EQ(p->getChildByTag<Node*>(7), a);
    EXPECT_EQ(b->getParent(), p);
    p->removeChildByTag(7);
    EXPECT_EQ(p->getChildByTag(7), nullptr);
    // The removed node can still be read: the release pool holds the reference from create().
    EXPECT_EQ(a->getParent(), nullptr);
    p->removeChildByName("bee");
    EXPECT_EQ(p->getChildrenCount(), 0u);
}

TEST(NodeChildrenTest, AddingAChildTwiceIsRefused) {
    Node* p = Node::create();
    Node* q = Node::create();
    Node* a = Node::create();
    p->addChild(a);
    q->addChild(a);
    // The first parent keeps the child, and the second list stays empty.
    EXPECT_EQ(a->getParent(), p);
    EXPECT_EQ(q->getChildrenCount(), 0u);
}

using NodeTreeTest = HarnessTest;

TEST_F(NodeTreeTest, CopiedChildListStaysValidWhileNodesAreRemoved) {
    Node* parent = Node::create();
    add(parent);
    bool destroyed[5] = {};
    for (int i = 0; i < 5; ++i) {
        Rec* r = Rec::named("n" + std::to_string(i));
        r->destroyed = &destroyed[i];
        parent->addChild(r);
    }
    step(1);  // release pool drained: the parent owns them alone
    // The copy takes its own reference to each child. Once the parent lets go, these are the last
    // ones.
    RefVector<Node> copy = parent->getChildren();
    int visited = 0;
    for (Node* n : copy) {
        // Later passes call this on an empty list, which must do no harm.
        parent->removeAllChildren();  // the first pass removes every node
        EXPECT_FALSE(destroyed[visited]);
        EXPECT_EQ(n->getName(), "n" + std::to_string(visited));
        ++visited;
    }
    EXPECT_EQ(visited, 5);
    for (bool d : destroyed) EXPECT_FALSE(d);
    // Dropping the copy releases the last references, so all five destructors run here.
    copy.clear();
    for (bool d : destroyed) EXPECT_TRUE(d);
}

TEST_F(NodeTreeTest, AddingToARunningParentEntersTheSubtree) {
    std::vector<std::string> log;
    Rec* a = Rec::named("a", &log);
    Rec* b = Rec::named("b", &log);
    // Neither node is running yet, so this logs nothing; the log starts when a joins the scene.
    a->addChild(b);
    EXPECT_FALSE(a->isRunning());
    add(a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    // Entering finishes for the whole subtree before any "finish" is sent.
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "enter a", "finish b", "finish a"}));
    log.clear();
    // Gives the test its own reference, so a can be questioned after its removal. The release at
    // the end balances it.
    a->retain();
    a->removeFromParentAndCleanup(true);
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    // Each stage passes through the whole subtree before the next begins, with the parent first in
    // each.
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart a", "exitStart b", "exit a", "exit b",
                                             "cleanup a", "cleanup b"}));
    a->release();
}

TEST_F(NodeTreeTest, GetSceneFindsTheRoot) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    // The topmost node here is a plain Node, not a scene, so the answer is null rather than that
    // node.
    EXPECT_EQ(b->getScene(), nullptr);
    add(a);
    EXPECT_EQ(b->getScene(), scene());
}

TEST_F(NodeTreeTest, VisitDrawsNegativeChildrenThenSelfThenOthersAndSkipsInvisible) {
    Rec* root = Rec::named("root");
    // The children are added out of order, so the drawing order has to come from z.
    root->addChild(Rec::named("plus2"), 2);
    root->addChild(Rec::named("minus1"), -1);
    root->addChild(Rec::named("zero"), 0);
    Rec* hidden = Rec::named("hidden");
    // Visible itself, yet not drawn: an invisible node drops its whole subtree.
    hidden->addChild(Rec::named("underHidden"));
    hidden->setVisible(false);
    root->addChild(hidden, 1);
    root->addChild(Rec::named("minus5"), -5);
    add(root);
    EXPECT_EQ(drawn(render()),
              (std::vector<std::string>{"minus5", "minus1", "root", "zero", "plus2"}));
}

TEST_F(NodeTreeTest, GlobalZOrdersDrawCommandsAcrossTheTree) {
    Rec* a = Rec::named("a");
    Rec* b = Rec::named("b");
    Rec* c = Rec::named("c");
    a->setGlobalZOrder(5);
    add(a);
    add(b);
    add(c);
    // Set after the node joined the scene, and it must still count in the next render.
    b->setGlobalZOrder(-1);
    const Renderer& r = render();
    // Global z outranks the order of adding: -1, then c's default of 0, then 5.
    EXPECT_EQ(drawn(r), (std::vector<std::string>{"b", "c", "a"}));
    for (const auto& cmd : r.commands()) {
        if (cmd.text.lines[0] == "a") {
            EXPECT_FLOAT_EQ(cmd.globalZ, 5);
        }
    }
}

TEST_F(NodeTreeTest, CascadeOpacityAndColour) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // no cascade yet
    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is 64.25, kept as 64. The child's own opacity stays 128, so nothing is lost
    // when the cascade ends.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);  // 128 * 128 / 255
    EXPECT_EQ(child->getOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade
    child->setCascadeOpacityEnabled(true);
    // The child now passes on its displayed 64, not its own 128.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);
    parent->setOpacity(254);  // odd values are kept exactly
    EXPECT_EQ(parent->getOpacity(), 254);
    parent->setCascadeOpacityEnabled(false);
    // Turning the cascade off recomputes the child at once, back to its own value.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 128, 0));
    child->setColor(Color3B(128, 255, 255));
    // Each channel multiplies: 255 * 128, 128 * 255 and 0 * 255, each over 255, give 128, 128 and
    // 0.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    EXPECT_EQ(child->getColor(), Color3B(128, 255, 255));
    // A child added later takes the parent's displayed values at once.
    Node* late = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(100);
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 100);
    EXPECT_EQ(late->getDisplayedColor(), Color3B(255, 128, 0));
}

// --- Ref and the release pool --------------------------------------------------------

TEST_F(NodeTreeTest, ReleasePoolDrainsAtTheEndOfTheFrame) {
    bool destroyed = false;
    Rec* r = Rec::named("temp");
    r->destroyed = &destroyed;
    // This one reference belongs to the pool, and no parent shares it.
    EXPECT_EQ(r->getReferenceCount(), 1u);
    EXPECT_GE(ReleasePool::size(), 1u);
    step(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(ReleasePool::size(), 0u);

    bool kept = false;
    Rec* k = Rec::named("kept");
    k->destroyed = &kept;
    add(k);
    step(1);
    EXPECT_FALSE(kept);
    // Adding made it two, and the end of the frame took the pool's one away.
    EXPECT_EQ(k->getReferenceCount(), 1u);
    // The parent held the last reference, so the node is destroyed inside this call and k must not
    // be used afterwards.
    k->removeFromParent();
    EXPECT_TRUE(kept);
}

TEST(RefTest, RefPtrAndRefVectorCountReferences) {
    Node* n = Node::create();
    EXPECT_EQ(n->getReferenceCount(), 1u);
    {
        engine::RefPtr<Node> p(n);
        EXPECT_EQ(n->getReferenceCount(), 2u);
        engine::RefPtr<Node> q = p;
        EXPECT_EQ(n->getReferenceCount(), 3u);
        RefVector<Node> v;
        v.pushBack(n);
        RefVector<Node> w = v;
        // The five are the pool, p, q, v and w. A copied vector counts its elements again.
        EXPECT_EQ(n->getReferenceCount(), 5u);
    }
    // Leaving the block gave back four references, leaving the pool's.
    EXPECT_EQ(n->getReferenceCount(), 1u);
    // Destroys the node now, so it is not left in the pool for a later test.
    ReleasePool::drain();
}

TEST(RefTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    // Earlier tests may leave nodes in the pool, which is shared, and they would upset the counts
    // below.
    ReleasePool::drain();
    struct Spawner : public Node {
        // Makes a new autoreleased node while the pool is in the middle of draining.
        ~Spawner() override { Node::create(); }
    };
    Node* s = new Spawner();
    // Hands the reference from new over to the pool, as the test keeps none.
    s->autorelease();
    EXPECT_EQ(ReleasePool::size(), 1u);
    ReleasePool::drain();
    // The pool must neither lose the newcomer nor release it in the same drain.
    EXPECT_EQ(ReleasePool::size(), 1u);  // the node made in the destructor
    ReleasePool::drain();
    EXPECT_EQ(ReleasePool::size(), 0u);
}

}  // namespace
