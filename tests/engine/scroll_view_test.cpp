/*
 * Checks how far a scroll view's content may move and what moves it: jumps, timed scrolls, drags,
 * inertia and bounce. The tests read the position of the inner container, which holds the children
 * and is at least as large as the view. Its y runs from view height minus content height, where
 * the top shows, up to 0, where the bottom shows. Timed tests let the harness run past the end of
 * a movement and then expect an exact resting place.
 */
#include "engine/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/render.h"
#include "widget_fixture.h"

namespace {

using engine::ScrollView;
using engine::Size;
using engine::Vec2;

class ScrollViewTest : public widget_test::WidgetTest {
protected:
    // A 200 x 200 view at (100, 100) onto 400 x 600 of content.
    ScrollView* addView(ScrollView::Direction d = ScrollView::Direction::VERTICAL) {
        ScrollView* v = ScrollView::create();
        v->setDirection(d);
        v->setContentSize({200, 200});
        // Content of 400 x 600 in a view of 200 x 200 leaves 200 of travel sideways and 400 up and
        // down, so x lies between -200 and 0 and y between -400 and 0.
        v->setInnerContainerSize({400, 600});
        v->setPosition(100, 100);
        add(v);
        return v;
    }
};

TEST_F(ScrollViewTest, InnerContainerIsNeverSmallerThanTheView) {
    const struct {
        Size asked, expected;
    } cases[] = {
        {{50, 50}, {200, 200}},
        {{200, 200}, {200, 200}},
        {{100, 900}, {200, 900}},
        {{700, 10}, {700, 200}},
    };
    for (const auto& c : cases) {
        ScrollView* v = ScrollView::create();
        v->setContentSize({200, 200});
        // Each axis is raised to the view's size by itself: 100 x 900 becomes 200 x 900.
        v->setInnerContainerSize(c.asked);
        EXPECT_EQ(v->getInnerContainerSize(), c.expected) << c.asked.width << "x" << c.asked.height;
    }
    ScrollView* v = ScrollView::create();
    v->setInnerContainerSize({300, 300});
    // The width grows from 300 to 400, while the height stays 300 because the new view is lower
    // than that.
    v->setContentSize({400, 100});  // a wider view grows the content with it
    EXPECT_EQ(v->getInnerContainerSize(), Size(400, 300));
}

TEST_F(ScrollViewTest, NewContentShowsItsTop) {
    ScrollView* v = addView();
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -400));
    EXPECT_FLOAT_EQ(v->getScrolledPercentVertical(), 0.0f);
}

TEST_F(ScrollViewTest, JumpsToPercentages) {
    ScrollView* v = addView(ScrollView::Direction::BOTH);
    const struct {
        float vertical, horizontal;
        Vec2 position;
    } cases[] = {
        {0, 0, {0, -400}},
        {100, 100, {-200, 0}},
        {50, 25, {-50, -200}},
        {150, -10, {0, 0}},  // out-of-range percentages stop at the ends
    };
    // The vertical percentage counts from the top, so 50 gives y = -400 + 200 = -200, and 25
    // across gives x = -50. Each call leaves the other axis alone.
    for (const auto& c : cases) {
        v->jumpToPercentVertical(c.vertical);
        v->jumpToPercentHorizontal(c.horizontal);
        EXPECT_EQ(v->getInnerContainerPosition(), c.position) << c.vertical << " " << c.horizontal;
    }
    v->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(v->getScrolledPercentVertical(), 50.0f);
    v->jumpToTop();
    v->jumpToRight();
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(-200, -400));
}

TEST_F(ScrollViewTest, ScrollsOverTimeAndLandsExactly) {
    for (bool attenuated : {false, true}) {
        ScrollView* v = addView();
        v->scrollToBottom(1.0f, attenuated);
        runFor(0.5f);
        const float mid = v->getInnerContainerPosition().y;
        EXPECT_GT(mid, -400.0f);
        EXPECT_LT(mid, 0.0f);
        // Slowing at the end means most of the way is done at half the time.
        if (attenuated)
            EXPECT_GT(mid, -100.0f);
        else
            EXPECT_NEAR(mid, -200.0f, 10.0f);
        // Together 1.1 s, just over the scroll's duration, so the end must be met exactly and the
        // scroll be over.
        runFor(0.6f);
        EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, 0.0f);
        EXPECT_FALSE(v->isAutoScrolling());
        v->scrollToTop(0, true);  // no time: at once
        EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -400.0f);
        v->removeFromParent();
    }
}

TEST_F(ScrollViewTest, DragMovesTheContentAndInertiaCarriesOn) {
    ScrollView* still = addView();
    still->setInertiaScrollEnabled(false);
    drag({200, 150}, {200, 250});
    EXPECT_FLOAT_EQ(still->getInnerContainerPosition().y, -300.0f);
    runFor(0.5f);
    EXPECT_FLOAT_EQ(still->getInnerContainerPosition().y, -300.0f);
    // The next view takes the same place, so the old one must go before the drag is repeated.
    still->removeFromParent();

    ScrollView* v = addView();
    drag({200, 150}, {200, 250});
    runFor(0.5f);
    // The finger alone brings the content to -300; anything beyond that is inertia, which must
    // still stop at 0.
    EXPECT_GT(v->getInnerContainerPosition().y, -300.0f);
    EXPECT_LE(v->getInnerContainerPosition().y, 0.0f);
}

TEST_F(ScrollViewTest, DragAlongAFixedAxisDoesNothing) {
    ScrollView* v = addView(ScrollView::Direction::VERTICAL);
    drag({150, 200}, {250, 200});
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -400));
}

TEST_F(ScrollViewTest, BouncesBackPastAnEdgeOnlyWhenBounceIsOn) {
    for (bool bounce : {false, true}) {
        ScrollView* v = addView();
        v->setBounceEnabled(bounce);
        touchDown({200, 250});
        // The content already shows its top, so these 120 units of downward pull lead past the
        // edge. With bounce off it stays at -400.
        for (float y = 230; y >= 130; y -= 20) touchMove({200, y});  // pulls the top down
        const float pulled = v->getInnerContainerPosition().y;
        EXPECT_EQ(pulled < -400.0f, bounce);
        touchUp({200, 130});
        runFor(1.0f);
        EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -400.0f);
        v->removeFromParent();
    }
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
    ScrollView* v = addView();
    engine::Node* row = engine::Node::create();
    v->addChild(row, 1, 509);
    // The view passes its children on to the inner container, yet finding, counting and removing
    // them still works through the view.
    EXPECT_EQ(row->getParent(), v->getInnerContainer());
    EXPECT_EQ(v->getChildByTag(509), row);
    EXPECT_EQ(v->getChildrenCount(), 1u);
    v->removeChildByTag(509);
    EXPECT_EQ(v->getChildrenCount(), 0u);
}

TEST_F(ScrollViewTest, ClipsItsContentToTheView) {
    ScrollView* v = addView();
    v->setScale(0.5f);  // the clip follows the view's world box
    const engine::Renderer& r = render();
    int begins = 0, ends = 0;
    for (const auto& c : r.commands()) {
        if (c.kind != engine::DrawCommand::Kind::Clip) continue;
        if (c.clip.begin) {
            ++begins;
            // Half of 200 is 100, measured from the view's position at (100, 100).
            EXPECT_EQ(c.clip.worldRect, engine::Rect(100, 100, 100, 100));
        } else {
            ++ends;
        }
    }
    // Exactly one pair: a begin without its end would leave the clip on for whatever is drawn
    // after the view.
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
