/*
 * Checks how a view fits a design resolution into a frame of another shape and converts points
 * between the two. gameFit chooses the policy and size from the frame's aspect ratio, the fixture
 * applies them to a GLView, and the tests read back sizes, scales and converted points. View
 * points count y down from the top left and design points count y up from the bottom left, so the
 * expected corners are flipped vertically.
 */
#include "engine/gl_view.h"

#include <gtest/gtest.h>

#include "engine/director.h"

namespace {

using engine::GLView;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

struct Fit {
    float width, height;
    ResolutionPolicy policy;
};

// The game's launch step, in single precision.
Fit gameFit(float frameW, float frameH) {
    const float R = 1136.0f / 640.0f;
    const float F = frameW / frameH;
    // A frame wider than 1.775 keeps the height and gains width: 2400x1080 has the ratio 2.222,
    // giving 1136 * 2.222 / 1.775 = 1422.22.
    if (F > R) return {1136.0f * F / R, 640.0f, ResolutionPolicy::FIXED_HEIGHT};
    // A narrower frame keeps the width and gains height: 1024x768 has the ratio 1.333, giving 640
    // * 1.775 / 1.333 = 852.
    if (F < R) return {1136.0f, 640.0f * R / F, ResolutionPolicy::FIXED_WIDTH};
    // Reached when the two ratios are equal as floats, as they are for 1136x640.
    return {1136.0f, 640.0f, ResolutionPolicy::FIXED_HEIGHT};
}

class GLViewTest : public ::testing::Test {
protected:
    GLView* view(float w, float h) {
        GLView* v = GLView::createWithRect("t", engine::Rect(0, 0, w, h));
        const Fit f = gameFit(w, h);
        if (f.policy == ResolutionPolicy::FIXED_HEIGHT)
            v->setDesignResolutionSize(f.width, 640, f.policy);
        else
            v->setDesignResolutionSize(1136, 640, f.policy);
        return v;
    }
    // The tests do not release the views they create, so the pool is drained after each test to
    // keep autoreleased objects from carrying over.
    void TearDown() override { engine::ReleasePool::drain(); }
};

TEST_F(GLViewTest, WidePhone2400x1080FitsByHeight) {
    GLView* v = view(2400, 1080);
    EXPECT_EQ(v->getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_NEAR(v->getDesignResolutionSize().width, 1422.22f, 0.01f);
    EXPECT_FLOAT_EQ(v->getDesignResolutionSize().height, 640);
    EXPECT_NEAR(v->getVisibleSize().width, 1422.22f, 0.01f);
    EXPECT_EQ(v->getVisibleOrigin(), Vec2::ZERO);
    EXPECT_FLOAT_EQ(v->getScaleY(), 1080.0f / 640.0f);
    // Corners map to corners.
    EXPECT_TRUE(v->convertViewToDesign(Vec2(0, 1080)).equalsWithin(Vec2(0, 0), 0.01f));
    EXPECT_TRUE(v->convertViewToDesign(Vec2(2400, 0)).equalsWithin(Vec2(1422.22f, 640), 0.01f));
    EXPECT_TRUE(v->convertViewToDesign(Vec2(1200, 540)).equalsWithin(Vec2(711.11f, 320), 0.01f));
}

TEST_F(GLViewTest, FullHd1920x1080IsSlightlyWider) {
    // The ratio 1.7778 is just above 1.775, so this frame still takes the wide branch and gains
    // less than two units of width.
    GLView* v = view(1920, 1080);
    EXPECT_EQ(v->getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_NEAR(v->getDesignResolutionSize().width, 1137.78f, 0.01f);
    EXPECT_FLOAT_EQ(v->getDesignResolutionSize().height, 640);
}

TEST_F(GLViewTest, Tablet1024x768FitsByWidth) {
    GLView* v = view(1024, 768);
    EXPECT_EQ(v->getResolutionPolicy(), ResolutionPolicy::FIXED_WIDTH);
    EXPECT_FLOAT_EQ(v->getDesignResolutionSize().width, 1136);
    EXPECT_NEAR(v->getDesignResolutionSize().height, 852, 0.01f);  // 640 + 212
    EXPECT_NEAR(v->getVisibleSize().height, 852, 0.01f);
    EXPECT_TRUE(v->convertViewToDesign(Vec2(0, 0)).equalsWithin(Vec2(0, 852), 0.01f));
    EXPECT_TRUE(v->convertViewToDesign(Vec2(1024, 768)).equalsWithin(Vec2(1136, 0), 0.01f));
}

TEST_F(GLViewTest, ExactDesignAspect1136x640) {
    GLView* v = view(1136, 640);
    EXPECT_EQ(v->getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(v->getDesignResolutionSize(), Size(1136, 640));
    EXPECT_FLOAT_EQ(v->getScaleX(), 1);
    // At scale 1 only the vertical flip is left: 640 - 40 = 600.
    EXPECT_TRUE(v->convertViewToDesign(Vec2(100, 40)).equalsWithin(Vec2(100, 600), 1e-4f));
    EXPECT_TRUE(v->convertDesignToView(Vec2(100, 600)).equalsWithin(Vec2(100, 40), 1e-4f));
}

TEST_F(GLViewTest, OtherPolicies) {
    GLView* v = GLView::createWithRect("t", engine::Rect(0, 0, 2272, 1080));
    // The smaller of the two scales, 2272 / 1136 = 2 and 1080 / 640 = 1.6875, is used on both axes
    // so that the whole design shows. It covers 1917 of 2272 pixels, which leaves a bar of 177.5
    // on each side.
    v->setDesignResolutionSize(1136, 640, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(v->getDesignResolutionSize(), Size(1136, 640));
    EXPECT_FLOAT_EQ(v->getScaleX(), 1080.0f / 640.0f);
    const float bar = (2272 - 1136 * 1080.0f / 640.0f) / 2;  // side borders
    EXPECT_NEAR(v->getViewPortRect().origin.x, bar, 0.01f);
    EXPECT_TRUE(v->convertViewToDesign(Vec2(bar, 1080)).equalsWithin(Vec2(0, 0), 0.01f));

    // The larger scale, 2, fills the frame and cuts off what does not fit: 1080 / 2 = 540 of the
    // 640 units stay visible, and the lost 100 are split evenly, so the visible origin is at y 50.
    v->setDesignResolutionSize(1136, 640, ResolutionPolicy::NO_BORDER);
    EXPECT_FLOAT_EQ(v->getScaleX(), 2.0f);
    EXPECT_NEAR(v->getVisibleSize().height, 540, 0.01f);
    EXPECT_NEAR(v->getVisibleOrigin().y, 50, 0.01f);

    // Each axis gets its own scale, so the design fills the frame without bars or cuts but is
    // stretched.
    v->setDesignResolutionSize(1136, 640, ResolutionPolicy::EXACT_FIT);
    EXPECT_FLOAT_EQ(v->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(v->getScaleY(), 1080.0f / 640.0f);
    EXPECT_TRUE(v->convertViewToDesign(Vec2(2272, 0)).equalsWithin(Vec2(1136, 640), 0.01f));
}

TEST_F(GLViewTest, ContextAttrsAndDefaultFrame) {
    engine::GLContextAttrs a;
    a.multisamplingCount = 0;
    a.depthBits = 24;
    GLView::setGLContextAttrs(a);
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 24);
    GLView* v = GLView::create("AndroidSampleProject");
    EXPECT_EQ(v->getFrameSize(), Size(1136, 640));
    EXPECT_EQ(v->getViewName(), "AndroidSampleProject");
}

}  // namespace
