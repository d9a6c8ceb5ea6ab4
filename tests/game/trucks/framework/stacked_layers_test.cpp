// A station drawn as a stack of numbered pictures, on the kabab sheet: its
// layers lie on the station's origin whatever its anchor, a tagged layer
// waits hidden, named layers stay still, a portion pops in to its size and a
// cooking piece jitters about its place.
#include "trucks/framework/stacked_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "core/ms_sprite.h"
#include "core/truck_resources.h"
#include "game/core/core_vis_fixture.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/tap_motions.h"

namespace {

class StackedLayersTest : public coretest::CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        loadTruckResource(25);
    }
    MSSprite* station() {
        MSSprite* s = MSSprite::create("QorT25KBCooker1.png");
        s->setAnchorPoint(engine::Vec2(0.65f, 0.1f));
        addLayer()->addChild(s);
        return s;
    }
};

TEST_F(StackedLayersTest, LayersLieOnTheStationAndTaggedOnesWaitHidden) {
    MSSprite* cooker = station();
    const std::vector<MSSprite*> layers = stackLayers(cooker, "QorT25KBCooker", 2, 9);
    ASSERT_EQ(layers.size(), 8u);
    for (MSSprite* layer : layers) {
        EXPECT_EQ(layer->getTag(), slot::kKeep);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
    }
    EXPECT_EQ(tagged(layers[4], slot::kCooked), layers[4]);
    EXPECT_EQ(layers[4]->getTag(), slot::kCooked);
    EXPECT_FALSE(layers[4]->isVisible());
    // Pictures 3 and 9 are the station's third and last children.
    stayStill(cooker, {3, 9});
    EXPECT_EQ(layers[1]->getName(), "NotJump");
    EXPECT_EQ(layers[7]->getName(), "NotJump");
    EXPECT_EQ(layers[0]->getName(), "");
}

TEST_F(StackedLayersTest, APortionPopsInToItsSizeAfterItsDelay) {
    MSSprite* cooker = station();
    MSSprite* portion = tagged(stackLayers(cooker, "QorT25KBCooker", 6, 6).front(), slot::kCooked);
    enterPart(portion, portionPops().after(0.2f));
    EXPECT_TRUE(portion->isVisible());
    EXPECT_FLOAT_EQ(portion->getScaleX(), 0);
    runFor(0.15f);
    EXPECT_FLOAT_EQ(portion->getScaleX(), 0) << "it waits its delay";
    runFor(0.5f);
    EXPECT_FLOAT_EQ(portion->getScaleX(), 1);
    EXPECT_EQ(portion->getNumberOfRunningActions(), 0u);
}

// A jittering piece rests for its first interval, then glides to offsets
// drawn afresh inside its range, never beyond it, and keeps on doing so.
TEST_F(StackedLayersTest, APieceJittersInsideItsRangeAfterAWait) {
    MSSprite* cooker = station();
    MSSprite* piece = stackLayers(cooker, "QorT25KBCooker", 6, 6).front();
    jitter(piece, 1.5f, 0.3f);
    runFor(0.25f);
    EXPECT_EQ(piece->getPosition(), engine::Vec2(0, 0)) << "it waits before it moves";
    std::set<std::pair<float, float>> seen;
    for (int step = 0; step < 40; ++step) {
        runFor(0.1f);
        const engine::Vec2 at = piece->getPosition();
        EXPECT_LE(std::abs(at.x), 1.5f);
        EXPECT_LE(std::abs(at.y), 1.5f);
        seen.insert({at.x, at.y});
    }
    EXPECT_GT(seen.size(), 5u) << "it keeps moving to new offsets";
}

}  // namespace
