// A look laid out in fractions of a cook time: the same steps stretch and
// shrink with the time, and the steps of a group run together.
#include "trucks/framework/cook_timeline.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "game/core/core_vis_fixture.h"

namespace {

using K = TimelineStep::Kind;

class CookTimelineTest : public coretest::CoreVisTest {};

TEST_F(CookTimelineTest, StepsFollowTheCookTime) {
    for (float t : {10.0f, 1.0f}) {
        SCOPED_TRACE(t);
        engine::Node* n = engine::Node::create();
        n->setVisible(false);
        addLayer()->addChild(n);
        n->runAction(timelineAction({{K::Wait, 0.1f},
                                     {K::Show},
                                     {K::MoveTo, 0.4f, engine::Vec2(100, 0)},
                                     {K::MoveAndTurn, 0.5f, engine::Vec2(100, 50), 90},
                                     {K::Hide}},
                                    t));
        runFor(0.05f * t);
        EXPECT_FALSE(n->isVisible());
        runFor(0.3f * t);  // halfway through the move
        EXPECT_TRUE(n->isVisible());
        EXPECT_NEAR(n->getPositionX(), 62.5f, 5);
        runFor(0.17f * t);  // the move is over, the turn has just begun
        EXPECT_NEAR(n->getPositionX(), 100, 0.5f);
        EXPECT_LT(n->getRotation(), 10);
        runFor(0.55f * t);
        EXPECT_NEAR(n->getRotation(), 90, 0.5f);
        EXPECT_NEAR(n->getPositionY(), 50, 0.5f);
        EXPECT_FALSE(n->isVisible());
    }
}

TEST_F(CookTimelineTest, GroupsRunTogether) {
    engine::Node* n = engine::Node::create();
    addLayer()->addChild(n);
    n->runAction(timelineTogether(
        {{{K::ScaleTo, 1.0f, {}, 0.5f}}, {{K::Wait, 0.5f}, {K::RotateTo, 0.5f, {}, -20}}}, 2));
    runFor(1.0f);
    EXPECT_NEAR(n->getScaleX(), 0.75f, 0.05f);
    EXPECT_NEAR(n->getRotation(), 0, 0.5f);
    runFor(1.1f);
    EXPECT_NEAR(n->getScaleX(), 0.5f, 0.01f);
    EXPECT_NEAR(n->getRotation(), -20, 0.5f);
}

}  // namespace
