/*
 * Checks the numbers that place a hint's message box and pointing hand, then drives a live
 * walkthrough overlay with simulated taps and elapsed time. The layout tests are plain tables of
 * inputs and results. The overlay tests share a fixture that puts the overlay above a layer
 * counting touches, so a swallowed tap shows as a count that does not rise. Closing is seen as the
 * owner losing its child.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "game/level/levelb_fixture.h"
#include "level/hint_layout.h"
#include "level/walkthrough.h"
#include "support/harness.h"

namespace {

using engine::Rect;
using engine::Vec2;

struct BoxCase {
    const char* name;
    Vec2 hole;
    Rect holeBox;
    float drop;
    Vec2 expected;
};

TEST(HintLayout, MessageBoxBesideTheHole) {
    const BoxCase cases[] = {
        {"upper right", {900, 400}, {850, 350, 100, 100}, 135, {450, 215}},
        {"upper right kept 60 off the left edge",
         {600, 400},
         {550, 350, 100, 100},
         135,
         {210, 215}},
        {"upper left", {200, 400}, {150, 350, 100, 100}, 135, {650, 215}},
        {"upper left kept 60 off the right edge",
         {500, 400},
         {450, 350, 100, 100},
         135,
         {926, 215}},
        {"lower right goes above the hole", {900, 100}, {850, 50, 100, 100}, 135, {450, 240}},
        {"too low is lifted by 100", {900, 350}, {850, 300, 100, 100}, 135, {450, 265}},
        {"second hole drops less", {900, 400}, {850, 350, 100, 100}, 90, {450, 260}},
    };
    for (const BoxCase& c : cases) {
        // The box is 300 wide and the result is its centre. In the first row y is the hole box's
        // lower edge minus the drop, 350 - 135 = 215. A centre of 210 puts the left edge at 210 -
        // 150 = 60, and 926 + 150 = 1076 stays 60 short of a screen 1136 wide. The lifted row
        // turns 300 - 135 = 165 into 265.
        const Vec2 at = hint_layout::messageBoxPosition(c.hole, c.holeBox, 300, c.drop);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.name;
    }
}

struct HandCase {
    const char* name;
    Vec2 target;
    float rotation, scale;
    Vec2 position, press, rest;
};

TEST(HintLayout, HandTurnsAndShrinksNearTheEdges) {
    const HandCase cases[] = {
        {"middle", {500, 300}, 0, 0.6f, {500, 300}, {490, 290}, {500, 300}},
        {"right edge", {1100, 300}, 180, 0.6f, {1100, 300}, {1110, 310}, {1100, 300}},
        {"top right corner", {1100, 600}, 90, 0.6f, {1100, 600}, {1100, 610}, {1110, 600}},
        {"bottom edge", {500, 50}, 0, 0.5f, {500, 70}, {490, 60}, {500, 70}},
    };
    for (const HandCase& c : cases) {
        // Press and rest are absolute points that turn with the hand: unrotated, the press lies 10
        // left of and 10 below the position; at 180 degrees it lies 10 right and 10 above. The
        // bottom edge row also raises the hand from y 50 to 70.
        const hint_layout::HandPose pose = hint_layout::handPose(c.target, 0);
        EXPECT_FLOAT_EQ(pose.rotation, c.rotation) << c.name;
        EXPECT_FLOAT_EQ(pose.scale, c.scale) << c.name;
        EXPECT_EQ(pose.position, c.position) << c.name;
        EXPECT_EQ(pose.press, c.press) << c.name;
        EXPECT_EQ(pose.rest, c.rest) << c.name;
    }
}

// A layer below the overlay that counts the touches reaching it.
class Probe : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Probe);
    bool init() override {
        if (!Layer::init()) return false;
        listener.reset(engine::EventListenerTouchOneByOne::create());
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touches;
            return true;
        };
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(listener.get(), this);
        return true;
    }
    int touches = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};

class WalkthroughTest : public engine::testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        savedSearchPaths = levelbtest::useGameAssets();
        // These globals outlive a test. Clearing them before the overlay is created gives the
        // check of IsWalkThroughCreated its meaning.
        IsWalkThroughCreated = false;
        IsComboHintRunning = false;
        isHintAvailable = false;
        WidthAdjust = HeightAdjust = 0;
        IPAD_ADJUST = 0;
        probe = static_cast<Probe*>(add(Probe::create()));
        owner = add(engine::Layer::create(), 1);
        overlay = Walkthrough::create();
        owner->addChild(overlay);
        step();
    }
    void TearDown() override {
        IsComboHintRunning = false;
        HarnessTest::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
    }

    // Needs seven characters, one per flag in the order of HintFlags, with '1' for on; a shorter
    // string would be read past its end. The cases below use the fifth for the tap label and the
    // sixth for closing by tap.
    HintStep centred(const char* flags) {
        HintStep s;
        s.target = {568, 320};
        s.flags = HintFlags{flags[0] == '1', flags[1] == '1', flags[2] == '1', flags[3] == '1',
                            flags[4] == '1', flags[5] == '1', flags[6] == '1'};
        s.message = "Message";
        return s;
    }
    // A closed overlay is no longer a child of the owner, and the overlay pointer must then not be
    // used until a new one is created.
    bool open() const { return owner->getChildrenCount() > 0; }

    Probe* probe = nullptr;
    engine::Node* owner = nullptr;
    Walkthrough* overlay = nullptr;
    std::vector<std::string> savedSearchPaths;
};

TEST_F(WalkthroughTest, SwallowsUntilTheFirstStepSettlesThenNeverAgain) {
    EXPECT_TRUE(IsWalkThroughCreated);
    tapAt({100, 100});
    EXPECT_EQ(probe->touches, 0);

    overlay->ShowHint(centred("1101111"));
    step(6);
    tapAt({100, 100});
    EXPECT_EQ(probe->touches, 0) << "inside the first 0.25 s";

    runFor(0.3f);
    EXPECT_FALSE(overlay->isSwallowingTouches());
    tapAt({100, 100});
    EXPECT_EQ(probe->touches, 1);

    overlay->HideHint();
    overlay->ShowHint(centred("1101111"));
    step();
    EXPECT_FALSE(overlay->isSwallowingTouches()) << "a later step does not swallow again";
    EXPECT_FLOAT_EQ(overlay->getChef()->getScaleY(), 0) << "flat until the box enters";
}

struct CloseCase {
    const char* name;
    const char* flags;
    bool comboHint;
    float tapAfter;
    bool closes;
};

TEST_F(WalkthroughTest, TapAnywhereClosesOnlyWhenAllowed) {
    const CloseCase cases[] = {
        {"after the tap label", "1101111", false, 2.5f, true},
        {"before the tap label", "1101111", false, 1.0f, false},
        {"close without tap label", "1101011", false, 3.0f, false},
        {"combo tutorial running", "1101111", true, 3.0f, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that closes the hint takes the overlay with it, so the next row needs a fresh one;
        // rows that stay open reuse the same overlay.
        if (!open()) {
            overlay = Walkthrough::create();
            owner->addChild(overlay);
        }
        isHintAvailable = true;
        IsComboHintRunning = c.comboHint;
        overlay->ShowHint(centred(c.flags));
        runFor(c.tapAfter);
        // The probe's count runs on from row to row, so the tap is judged against the value just
        // before it.
        const int before = probe->touches;
        tapAt({100, 100});
        EXPECT_EQ(!open(), c.closes);
        EXPECT_EQ(isHintAvailable, !c.closes);
        EXPECT_EQ(probe->touches, before + 1) << "the touch goes on below";
        IsComboHintRunning = false;
    }
}

TEST_F(WalkthroughTest, TapLabelMovesToTheTopForLowTargets) {
    // With the sixth flag off the label still appears, but a tap must not close the hint.
    HintStep low = centred("1101101");
    low.target = {568, 200};
    overlay->ShowHint(low);
    runFor(2.5f);
    EXPECT_TRUE(overlay->getTapLabel()->isVisible());
    EXPECT_FLOAT_EQ(overlay->getTapLabel()->getPositionY(), 590);
    EXPECT_FALSE(overlay->isTapToClose());
}

}  // namespace
