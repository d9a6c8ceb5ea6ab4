/*
 * Checks the polygon a progress timer draws and the percentage that timed actions give it. The
 * fixture makes a 40 x 80 picture and a timer around it, and the tests set type, midpoint, rate
 * and percentage before reading vertices back from the draw commands. Actions are stepped by hand
 * at a fixed frame time, with the percentage noted after every step. Expected points are in node
 * space with the origin at the bottom left corner.
 */
#include "engine/progress_timer.h"

#include <gtest/gtest.h>

#include "picture_fixture.h"

using namespace engine;

namespace {

class ProgressTimerTest : public picture_test::PictureTest {
protected:
    void SetUp() override {
        // The base setup comes first, since it makes the temporary asset folder the search path
        // that lets the sprite find "bar.png" by its bare name.
        PictureTest::SetUp();
        writePng(assets() + "bar.png", 40, 80);
        writePng(assets() + "wide.png", 60, 10);
        timer = ProgressTimer::create(Sprite::create("bar.png"));
        ASSERT_TRUE(timer);
        // With the anchor at zero and an identity transform, drawn positions equal node positions,
        // so the tests can compare them directly.
        timer->setAnchorPoint(Vec2::ZERO);
    }
    // The drawn polygon's vertices in node space (the timer sits at the origin).
    std::vector<Vec2> drawnPoints() {
        std::vector<Vec2> out;
        for (const DrawCommand& c : render(timer))
            for (const Vertex& v : c.mesh.vertices) out.push_back(v.pos);
        return out;
    }
    // Steps an action at 60 frames a second until it is done.
    static void runToEnd(ActionInterval* action, Node* target, std::vector<float>* seen = nullptr,
                         ProgressTimer* timer = nullptr) {
        action->startWithTarget(target);
        // The frame limit ends the loop for an action that never reports done. It allows about 166
        // s of action time.
        for (int frame = 0; frame < 10000 && !action->isDone(); ++frame) {
            action->step(1.0f / 60);
            if (seen && timer) seen->push_back(timer->getPercentage());
        }
        action->stop();
    }
    ProgressTimer* timer = nullptr;
};

TEST_F(ProgressTimerTest, ProgressToAnimatesAndEndsExactly) {
    timer->setPercentage(12.5f);
    RefPtr<ProgressTo> to(ProgressTo::create(0.7f, 33.3f));
    std::vector<float> seen;
    runToEnd(to.get(), timer, &seen, timer);
    // 0.7 s at 60 frames a second is about 42 steps, enough for the middle sample to lie strictly
    // between start and end.
    ASSERT_GT(seen.size(), 30u);
    EXPECT_EQ(seen.front(), 12.5f);  // the first step starts where the timer was
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_GT(seen[seen.size() / 2], 12.5f);
    EXPECT_LT(seen[seen.size() / 2], 33.3f);
    // Exact equality is meant: the last step has to set the target itself, not a sum that comes
    // close to it.
    EXPECT_EQ(timer->getPercentage(), 33.3f);
}

TEST_F(ProgressTimerTest, ProgressFromToIgnoresTheStartValueAndReverses) {
    timer->setPercentage(50);
    RefPtr<ProgressFromTo> down(ProgressFromTo::create(1.5f, 100, 0));
    std::vector<float> seen;
    runToEnd(down.get(), timer, &seen, timer);
    EXPECT_EQ(seen.front(), 100);
    EXPECT_EQ(timer->getPercentage(), 0);

    RefPtr<ProgressFromTo> up(down->reverse());
    runToEnd(up.get(), timer);
    EXPECT_EQ(timer->getPercentage(), 100);

    RefPtr<ProgressTo> to(ProgressTo::create(1, 10));
    // This action knows only where it ends, so there is no start value to run back to, and reverse
    // gives null.
    EXPECT_EQ(to->reverse(), nullptr);
    RefPtr<ProgressTo> copy(to->clone());
    runToEnd(copy.get(), timer);
    EXPECT_EQ(timer->getPercentage(), 10);
}

TEST_F(ProgressTimerTest, PercentageIsKeptAsSetAndDrawnClamped) {
    timer->setType(ProgressTimer::Type::BAR);
    timer->setPercentage(130);
    EXPECT_EQ(timer->getPercentage(), 130);
    auto full = drawnPoints();
    ASSERT_EQ(full.size(), 4u);
    // Vertex 2 is the top right corner, so 130 draws the same full picture as 100 would.
    EXPECT_EQ(full[2], Vec2(40, 80));

    for (float p : {0.f, -20.f}) {
        timer->setPercentage(p);
        EXPECT_EQ(timer->getPercentage(), p);
        EXPECT_TRUE(drawnPoints().empty()) << p;
    }
}

TEST_F(ProgressTimerTest, BarsGrowFromTheirMidpoint) {
    struct Case {
        Vec2 midpoint, rate;
        bool reverse;
        float percent;
        Rect want;  // node space
    };
    // The midpoint is the point that stays fixed, and a rate of 1 lets that axis shrink with the
    // percentage. In the last case both do: 50% of 40 x 80 is 20 x 40, centred at (10, 20). The
    // reversed case keeps 25% of 40 = 10 at the right, from x = 30.
    const Case cases[] = {
        {{0.5f, 0}, {0, 1}, false, 25, Rect(0, 0, 40, 20)},  // fills upward
        {{0, 0}, {1, 0}, false, 50, Rect(0, 0, 20, 80)},     // fills left to right
        {{0, 0.5f}, {1, 0}, true, 25, Rect(30, 0, 10, 80)},  // from the other end
        {{0.5f, 0.5f}, {1, 1}, false, 50, Rect(10, 20, 20, 40)},
    };
    timer->setType(ProgressTimer::Type::BAR);
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        auto p = drawnPoints();
        ASSERT_EQ(p.size(), 4u);
        EXPECT_TRUE(p[0].equalsWithin(c.want.origin, 1e-3f)) << p[0].x << "," << p[0].y;
        EXPECT_TRUE(p[2].equalsWithin(Vec2(c.want.getMaxX(), c.want.getMaxY()), 1e-3f))
            << p[2].x << "," << p[2].y;
    }
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelve) {
    struct Case {
        float percent;
        bool reverse;
        std::vector<Vec2> want;  // centre first, then around
    };
    // The sweep starts at the middle of the top edge, (20, 80). A quarter turn passes the corner
    // (40, 80) and ends at (40, 40), and a half turn adds the corner (40, 0). Point counts
    // therefore grow with the corners passed.
    const Case cases[] = {
        {25, false, {{20, 40}, {20, 80}, {40, 80}, {40, 40}}},
        {50, false, {{20, 40}, {20, 80}, {40, 80}, {40, 0}, {20, 0}}},
        {25, true, {{20, 40}, {20, 80}, {0, 80}, {0, 40}}},
    };
    for (const Case& c : cases) {
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        auto p = drawnPoints();
        ASSERT_EQ(p.size(), c.want.size()) << c.percent;
        for (std::size_t i = 0; i < p.size(); ++i)
            EXPECT_TRUE(p[i].equalsWithin(c.want[i], 1e-3f))
                << c.percent << " point " << i << ": " << p[i].x << "," << p[i].y;
    }
}

TEST_F(ProgressTimerTest, MeshTakesTheSpritesPictureAndTheTimersOpacity) {
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint({0.5f, 0});
    timer->setBarChangeRate({0, 1});
    timer->setPercentage(50);
    timer->setOpacity(100);
    auto cmds = render(timer);
    ASSERT_EQ(cmds.size(), 1u);
    const MeshCommand& mesh = cmds[0].mesh;
    EXPECT_EQ(mesh.texture, assets() + "bar.png");
    EXPECT_EQ(mesh.indices.size(), 6u);
    // The top edge of a half bar shows the picture's middle row.
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(40, 40));
    // Texture coordinates are in pixels and run down from the picture's top, so the bottom of the
    // bar has y = 80.
    EXPECT_EQ(mesh.vertices[0].uv, Vec2(0, 80));
    EXPECT_EQ(mesh.vertices[0].color.a, 100);

    // A new picture on the sprite resizes the timer.
    timer->getSprite()->setTexture("wide.png");
    // The timer is drawn once before its size is read, giving it the chance to take over the new
    // picture's size.
    render(timer);
    EXPECT_EQ(timer->getContentSize(), Size(60, 10));
    EXPECT_EQ(timer->getDisplayFrameName(), "wide.png");
}

}  // namespace
