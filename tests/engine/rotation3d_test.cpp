// A node turned about the three axes draws as its projection on the plane,
// a 3D turn tweens like the others, and a repeat count of the largest
// unsigned value keeps its action running.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "engine/actions_interval.h"

using namespace engine;
using action_test::ActionTest;

namespace {

TEST_F(ActionTest, ATurnAboutXOrYShortensTheNodeOnTheOtherAxis) {
    Node* n = addNode();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0, 0));
    struct Case {
        Vec3 turn;
        float width, height;
    };
    for (const Case& c : {Case{{0, 0, 0}, 100, 50}, Case{{60, 0, 0}, 100, 25},
                          Case{{0, 60, 0}, 50, 50}, Case{{0, 0, 90}, 50, 100}}) {
        n->setRotation3D(c.turn);
        const Rect box = n->getBoundingBox();
        EXPECT_NEAR(box.size.width, c.width, 0.01f) << c.turn.x << " " << c.turn.y;
        EXPECT_NEAR(box.size.height, c.height, 0.01f) << c.turn.x << " " << c.turn.y;
    }
    n->setRotation3D({10, 20, 30});
    EXPECT_FLOAT_EQ(n->getRotation(), 30) << "the plane rotation is the z angle";
    n->setRotation(0);
    EXPECT_EQ(n->getRotation3D(), Vec3(10, 20, 0));
}

TEST_F(ActionTest, RotateTo3DTweensEveryAxisAndBack) {
    Node* n = addNode();
    n->runAction(RotateTo3D::create(0.6f, Vec3(10, 10, 10)));
    frames(19, 1.0f / 60);  // the first frame starts it at 0
    const Vec3 half = n->getRotation3D();
    EXPECT_NEAR(half.x, 5, 0.01f);
    EXPECT_NEAR(half.z, 5, 0.01f);
    frames(19, 1.0f / 60);
    EXPECT_EQ(n->getRotation3D(), Vec3(10, 10, 10));
    n->runAction(RotateBy3D::create(0.1f, Vec3(-10, -10, -10)));
    frames(8, 1.0f / 60);
    EXPECT_EQ(n->getRotation3D(), Vec3(0, 0, 0));
}

TEST_F(ActionTest, TheLargestRepeatCountKeepsRunning) {
    Node* n = addNode();
    n->runAction(Repeat::create(RotateBy::create(0.1f, 1), 4294967295u));
    frames(600, 1.0f / 60);  // 100 rounds
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(n->getRotation(), 100, 0.5f);
}

}  // namespace
