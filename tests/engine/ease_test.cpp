// The easing curves, checked through their one table, and the ease wrapper.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "action_fixture.h"
#include "engine/actions_ease.h"
#include "engine/actions_interval.h"

using namespace engine;
using action_test::ActionTest;
using action_test::Calls;
using action_test::Probe;

namespace {

TEST(EaseCurves, TableRowsAreInEnumOrderAndEndPointsAreExact) {
    const auto rows = ease::curves();
    // CircleInOut is the last enumerator, so its value plus one is the row count. A curve added
    // after it needs this line changed too.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(ease::Curve::CircleInOut) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ease::CurveInfo& row = rows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<std::size_t>(row.curve), i);
        // Compares addresses: info() must hand back the table's own row, not a copy of it.
        EXPECT_EQ(&ease::info(row.curve), &row);
        // Exact equality on purpose: an action that ends at 0.9999 would leave its node just short
        // of the goal. The raw functions below get a tolerance for float rounding.
        EXPECT_EQ(ease::apply(row.curve, 0), 0.0f);
        EXPECT_EQ(ease::apply(row.curve, 1), 1.0f);
        // The raw functions meet the ends too, not only through apply().
        EXPECT_NEAR(row.fn(0, row.defaultParam), 0, 1e-6);
        EXPECT_NEAR(row.fn(1, row.defaultParam), 1, 1e-6);
        // Reversing twice must lead back to the same curve.
        EXPECT_EQ(ease::info(row.reverse).reverse, row.curve);
    }
}

TEST(EaseCurves, OutIsInMirroredAndInOutIsSymmetric) {
    for (const ease::CurveInfo& row : ease::curves()) {
        SCOPED_TRACE(row.name);
        const float p = row.defaultParam;
        const ease::CurveInfo& mirror = ease::info(row.reverse);
        // The rate curves pair t^rate with t^(1/rate), which is no mirror.
        const bool rateCurve = row.curve == ease::Curve::In || row.curve == ease::Curve::Out;
        if (rateCurve) continue;
        // Starting at 0.05 in steps of 0.1 samples the inside of the curve; the ends are covered
        // by the table test.
        for (float t = 0.05f; t < 1; t += 0.1f) {
            // f_out(t) = 1 - f_in(1 - t); an in-out curve is its own mirror.
            EXPECT_NEAR(mirror.fn(t, p), 1 - row.fn(1 - t, p), 1e-4) << t;
        }
        // A curve that is its own mirror has f(0.5) = 1 - f(0.5), which leaves 0.5 as the one
        // possible value.
        if (row.reverse == row.curve) {
            EXPECT_NEAR(row.fn(0.5f, p), 0.5f, 1e-5);
        }
    }
}

TEST(EaseCurves, KnownValuesAndOvershoots) {
    using namespace ease;
    // The rate is an exponent: 0.5^2 = 0.25 going in, and 0.25^(1/2) = 0.5 going out.
    EXPECT_NEAR(easeIn(0.5f, 2), 0.25f, 1e-6);
    EXPECT_NEAR(easeOut(0.25f, 2), 0.5f, 1e-6);
    EXPECT_NEAR(sineOut(0.5f), std::sin(std::numbers::pi / 4), 1e-6);
    EXPECT_NEAR(circleOut(0.5f), std::sqrt(0.75f), 1e-6);
    EXPECT_NEAR(exponentialOut(0.1f), 0.5f, 1e-6);
    // The first bounce touches the goal at t = 1/2.75, where 7.5625 * t^2 = 1.
    EXPECT_NEAR(bounceOut(1 / 2.75f), 1, 1e-5);
    EXPECT_LT(backIn(0.3f), 0);
    float peak = 0;
    for (float t = 0; t < 1; t += 0.01f) peak = std::max(peak, backOut(t));
    EXPECT_NEAR(peak, 1.1f, 0.01f);  // the overshoot of the popup entry
    float lowest = 1;
    // Starts at 0.3, after the first climb from 0, so a value under 1 here is a swing back below
    // the goal and not the way up.
    for (float t = 0.3f; t < 1; t += 0.01f) lowest = std::min(lowest, elasticOut(t, 0.3f));
    EXPECT_LT(lowest, 1);
}

TEST_F(ActionTest, EaseShapesTheProgressAndEndsExactly) {
    Node* node = addNode();
    auto* move = EaseBackOut::create(MoveTo::create(1, Vec2(100, 0)));
    node->runAction(move);
    float farthest = 0;
    // 70 frames of 1/60 s last about 1.17 s, so the one-second move is over before the loop ends.
    for (int i = 0; i < 70; ++i) {
        frame(1.0f / 60);
        farthest = std::max(farthest, node->getPositionX());
    }
    // The curve peaks near 1.1, which is about 110 on this move; 105 leaves room for frames that
    // miss the peak.
    EXPECT_GT(farthest, 105);  // the tween follows the overshoot
    EXPECT_EQ(node->getPositionX(), 100);

    node->setPosition(0, 0);
    // Driven by hand, without the frame loop: half way through, a rate of 3 gives 0.5^3 = 0.125,
    // so 12.5 of the 100 units.
    auto* in = EaseIn::create(MoveBy::create(1, Vec2(100, 0)), 3);
    in->startWithTarget(node);
    in->update(0.5f);
    EXPECT_NEAR(node->getPositionX(), 12.5f, 1e-3);
}

TEST_F(ActionTest, EaseWrapperStopsItsActionOnceAndReversesItsCurve) {
    Node* node = addNode();
    Calls calls;
    node->runAction(EaseSineInOut::create(Probe::create(0.5f, &calls)));
    // One second of frames for a half-second action, so an ending delivered twice would show in
    // the counts.
    frames(10, 0.1f);
    EXPECT_EQ(calls.ones(), 1);
    EXPECT_EQ(calls.stops, 1);

    auto* back = EaseExponentialIn::create(MoveBy::create(1, Vec2(10, 0)))->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getCurve(), ease::Curve::ExponentialOut);
    // A MoveTo has no reverse, so the ease around it has none either and returns null. Callers
    // must check for that.
    EXPECT_EQ(EaseElasticOut::create(MoveTo::create(1, Vec2(1, 1)))->reverse(), nullptr);
    EXPECT_EQ(EaseBounceIn::create(nullptr), nullptr);

    auto* copy = EaseElasticOut::create(MoveBy::create(1, Vec2(1, 0)), 0.45f)->clone();
    // The clone carries the parameter given to create() as well as the curve.
    EXPECT_EQ(copy->getParam(), 0.45f);
    EXPECT_EQ(copy->getCurve(), ease::Curve::ElasticOut);
}

}  // namespace
