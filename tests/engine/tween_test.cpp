// The property tweens, the curve moves and the instant actions.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;
using action_test::ActionTest;

namespace {

// Steps the shared action manager by 1/60 s until the node has no action left. The cap of 1000
// steps, about 16.7 s of action time, ends the loop for an action that does not finish; the helper
// itself reports no failure then, so the caller's checks have to catch it.
void runToEnd(Node* node, Action* action) {
    node->runAction(action);
    for (int i = 0; i < 1000 && node->getNumberOfRunningActions() > 0; ++i)
        Director::getInstance()->getActionManager()->update(1.0f / 60);
}

// One tween and the state it must leave behind. The action is made by a function, not stored,
// because test parameters are built before any fixture is set up; make runs inside the test body
// instead.
struct EndCase {
    const char* name;
    std::function<void(Node&)> setup;
    std::function<Action*()> make;
    std::function<void(const Node&)> check;
};

class TweenEnds : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

// Compares floats with EXPECT_EQ on purpose. Start values such as 0.1f and 0.7f have no exact
// binary form, so an end value reached by adding up small steps would tend to miss by a rounding
// error and fail here.
TEST_P(TweenEnds, LastStepWritesTheEndValueExactly) {
    const EndCase& c = GetParam();
    Node* node = addNode();
    node->setPosition(0.1f, 0.7f);
    node->setScale(0.3f);
    node->setRotation(12.3f);
    node->setOpacity(255);
    // Start colour for the tint cases. TintByClamps adds (-300, 100, 5) to it: 200 - 300 stops at
    // 0, 100 + 100 gives 200 and 50 + 5 gives 55.
    node->setColor(Color3B(200, 100, 50));
    // Most cases pass {} for setup, which makes an empty std::function; calling one throws, hence
    // the test before the call.
    if (c.setup) c.setup(*node);
    Action* a = c.make();
    ASSERT_NE(a, nullptr);
    runToEnd(node, a);
    c.check(*node);
}

// The first point equals the start position set in the test body, so the "To" splines begin where
// the node stands. The "By" spline takes the same points as offsets and ends at the start plus the
// last point, about (121, 61.3).
const std::vector<Vec2> kPath{{0.1f, 0.7f}, {40.3f, 20.1f}, {80.7f, -3.3f}, {120.9f, 60.6f}};

// The lambda at the end turns each case's name into part of the test name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenEnds,
    ::testing::Values(
        EndCase{"MoveTo",
                {},
                [] { return MoveTo::create(0.7f, 33.3f, -0.1f); },
                [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(33.3f, -0.1f)); }},
        EndCase{
            "MoveBy",
            {},
            [] { return MoveBy::create(0.7f, Vec2(0.2f, 0.3f)); },
            [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0.1f, 0.7f) + Vec2(0.2f, 0.3f)); }},
        EndCase{"ScaleToUniform",
                {},
                [] { return ScaleTo::create(0.3f, 1.1f); },
                [](const Node& n) {
                    EXPECT_EQ(n.getScaleX(), 1.1f);
                    EXPECT_EQ(n.getScaleY(), 1.1f);
                }},
        EndCase{"ScaleToXY",
                {},
                [] { return ScaleTo::create(0.05f, 0.95f, 1.05f); },
                [](const Node& n) {
                    EXPECT_EQ(n.getScaleX(), 0.95f);
                    EXPECT_EQ(n.getScaleY(), 1.05f);
                }},
        EndCase{"ScaleBy",
                {},
                [] { return ScaleBy::create(0.3f, 3, -1); },
                [](const Node& n) {
                    // The factors apply to the start scale of 0.3 set in the test body: 3 gives
                    // 0.9 and -1 gives -0.3, so a sign change must come through as well.
                    EXPECT_EQ(n.getScaleX(), 0.3f * 3);
                    EXPECT_EQ(n.getScaleY(), -0.3f);
                }},
        EndCase{"RotateBy",
                {},
                [] { return RotateBy::create(0.5f, -400); },
                [](const Node& n) { EXPECT_EQ(n.getRotation(), 12.3f - 400); }},
        EndCase{"FadeToOddValue",
                {},
                [] { return FadeTo::create(0.2f, 254); },
                [](const Node& n) { EXPECT_EQ(n.getOpacity(), 254); }},
        EndCase{"FadeIn", [](Node& n) { n.setOpacity(0); }, [] { return FadeIn::create(0.2f); },
                [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        EndCase{"FadeOut",
                {},
                [] { return FadeOut::create(0.2f); },
                [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        EndCase{"TintTo",
                {},
                [] { return TintTo::create(0.4f, 180, 180, 180); },
                [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(180, 180, 180)); }},
        EndCase{"TintByClamps",
                {},
                [] { return TintBy::create(0.4f, -300, 100, 5); },
                [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(0, 200, 55)); }},
        EndCase{"JumpTo",
                {},
                [] { return JumpTo::create(0.5f, Vec2(134, -300), 50, 3); },
                [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(134, -300)); }},
        EndCase{"JumpBy",
                {},
                [] { return JumpBy::create(0.56f, Vec2(0, -500), 500, 1); },
                [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0.1f, 0.7f - 500)); }},
        EndCase{"BezierTo",
                {},
                [] {
                    // The last of the three points is the end of the curve; the first two only
                    // bend it and are not passed through in general.
                    return BezierTo::create(0.65f, {{10, 10}, {110, 110}, {579.45f, 214.36f}});
                },
                [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(579.45f, 214.36f)); }},
        EndCase{
            "BezierBy",
            {},
            [] {
                // The same three points as for BezierTo, but relative to the start: from (0.1,
                // 0.7) the node ends near (0.4, 0.9).
                return BezierBy::create(0.5f, {{-40, 14}, {-10, 28}, {0.3f, 0.2f}});
            },
            [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0.1f, 0.7f) + Vec2(0.3f, 0.2f)); }},
        EndCase{"CardinalSplineTo",
                {},
                [] { return CardinalSplineTo::create(1, kPath, 1); },
                [](const Node& n) { EXPECT_EQ(n.getPosition(), kPath.back()); }},
        EndCase{"CardinalSplineBy",
                {},
                [] { return CardinalSplineBy::create(1, kPath, 0.2f); },
                [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0.1f, 0.7f) + kPath.back()); }},
        EndCase{"CatmullRomTo",
                {},
                [] { return CatmullRomTo::create(0.4f, kPath); },
                [](const Node& n) { EXPECT_EQ(n.getPosition(), kPath.back()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The first step after runAction counts as time zero, whatever the frame's length. Were the 0.1 s
// counted, MoveTo alone would put the node at (9.5, 11.4) and the fade would read 110.
TEST_F(ActionTest, FirstStepStartsFromTheCurrentValue) {
    Node* node = addNode();
    node->setPosition(5, 6);
    node->setOpacity(100);
    node->runAction(Spawn::create(MoveTo::create(1, Vec2(50, 60)), FadeTo::create(1, 200),
                                  JumpBy::create(1, Vec2(10, 0), 30, 2)));
    frame(0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(node->getOpacity(), 100);
}

struct RotateCase {
    float from, to;
    float halfway;  // the rotation half-way through
};

// GoogleTest finds these by argument-dependent lookup, so they must stay in the namespace of the
// types they print. Without them a failing case would be shown as raw bytes.
void PrintTo(const RotateCase& c, std::ostream* os) { *os << c.from << " to " << c.to; }
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class RotateToShortestWay : public ActionTest, public ::testing::WithParamInterface<RotateCase> {};

// Drives the action directly with progress values from 0 to 1, without the manager. From 350 to 10
// the short way is +20, so half-way reads 360, yet the end must read 10 and not 370. From 720 to 0
// nothing turns: half-way is still 720, and the last update writes 0.
TEST_P(RotateToShortestWay, TurnsLessThanHalfARoundAndEndsOnTheTarget) {
    const RotateCase& c = GetParam();
    Node* node = addNode();
    node->setRotation(c.from);
    auto* rotate = RotateTo::create(1, c.to);
    rotate->startWithTarget(node);
    rotate->update(0.5f);
    EXPECT_NEAR(node->getRotation(), c.halfway, 1e-3);
    rotate->update(1);
    EXPECT_EQ(node->getRotation(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateToShortestWay,
                         ::testing::Values(RotateCase{350, 10, 360},     // up across 360
                                           RotateCase{10, 350, 0},       // down across 0
                                           RotateCase{0, 270, -45},      // -90 beats +270
                                           RotateCase{90, 0, 45},        //
                                           RotateCase{-170, 170, -180},  // across -180
                                           RotateCase{720, 0, 720},      // already there
                                           RotateCase{-4, 4, 0}));

TEST_F(ActionTest, CurvesPassWhereTheyShould) {
    Node* node = addNode();
    // Puts the node back at the origin, starts the action and goes straight to progress t, so the
    // samples do not depend on one another and the curve must be computed from t alone.
    auto at = [&](ActionInterval* a, float t) {
        node->setPosition(0, 0);
        a->startWithTarget(node);
        a->update(t);
        return node->getPosition();
    };
    // One jump peaks half-way; two jumps touch down half-way.
    EXPECT_TRUE(at(JumpBy::create(1, Vec2(100, 0), 50, 1), 0.5f).equalsWithin({50, 50}, 1e-4f));
    // With two jumps each one takes half of the progress, so 0.25 is the top of the first: a
    // quarter of the way along x at the full height of 50.
    EXPECT_TRUE(at(JumpBy::create(1, Vec2(100, 0), 50, 2), 0.25f).equalsWithin({25, 50}, 1e-4f));
    EXPECT_TRUE(at(JumpBy::create(1, Vec2(100, 0), 50, 2), 0.5f).equalsWithin({50, 0}, 1e-4f));
    // Cubic Bezier half-way: (P0 + 3 C1 + 3 C2 + P3) / 8.
    EXPECT_TRUE(at(BezierBy::create(1, {{0, 80}, {100, 80}, {100, 0}}), 0.5f)
                    .equalsWithin({50, 60}, 1e-4f));
    // A spline passes through its inner points.
    const std::vector<Vec2> pts{{0, 0}, {10, 40}, {30, 10}};
    // Three points make two equal stretches of progress, so 0.5 falls exactly on the middle point,
    // (10, 40).
    EXPECT_TRUE(at(CardinalSplineTo::create(1, pts, 0.5f), 0.5f).equalsWithin(pts[1], 1e-4f));
    EXPECT_TRUE(at(CardinalSplineTo::create(1, pts, 0.5f), 0).equalsWithin(pts[0], 1e-4f));
}

// Runs each action and then its reverse on the same node, so an action that does not undo itself
// spoils the start of the next. The tint offsets keep every channel within 0 to 255, since a
// clamped channel could not be brought back by subtracting.
TEST_F(ActionTest, ReverseOfByActionsGoesBack) {
    Node* node = addNode();
    node->setPosition(3, 4);
    node->setScale(0.5f);
    node->setRotation(10);
    node->setColor(Color3B(100, 100, 100));
    for (auto* a : std::vector<ActionInterval*>{
             MoveBy::create(0.2f, Vec2(16, -8)), ScaleBy::create(0.2f, 4),
             RotateBy::create(0.2f, 90), TintBy::create(0.2f, 20, -20, 40),
             BezierBy::create(0.2f, {{5, 9}, {-3, 2}, {8, 8}}),
             CardinalSplineBy::create(0.2f, {{0, 0}, {4, 4}, {8, 0}}, 0.5f)}) {
        runToEnd(node, a);
        // The reverse is taken from an action that has already finished, so the action must still
        // be alive here; the vector holds plain pointers and keeps nothing alive.
        runToEnd(node, a->reverse());
    }
    // Positions get a tolerance because curve sums may round. The other values are exact in
    // binary: 0.5 * 4 / 4, 10 + 90 - 90 and whole colour steps.
    EXPECT_TRUE(node->getPosition().equalsWithin({3, 4}, 1e-4f));
    EXPECT_EQ(node->getScale(), 0.5f);
    EXPECT_EQ(node->getRotation(), 10);
    EXPECT_EQ(node->getColor(), Color3B(100, 100, 100));
}

TEST_F(ActionTest, ReverseOfToActions) {
    // Their start is unknown until they run.
    EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
    EXPECT_EQ(RotateTo::create(1, 90)->reverse(), nullptr);
    EXPECT_EQ(JumpTo::create(1, Vec2(1, 1), 5, 1)->reverse(), nullptr);
    // Undoing a scale by 0 would need the factor 1 / 0, so this "By" action has no reverse either.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
    // Fixed ends reverse.
    Node* node = addNode();
    runToEnd(node, FadeIn::create(0.1f)->reverse());
    EXPECT_EQ(node->getOpacity(), 0);
    runToEnd(node, FadeOut::create(0.1f)->reverse());
    EXPECT_EQ(node->getOpacity(), 255);
    // The reverse walks the points from last to first, so the node ends on the first one.
    runToEnd(node, CardinalSplineTo::create(0.2f, {{1, 2}, {5, 5}, {9, 1}}, 0)->reverse());
    EXPECT_EQ(node->getPosition(), Vec2(1, 2));
}

TEST_F(ActionTest, FromToTweenIgnoresTheStartAndReversesBySwapping) {
    using FadeFromTo = Tween<OpacityProperty, TweenMode::FromTo>;
    Node* node = addNode();
    node->setOpacity(10);
    // Goes from 200 to 100; the node's own opacity of 10 must show up nowhere.
    auto* fade = FadeFromTo::create(1, 200, 100);
    fade->startWithTarget(node);
    fade->update(0);
    EXPECT_EQ(node->getOpacity(), 200);
    fade->update(1);
    EXPECT_EQ(node->getOpacity(), 100);
    runToEnd(node, fade->reverse());
    EXPECT_EQ(node->getOpacity(), 200);
}

// A node that notes its mirroring, as a picture does.
class Mirror : public Node {
public:
    // Records the call and does not pass it on, so the list shows both the values and their order.
    void setFlippedX(bool f) override { flips.push_back(f ? "x" : "-x"); }
    void setFlippedY(bool f) override { flips.push_back(f ? "y" : "-y"); }
    std::vector<std::string> flips;
};

TEST_F(ActionTest, InstantsActOnTheirTarget) {
    auto* mirror = new Mirror;
    scene_->addChild(mirror);
    // The scene keeps the node after addChild, so the reference from new is given back here. The
    // raw pointer stays good while the node remains in the scene.
    mirror->release();
    Node* seenByCallback = nullptr;
    // Six instants in a row must all finish within the single frame of zero length below.
    // Reversing FlipX(true) gives FlipX(false), which is the closing "-x".
    mirror->runAction(Sequence::create(Hide::create(),
                                       CallFuncN::create([&](Node* n) { seenByCallback = n; }),
                                       Place::create(Vec2(7, 8)), FlipX::create(true),
                                       FlipY::create(false), FlipX::create(true)->reverse()));
    frame(0);
    EXPECT_FALSE(mirror->isVisible());
    EXPECT_EQ(seenByCallback, mirror);
    EXPECT_EQ(mirror->getPosition(), Vec2(7, 8));
    EXPECT_EQ(mirror->flips, (std::vector<std::string>{"x", "-y", "-x"}));
    // Starts hidden: the toggle shows the node, the reversed Hide keeps it shown and the second
    // toggle hides it. A reverse that hid the node would leave it visible at the end.
    runToEnd(mirror, Sequence::create(ToggleVisibility::create(), Hide::create()->reverse(),
                                      ToggleVisibility::create()));
    EXPECT_FALSE(mirror->isVisible());
    runToEnd(mirror, Show::create());
    EXPECT_TRUE(mirror->isVisible());
    // A plain node ignores flips.
    runToEnd(addNode(), FlipX::create(true));
}

}  // namespace
