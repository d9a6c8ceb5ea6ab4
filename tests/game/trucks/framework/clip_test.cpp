// The picture clip: its stencil is the picture, centred on the clip's
// origin, and what it holds shows only inside the picture's box.
#include "trucks/framework/clip.h"

#include <gtest/gtest.h>

#include "core/ms_sprite.h"
#include "core/truck_resources.h"
#include "engine/node.h"
#include "game/core/core_vis_fixture.h"
#include "trucks/framework/slot_looks.h"

namespace {

using engine::Vec2;

class ClipTest : public coretest::CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        loadTruckResource(13);  // the meat roll sheet's frames
    }
};

TEST_F(ClipTest, StencilIsThePictureCentredWhereTheClipStands) {
    MSSprite* skull = MSSprite::create("QorT13MR_BGSkull0.png");
    addLayer()->addChild(skull);
    skull->setPosition(Vec2(200, 300));
    engine::ClippingNode* clip = pictureClip(skull, "QorT13MR_BGSkull1.png", Vec2(60, 60), 3);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), skull);
    EXPECT_EQ(clip->getLocalZOrder(), 3);
    EXPECT_EQ(clip->getPosition(), Vec2(60, 60));
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.7f);
    auto* stencil = dynamic_cast<MSSprite*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getPosition(), Vec2(0, 0));

    // The box in world space: the stencil's size round the clip's origin.
    const engine::Size size = stencil->getContentSize();
    const engine::Rect box = clip->stencilWorldRect(clip->getNodeToWorldTransform());
    const Vec2 origin = clip->convertToWorldSpace(Vec2(0, 0));
    EXPECT_FLOAT_EQ(box.size.width, size.width);
    EXPECT_FLOAT_EQ(box.size.height, size.height);
    EXPECT_FLOAT_EQ(box.getMidX(), origin.x);
    EXPECT_FLOAT_EQ(box.getMidY(), origin.y);
}

TEST_F(ClipTest, ParticlesInsideStartAtTheMiddleOfThePicture) {
    MSSprite* grill = MSSprite::create("QorT13MR_FishGrill_1.png");
    addLayer()->addChild(grill);
    engine::ClippingNode* clip =
        pictureClip(grill, "QorT13MR_FishGrillDown0_0.png", Vec2(45, 30), -1, 0.5f);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.5f);
    engine::ParticleSystem* fire =
        emitter(clip, "QorT13_FishGrillFireRED.plist", {.running = true});
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getParent(), clip);
    EXPECT_EQ(fire->getPosition(), Vec2(0, 0));
}

}  // namespace
