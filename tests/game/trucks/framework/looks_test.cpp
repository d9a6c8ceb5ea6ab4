// The shared idle looks on plain nodes, stepped on the fake clock: frame
// animations and blinks, skeleton beats, fade loops (fixed, drawn once or
// drawn anew), breathing flames, swings, eyes that look around, a hop in
// place and bar fills.
#include "trucks/framework/looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/ms_sprite.h"
#include "core/truck_resources.h"
#include "engine/actions_interval.h"
#include "engine/node.h"
#include "engine/random.h"
#include "game/core/core_vis_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

class LooksTest : public coretest::CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        loadTruckResource(9);  // the falafel sheet's frames
    }
    Node* node() {
        Node* n = MSSprite::create("T9_Boat.png");
        addLayer()->addChild(n);
        return n;
    }
};

TEST_F(LooksTest, FramesPlayOnceOrBlinkAndRest) {
    engine::Animation* a = frameAnimation("T9FF_WaterFrame", 2, 5, 0.05f);
    EXPECT_EQ(a->getFrames().size(), 4u);
    EXPECT_FLOAT_EQ(framesOnce("T9FF_WaterFrame", 0, 9, 0.1f)->getDuration(), 1.0f);

    Node* eye = node();
    eye->setVisible(false);
    blinkLoop(eye, "T9FF_WaterFrame", 0, 3, 0.1f, 1.0f);
    runFor(0.2f);
    EXPECT_TRUE(eye->isVisible()) << "shown while its frames play";
    runFor(0.4f);
    EXPECT_FALSE(eye->isVisible()) << "hidden while it rests";
    runFor(1.0f);
    EXPECT_TRUE(eye->isVisible()) << "and blinks again";
}

// A late fade keeps the node's opacity through its wait, then fades to the
// opacity over its length.
TEST_F(LooksTest, AFadeAfterADelayWaitsThenFades) {
    struct Case {
        int from, to;
        float delay, duration;
    };
    for (const Case c : {Case{0, 255, 0.5f, 0.5f}, Case{255, 0, 0.3f, 1.0f},
                         Case{255, 120, 1.0f, 0.2f}, Case{0, 255, 0.4f, 0}}) {
        SCOPED_TRACE(c.to);
        Node* n = node();
        n->setOpacity(static_cast<uint8_t>(c.from));
        fadeAfter(n, c.delay, c.duration, c.to);
        runFor(c.delay - 0.05f);
        EXPECT_EQ(n->getOpacity(), c.from) << "still waiting";
        runFor(0.05f + c.duration / 2);
        if (c.duration > 0) {
            EXPECT_GT(n->getOpacity(), std::min(c.from, c.to)) << "half-way";
            EXPECT_LT(n->getOpacity(), std::max(c.from, c.to)) << "half-way";
        }
        runFor(c.duration / 2 + 0.05f);
        EXPECT_EQ(n->getOpacity(), c.to);
    }
}

TEST_F(LooksTest, FadeLoopsGoBetweenTheirOpacities) {
    // The lowest and highest opacity a node shows over two seconds.
    auto range = [this](Node* n) {
        int low = 255, high = 0;
        for (int i = 0; i < 120; ++i) {
            step();
            low = std::min<int>(low, n->getOpacity());
            high = std::max<int>(high, n->getOpacity());
        }
        return std::pair(low, high);
    };
    Node* plain = node();
    fadeLoop(plain, 0.5f, 60, 0.5f, 250);
    runFor(0.3f);
    EXPECT_EQ(range(plain), std::pair(60, 250));

    Node* waiting = node();
    fadeLoop(waiting, 0.2f, 100, 0.2f, 255, 1.0f);
    runFor(0.8f);
    EXPECT_EQ(waiting->getOpacity(), 255) << "still waiting";
    runFor(0.4f);
    EXPECT_LT(waiting->getOpacity(), 130) << "fading down after its wait";

    // Drawn once: every round goes down to the same low and up to the same high.
    engine::Random::get().seed(7);
    Node* drawn = node();
    drawnFlicker(drawn, {70, 80, 200, 220, 0.2f, 0.3f});
    runFor(0.31f);
    const auto [low, high] = range(drawn);
    EXPECT_GE(low, 70);
    EXPECT_LE(low, 80);
    EXPECT_GE(high, 200);
    EXPECT_LE(high, 220);

    // A glow drawn once: a hidden node that was doing something else is
    // stopped and shown, and rises to its high before it sinks to its low.
    Node* glow = node();
    glow->setOpacity(0);
    glow->setVisible(false);
    glow->runAction(engine::MoveBy::create(5, Vec2(100, 0)));
    drawnGlow(glow, 240, 60, 0.3, 0.4);
    EXPECT_TRUE(glow->isVisible());
    runFor(0.2f);
    EXPECT_GT(glow->getOpacity(), 100) << "rising first";
    EXPECT_EQ(glow->getPosition(), Vec2(0, 0)) << "its old action stopped";
    const auto [dim, bright] = range(glow);
    EXPECT_GE(dim, 60);
    EXPECT_LE(dim, 75);
    EXPECT_GE(bright, 225);
    EXPECT_LE(bright, 240);

    // Drawn anew each round, always inside the range.
    Node* restless = node();
    randomFadeLoop(restless, 100, 150, 0.1f);
    runFor(0.3f);
    const auto [least, most] = range(restless);
    EXPECT_GE(least, 100);
    EXPECT_LE(most, 150);

    // Fading first, or waiting a round first.
    for (bool fadeFirst : {true, false}) {
        SCOPED_TRACE(fadeFirst);
        Node* n = node();
        randomFadeLoop(n, 20, 240, 0.25f, fadeFirst);
        runFor(0.1f);
        EXPECT_EQ(n->getOpacity() != 255, fadeFirst);
    }
}

TEST_F(LooksTest, AFlameBreathesAndTiltsOnAllThreeAxes) {
    const Breath b{10, 0.5f, 0.9f, 1.2f, 1.0f};
    Node* now = node();
    Node* later = node();
    breathe(now, b);
    breatheAfter(later, b, 1.0f);
    runFor(0.52f);
    EXPECT_NEAR(now->getScale(), 0.9f, 0.01f);
    EXPECT_NEAR(now->getRotation3D().x, 10, 0.5f);
    EXPECT_NEAR(now->getRotation3D().z, 10, 0.5f);
    EXPECT_FLOAT_EQ(later->getScale(), 1.0f) << "still waiting";
    runFor(0.6f);
    EXPECT_NEAR(now->getScale(), 1.2f, 0.01f);
    EXPECT_NEAR(now->getRotation3D().y, -10, 0.5f);
    runFor(0.6f);
    EXPECT_NEAR(now->getScale(), 1.0f, 0.01f) << "back at rest";
    EXPECT_NEAR(now->getRotation3D().x, 0, 0.5f);
    EXPECT_LT(later->getScale(), 1.0f) << "breathing once its wait is over";
}

// A machine at work throbs to its size and back for ever; a kitchen stops
// it by the tag it gave the action.
TEST_F(LooksTest, AThrobScalesToItsSizeAndBackUntilStopped) {
    Node* n = node();
    throb(n, 0.1f, Vec2(1.03f, 0.97f))->setTag(77);
    runFor(0.01f);
    for (int round = 0; round < 2; ++round) {
        runFor(0.1f);
        EXPECT_NEAR(n->getScaleX(), 1.03f, 0.006f) << round;
        EXPECT_NEAR(n->getScaleY(), 0.97f, 0.006f) << round;
        runFor(0.1f);
        EXPECT_NEAR(n->getScaleX(), 1, 0.006f) << round;
    }
    n->stopActionByTag(77);
    runFor(0.05f);
    const float stopped = n->getScaleX();
    runFor(0.2f);
    EXPECT_FLOAT_EQ(n->getScaleX(), stopped);
}

TEST_F(LooksTest, SwingsAndEyesMoveAndComeBack) {
    Node* one = node();
    Node* both = node();
    swing(one, 0.4f, 2);
    swingBoth(both, 0.4f, 3);
    runFor(0.42f);
    EXPECT_NEAR(one->getRotation(), -2, 0.1f);
    EXPECT_NEAR(both->getRotation(), -3, 0.1f);
    runFor(0.4f);
    EXPECT_NEAR(one->getRotation(), 0, 0.1f);
    runFor(0.4f);
    EXPECT_NEAR(one->getRotation(), -2, 0.1f) << "one way only";
    EXPECT_NEAR(both->getRotation(), 3, 0.1f) << "then the other way";

    Node* eye = node();
    const Vec2 home = eye->getPosition();
    lookAround(eye, 1.0f, 0.5f);
    runFor(0.4f);
    EXPECT_EQ(eye->getPosition(), home) << "its first wait";
    runFor(0.35f);
    EXPECT_NEAR(eye->getPositionX(), home.x + 3, 0.01f);
    EXPECT_NEAR(eye->getPositionY(), home.y + 3, 0.01f);
    runFor(2.5f);  // down, then left: back home
    EXPECT_NEAR(eye->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(eye->getPositionY(), home.y, 0.01f);
}

// A hop in place peaks at its height halfway and lands where the node stood,
// done at its time: the plain one 20 high over 0.2 s.
TEST_F(LooksTest, AHopInPlacePeaksHalfwayAndLandsWhereItStood) {
    struct Case {
        bool plain;
        float height, time;
    };
    for (const Case c : {Case{true, 20, 0.2f}, Case{false, 40, 0.3f}}) {
        engine::ActionInterval* hop = c.plain ? hopInPlace() : hopInPlace(c.height, c.time);
        Node* piece = node();
        piece->setPosition(Vec2(50, 70));
        EXPECT_FLOAT_EQ(hop->getDuration(), c.time);
        piece->runAction(hop);
        runFor(c.time / 2);
        EXPECT_NEAR(piece->getPositionY(), 70 + c.height, c.height * 0.05f) << c.height;
        EXPECT_FLOAT_EQ(piece->getPositionX(), 50) << "straight up";
        runFor(c.time / 2 + 0.02f);
        EXPECT_EQ(piece->getPosition(), Vec2(50, 70)) << c.height;
        EXPECT_EQ(piece->getNumberOfRunningActions(), 0u) << c.height;
    }
}

TEST_F(LooksTest, SkeletonsLoopPlayNowAndThenOrAlternate) {
    Node* layer = addLayer();
    engine::SkeletonAnimation* turned = skeletonOn(layer, "Spider", Vec2(10, 20), 3, 40);
    EXPECT_EQ(turned->getParent(), layer);
    EXPECT_EQ(turned->getPosition(), Vec2(10, 20));
    EXPECT_EQ(turned->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(turned->getRotation(), 40);
    EXPECT_TRUE(turned->isTrackEmpty(0));
    loopSkeleton(turned);
    ASSERT_FALSE(turned->isTrackEmpty(0));
    EXPECT_TRUE(turned->getCurrent(0)->loop);

    engine::SkeletonAnimation* late = skeletonOn(layer, "Spider", Vec2(), 0);
    loopSkeletonAfter(late, 0.5f, 1);
    engine::SkeletonAnimation* beat = skeletonOn(layer, "Spider", Vec2(), 0);
    playSkeletonEvery(beat, 2.0f);
    engine::SkeletonAnimation* waving = skeletonOn(layer, "Skeleton Left", Vec2(), 0);
    alternateSkeleton(waving, 3.0f, "animation1", "animation2");
    EXPECT_EQ(waving->getCurrent(0)->animation, "animation1");
    runFor(0.6f);
    ASSERT_FALSE(late->isTrackEmpty(1));
    EXPECT_EQ(late->getCurrent(1)->animation, "animation");
    EXPECT_TRUE(beat->isTrackEmpty(0)) << "its beat has not come";
    runFor(1.5f);
    ASSERT_FALSE(beat->isTrackEmpty(0));
    EXPECT_FALSE(beat->getCurrent(0)->loop) << "played once";
    runFor(1.0f);
    EXPECT_EQ(waving->getCurrent(0)->animation, "animation2");
    runFor(1.6f);
    EXPECT_EQ(waving->getCurrent(0)->animation, "animation1") << "back to its idle";
    EXPECT_TRUE(waving->getCurrent(0)->loop);
}

TEST_F(LooksTest, ABarFillGrowsAlongYFromItsMidpoint) {
    Node* parent = addLayer();
    engine::ProgressTimer* bar = barFill(parent, "T9_Boat.png", Vec2(0.7f, 0), 2, 25);
    EXPECT_EQ(bar->getParent(), parent);
    EXPECT_EQ(bar->getLocalZOrder(), 2);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_EQ(bar->getMidpoint(), Vec2(0.7f, 0));
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 25);
    ASSERT_NE(bar->getSprite(), nullptr);
}

}  // namespace
