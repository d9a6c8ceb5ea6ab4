/*
 * Drives buttons with simulated touches and checks the events they report, how they look and where
 * their picture comes from. A touch log listens to a button and collects event names, which the
 * tests compare with the expected order. Plain buttons are tried first, then a button inside a
 * scroll view, where view and button compete for the same touch. Positions are chosen against the
 * button's box in world coordinates, so moving a button or the view means working out the touch
 * points again.
 */
#include "engine/button.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scroll_view.h"
#include "widget_fixture.h"

namespace {

using engine::Button;
using engine::Vec2;
using Events = std::vector<std::string>;

class ButtonTest : public widget_test::WidgetTest {
protected:
    // A 100 x 40 button centred at (300, 200).
    Button* addButton() {
        // The box in world coordinates runs from 250 to 350 across and from 180 to 220 up.
        Button* b = Button::create("button.png");
        b->setPosition(300, 200);
        add(b);
        log.listen(b);
        return b;
    }
    widget_test::TouchLog log;
};

TEST_F(ButtonTest, TakesThePictureSizeAndEndsATapInside) {
    Button* b = addButton();
    EXPECT_EQ(b->getContentSize(), engine::Size(100, 40));
    int clicks = 0;
    b->addClickEventListener([&](engine::Ref* sender) {
        EXPECT_EQ(sender, b);
        ++clicks;
    });
    tapAt({300, 200});
    EXPECT_EQ(log.events, (Events{"BEGAN", "ENDED"}));
    EXPECT_EQ(clicks, 1);
}

// What counts is where the finger lifts, not where it went in between. Leaving the button and
// coming back still ends as a tap, and a lift outside cancels even if no move was reported.
TEST_F(ButtonTest, EndsOnlyWhenReleasedInside) {
    const struct {
        const char* name;
        std::vector<Vec2> path;  // down, moves..., up
        Events expected;
    } cases[] = {
        {"released outside", {{300, 200}, {330, 200}, {500, 200}}, {"BEGAN", "MOVED", "CANCELED"}},
        {"out and back in", {{300, 200}, {500, 200}, {310, 205}}, {"BEGAN", "MOVED", "ENDED"}},
        {"up outside without a move", {{300, 200}, {500, 500}}, {"BEGAN", "CANCELED"}},
    };
    for (const auto& c : cases) {
        Button* b = addButton();
        touchDown(c.path.front());
        // Only the points between the first and the last are moves. A path of two points has none,
        // as the loop starts with 1 + 1 < 2, which is false.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) touchMove(c.path[i]);
        touchUp(c.path.back());
        EXPECT_EQ(log.events, c.expected) << c.name;
        // The old button must go and the log must be emptied, or the next case would press two
        // stacked buttons and start with old events.
        b->removeFromParent();
        log.events.clear();
    }
}

TEST_F(ButtonTest, HitTestUsesTheWorldBoundingBox) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 100);
    holder->setScale(2);
    // Scale 2 puts the button's centre at 100 + 50 * 2 = 200 on both axes. Its box runs from 100
    // to 300 across and from 160 to 240 up, so (295, 235) is just inside while x = 305 and y = 245
    // are just outside.
    add(holder);
    Button* b = Button::create("button.png");
    b->setPosition(50, 50);  // world centre (200, 200), world size 200 x 80
    holder->addChild(b);
    log.listen(b);
    const struct {
        Vec2 at;
        bool hits;
    } cases[] = {{{200, 200}, true}, {{295, 235}, true}, {{305, 200}, false}, {{200, 245}, false}};
    for (const auto& c : cases) {
        log.events.clear();
        tapAt(c.at);
        EXPECT_EQ(!log.events.empty(), c.hits) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ButtonTest, DisabledOrHiddenButtonsIgnoreTouches) {
    Button* b = addButton();
    b->setEnabled(false);
    tapAt({300, 200});
    EXPECT_TRUE(log.events.empty());
    // Enabled again before it is hidden, so that only the visibility can be what stops the second
    // tap.
    b->setEnabled(true);
    b->setVisible(false);
    tapAt({300, 200});
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ButtonTest, PressedLookAndZoom) {
    Button* b = Button::create("button.png", "field.png");
    b->setPosition(300, 200);
    b->setPressedActionEnabled(true);
    add(b);
    touchDown({300, 200});
    EXPECT_TRUE(b->getRendererClicked()->isVisible());
    EXPECT_FALSE(b->getRendererNormal()->isVisible());
    // The zoom scale is an addition to 1, not a factor, and lifting the finger brings the scale
    // back to 1.
    EXPECT_FLOAT_EQ(b->getRendererClicked()->getScale(), 1 + b->getZoomScale());
    touchUp({300, 200});
    EXPECT_TRUE(b->getRendererNormal()->isVisible());
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.0f);

    b->setBright(false);  // no disabled picture: the normal one stays
    EXPECT_TRUE(b->getRendererNormal()->isVisible());
}

TEST_F(ButtonTest, LoadsASpriteFrameWhenNoFileHasTheName) {
    auto* tex = engine::TextureCache::getInstance()->addImage("button.png");
    ASSERT_NE(tex, nullptr);
    // The frame takes only a 30 x 20 part of the texture. The button must get that size and not
    // the 100 x 40 of the whole picture.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(tex, engine::Rect(0, 0, 30, 20)), "Icon.png");
    Button* b = Button::create("Icon.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), engine::Size(30, 20));
    EXPECT_EQ(b->getDisplayFrameName(), "Icon.png");
}

// A missing picture is not fatal: the caller still gets a button, of zero size, and the log names
// the picture.
TEST_F(ButtonTest, MissingPictureLogsAndGivesAnEmptyButton) {
    Button* b = Button::create("NoSuchIcon.png");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(engine::logContains("NoSuchIcon.png"));
    EXPECT_EQ(b->getContentSize(), engine::Size::ZERO);
}

TEST_F(ButtonTest, TitleIsCentredText) {
    Button* b = addButton();
    b->setTitleText("Play");
    b->setTitleFontSize(24);
    ASSERT_NE(b->getTitleRenderer(), nullptr);
    EXPECT_EQ(b->getTitleText(), "Play");
    // Half of 100 x 40, in the button's own coordinates and not those of the world.
    EXPECT_EQ(b->getTitleRenderer()->getPosition(), Vec2(50, 20));
    EXPECT_FLOAT_EQ(b->getTitleRenderer()->getFontSize(), 24.0f);
}

// --- Buttons inside a scroll view ---------------------------------------------

class ButtonInScrollViewTest : public ButtonTest {
protected:
    // The view covers 100 to 300 on both axes. With the top of the 600-high content shown, the
    // content sits at y = 200 - 600 = -400, so the button's y is 100 - 400 + 500 = 200.
    void SetUp() override {
        ButtonTest::SetUp();
        view = engine::ScrollView::create();
        view->setContentSize({200, 200});
        view->setInnerContainerSize({200, 600});
        view->setPosition(100, 100);
        add(view);
        button = Button::create("button.png");
        button->setPosition(100, 500);  // world (200, 200) while the top is shown
        view->addChild(button);
        log.listen(button);
    }
    engine::ScrollView* view = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonInScrollViewTest, ADragCancelsThePressAndScrolls) {
    const float before = view->getInnerContainerPosition().y;
    drag({200, 200}, {200, 280});
    // No MOVED comes in between: the view takes the touch over before the button hears of a move.
    EXPECT_EQ(log.events, (Events{"BEGAN", "CANCELED"}));
    EXPECT_GT(view->getInnerContainerPosition().y, before);
}

TEST_F(ButtonInScrollViewTest, ASmallWobbleIsStillATap) {
    const Vec2 before = view->getInnerContainerPosition();
    // 4 across and 5 up is about 6.4 units, too little for the view to take it as a scroll.
    drag({200, 200}, {204, 205}, 2);
    EXPECT_EQ(log.events, (Events{"BEGAN", "MOVED", "ENDED"}));
    EXPECT_EQ(view->getInnerContainerPosition(), before);
}

TEST_F(ButtonInScrollViewTest, AViewWithTouchOffKeepsStillAndItsButtonsWork) {
    view->setTouchEnabled(false);
    const Vec2 before = view->getInnerContainerPosition();
    // The drag is 25 units, but both ends lie within the button's 180 to 220, so without a view to
    // take the touch it ends as a tap.
    drag({200, 190}, {200, 215});
    EXPECT_EQ(view->getInnerContainerPosition(), before);
    EXPECT_EQ(log.events, (Events{"BEGAN", "MOVED", "ENDED"}));
}

TEST_F(ButtonInScrollViewTest, AButtonScrolledOutOfTheViewCannotBeTapped) {
    view->jumpToBottom();  // the button is now 400 above its old place, outside the view
    // The point is the button's centre, now at world (200, 600), while the view ends at y = 300.
    // The touch does meet the button's own box, so it is the view's bounds that must stop it.
    tapAt(button->convertToWorldSpace({50, 20}));
    EXPECT_TRUE(log.events.empty());
}

}  // namespace
