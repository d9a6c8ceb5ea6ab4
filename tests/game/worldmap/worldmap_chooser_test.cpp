/*
 * Drives the world chooser popup over a live map and checks what a press on a world's button leads
 * to: entering that world, closing the popup, or shaking the lock. A test opens the popup, presses
 * a button, then advances game time in slices and reads RunningWorld, the loading overlay or the
 * popup's parent. Results come after a delay, so the length of each slice matters.
 */
#include <gtest/gtest.h>

#include "core/key_progress.h"
#include "core/ms_sprite.h"
#include "engine/label.h"
#include "engine/widget.h"
#include "game/worldmap/worldmap_fixture.h"
#include "worldmap/world_popup.h"

namespace {

using maptest::MapTest;

class WorldChooserTest : public MapTest {
protected:
    // The chooser as the hub bar opens it, on a map, once its entrance is over.
    WorldPopup* open(int runningWorld) {
        enter(runningWorld);
        auto* popup = WorldPopup::create();
        add(popup, 999);
        runFor(0.6f);
        return popup;
    }
    static engine::Node* button(WorldPopup* popup, int world) {
        // Worlds count from 1 and button tags from kWorldButtonTag, so world 3 is found under
        // kWorldButtonTag + 2.
        return engine::findNode(popup, "tag=" + std::to_string(kWorldButtonTag + world - 1), false);
    }
    static void press(WorldPopup* popup, int world) {
        // Calls the handler directly, so no touch position or entrance state is involved, unlike
        // tapAt.
        popup->WorldBTNPressed(button(popup, world), engine::TouchEventType::ENDED);
    }
};

TEST_F(WorldChooserTest, WorldOneIsAlwaysEnterable) {
    WorldPopup* popup = open(3);
    // Entering a map unlocks only that map's first truck, so truck 1 is explicitly locked here to
    // show that world 1 ignores it.
    setTruckStatus(1, 0);
    press(popup, 1);
    runFor(0.25f);
    EXPECT_EQ(RunningWorld, 1);
    EXPECT_NE(popup->getChildByTag(kLoadingOverlayTag), nullptr);
}

TEST_F(WorldChooserTest, TheCurrentWorldClosesThePopup) {
    WorldPopup* popup = open(2);
    // Our own reference keeps the popup alive after it leaves its parent, so it can still be
    // queried below.
    popup->retain();
    press(popup, 2);
    runFor(1.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(RunningWorld, 2);
    EXPECT_EQ(popup->getChildByTag(kLoadingOverlayTag), nullptr);
    popup->release();
}

TEST_F(WorldChooserTest, UnlockedWorldIsEntered) {
    progressTo(8, 0);
    WorldPopup* popup = open(1);
    press(popup, 3);
    runFor(0.1f);
    EXPECT_EQ(RunningWorld, 1);
    runFor(0.15f);
    EXPECT_EQ(RunningWorld, 3);
}

TEST_F(WorldChooserTest, LockedWorldShakesItsLockAndIgnoresTapsMeanwhile) {
    WorldPopup* popup = open(1);
    engine::Node* lock = button(popup, 3)->getChildByTag(kWorldLockTag);
    ASSERT_NE(lock, nullptr);
    EXPECT_NE(button(popup, 3)->getChildByName("Disable"), nullptr);
    EXPECT_EQ(button(popup, 1)->getChildByTag(kWorldLockTag), nullptr);
    press(popup, 3);
    runFor(0.1f);
    press(popup, 3);  // still shaking: dropped
    runFor(0.2f);
    EXPECT_GT(lock->getNumberOfRunningActions(), 0u);
    // This makes 0.85 s since the first press; a shake restarted by the second press at 0.1 s
    // would still be running.
    runFor(0.55f);  // the one shake ends 0.8 s after the press
    EXPECT_EQ(lock->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(lock->getRotation(), 0);
    EXPECT_EQ(RunningWorld, 1);
    EXPECT_EQ(popup->getChildByTag(kLoadingOverlayTag), nullptr);
}

TEST_F(WorldChooserTest, KeyLabelsCountTheKeysUpToEachWorld) {
    progressTo(6, 30);  // 90 in world 1, truck 5's 30 and 30 of truck 6
    WorldPopup* popup = open(2);
    auto text = [&](int world) {
        auto* label = engine::findNode(button(popup, world), "class=Label", false);
        // The first label on a button is its key count.
        return label ? static_cast<engine::Label*>(label)->getString() : std::string();
    };
    EXPECT_EQ(text(2), "150/200");
    // The count stops at the world's own total: 150 keys are held, yet world 1 shows 90.
    EXPECT_EQ(text(1), "90/90");
    EXPECT_EQ(text(10), "150/1080");
}

TEST_F(WorldChooserTest, CloseWaitsForTheEntrance) {
    enter(1);
    auto* popup = WorldPopup::create();
    popup->retain();
    add(popup, 999);
    tapAt(centreOf(popup->getCloseButton()));  // still entering
    // A long wait shows the early tap was dropped, not put off until the entrance ended.
    runFor(2);
    EXPECT_NE(popup->getParent(), nullptr);
    tapAt(centreOf(popup->getCloseButton()));
    runFor(1.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

}  // namespace
