/*
 * Checks how popups and buttons are animated in and out. The effects start actions on nodes and
 * return at once, so the tests run frames and look at scale, opacity, parent and the number of
 * running actions. Exit effects end by taking a node out of the scene, which can free it; tests
 * that look at a removed node hold a reference of their own.
 */
#include "core/ms_sprite.h"
#include "core/popup_effects.h"
#include "engine/actions_interval.h"
#include "game/core/core_vis_fixture.h"

namespace {

using coretest::CoreVisTest;

class PopupEffectsTest : public CoreVisTest {
protected:
    MSSprite* sprite(engine::Node* parent) {
        MSSprite* s = MSSprite::create("Sc9Pop_GreenBTN.png");
        parent->addChild(s);
        return s;
    }
};

// A given scale wins. Without one the sprite returns to the scale it had, unless that was close to
// zero: 0.8 ends at 0.8, but 0 and 0.05 end at 1, as a popup hidden by a tiny scale would
// otherwise never show.
TEST_F(PopupEffectsTest, JellyEndsAtTheRightScale) {
    engine::Layer* layer = addLayer();
    struct Case {
        float start;
        float given;  // 0: none given
        float end;
    };
    for (const Case c :
         {Case{0, 0, 1.0f}, Case{0.05f, 0, 1.0f}, Case{0.8f, 0, 0.8f}, Case{1.0f, 0.6f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.given);
        MSSprite* s = sprite(layer);
        s->setScale(c.start);
        if (c.given > 0)
            PopupJellyEffect(s, 0.2f, c.given);
        else
            PopupJellyEffect(s, 0.2f);
        // Shrunk to 0 at once, before any frame, so the sprite does not flash at its old scale
        // during the wait.
        EXPECT_EQ(s->getScale(), 0);
        runFor(0.2f + 0.25f + 0.05f);
        EXPECT_FLOAT_EQ(s->getScaleX(), c.end);
        EXPECT_FLOAT_EQ(s->getScaleY(), c.end);
        EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(PopupEffectsTest, EnterShowsEverythingAndExitRemovesTheLayer) {
    engine::Layer* layer = addLayer();
    engine::Node* overlay = sprite(layer);
    engine::Node* popup = engine::Node::create();
    layer->addChild(popup);
    // Nested two sprites deep, so the fades have to walk the whole tree below the popup and not
    // just its direct children.
    engine::Node* deep = sprite(sprite(popup));
    NEW_popupEnter(popup, overlay);
    EXPECT_GT(popup->getNumberOfRunningActions(), 0u);  // busy during the entry
    EXPECT_EQ(deep->getOpacity(), 0);
    runFor(0.35f);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
    EXPECT_EQ(deep->getOpacity(), 255);
    EXPECT_EQ(overlay->getOpacity(), 255);
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
    EXPECT_GT(sound().requests().size(), 0u);

    // Without this reference the layer could be freed on removal, and asking it for its parent
    // would read freed memory.
    engine::RefPtr<engine::Node> keep(layer);
    NEW_popupExit(popup, overlay, layer);
    // The fade is finished here but the layer is still attached; it goes within the next 0.1 s.
    runFor(0.34f);
    EXPECT_EQ(deep->getOpacity(), 0);
    EXPECT_NE(layer->getParent(), nullptr);
    runFor(0.1f);
    EXPECT_EQ(layer->getParent(), nullptr);
}

// The overlay is optional. The popup leaves between 0.5 and 0.6 s in both cases, and an overlay
// that was given has faded out by then.
TEST_F(PopupEffectsTest, CommonExitRemovesThePopupWithOrWithoutOverlay) {
    engine::Layer* layer = addLayer();
    for (bool withOverlay : {false, true}) {
        SCOPED_TRACE(withOverlay);
        engine::Node* overlay = withOverlay ? sprite(layer) : nullptr;
        engine::RefPtr<engine::Node> popup(sprite(layer));
        popup->runAction(engine::DelayTime::create(10));  // stopped by the exit
        PopupExitEffectCommon(popup.get(), overlay);
        runFor(0.5f);
        EXPECT_NE(popup->getParent(), nullptr);
        runFor(0.1f);
        EXPECT_EQ(popup->getParent(), nullptr);
        if (overlay) {
            EXPECT_EQ(overlay->getOpacity(), 0);
        }
    }
}

TEST_F(PopupEffectsTest, ButtonFeedbackNeverStacks) {
    engine::Layer* layer = addLayer();
    MSSprite* button = sprite(layer);
    button->setScale(0.9f);
    TapEffect(button);
    runFor(0.05f);
    // The second tap comes while the first is still scaling the button. It must replace the
    // running action and still return to 0.9, not to the scale it happened to find.
    TapEffect(button);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
    runFor(0.3f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.9f);

    MSSprite* video = sprite(layer);
    addVideoButtonEffect(video);
    addVideoButtonEffect(video);
    EXPECT_EQ(video->getNumberOfRunningActions(), 1u);
    // A missing button is accepted and ignored.
    addVideoButtonEffect(nullptr);
}

TEST_F(PopupEffectsTest, FadeExitRemovesTheLayer) {
    engine::Layer* layer = addLayer();
    MSSprite* panel = sprite(layer);
    engine::RefPtr<engine::Node> keep(layer);
    // The overlay may be null here too. The layer is gone by 0.25 s, sooner than with
    // NEW_popupExit.
    CHPopupExit(panel, nullptr, layer);
    runFor(0.25f);
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(PopupEffectsTest, ZOrdersReachEveryDescendant) {
    engine::Layer* layer = addLayer();
    MSSprite* root = sprite(layer);
    MSSprite* leaf = sprite(sprite(root));
    root->setLocalZOrder(12);
    root->setGlobalZOrder(3);
    // The setters above change the root alone; these calls copy its orders down, here to a
    // grandchild.
    applyLocalZOrderToChildren(root);
    applyGlobalZOrderToChildren(root);
    EXPECT_EQ(leaf->getLocalZOrder(), 12);
    EXPECT_EQ(leaf->getGlobalZOrder(), 3);
}

TEST_F(PopupEffectsTest, GhostDriftsFromItsHome) {
    engine::Layer* layer = addLayer();
    GhostFlyRandom(layer);
    // The ghost is looked up by class in the scene. After 15 s it must stand near x = 252, which
    // is 118 to the right of where it started.
    engine::Node* ghost = find("class=SkeletonAnimation");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getPosition(), engine::Vec2(134, -300));
    EXPECT_EQ(ghost->getLocalZOrder(), 30);
    runFor(15.0f);
    EXPECT_NEAR(ghost->getPositionX(), 252, 1);
}

}  // namespace
