// The food carnival played through its popups: the start popup's offers, a
// level won and lost in the play scene, and the milestone gifts.
#include "core/boosters.h"
#include "core/currency.h"
#include "core/hub_keys.h"
#include "core/store.h"
#include "engine/director.h"
#include "engine/settings_store.h"
#include "game/hub/hub_fixture.h"
#include "minigames/minigame_complete_popup.h"
#include "minigames/minigame_failed_popup.h"
#include "minigames/minigame_keys.h"
#include "minigames/minigame_play_area.h"
#include "minigames/minigame_progress.h"
#include "minigames/minigame_start_popup.h"
#include "startup/default_configuration.h"
#include "support/screen_usable.h"

namespace {

class MiniGamePopups : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The start loads the common sheets before any screen: the screen
        // check fails a popup's button whose picture is not found.
        loadCommonSheets();
    }
    void TearDown() override {
        // A global that a play scene can leave set, cleared so that the next test doesn't start
        // with a hint running.
        isMiniGameHintRunning = false;
        HubTest::TearDown();
    }
    // Gives null when no play area is on the running scene, which tests use to check that none was
    // opened or that it is gone.
    MiniGame_PlayArea* playArea() {
        return dynamic_cast<MiniGame_PlayArea*>(find("class=MiniGame_PlayArea"));
    }
    // Taps the food of every ready customer until the level is won.
    void serveEveryone(MiniGame_PlayArea* play) {
        // The limit ends the loop on a level that can't be won, so the caller's check of won()
        // fails instead of the test hanging.
        for (int guard = 0; guard < 4000 && !play->board().won(); ++guard) {
            bool tapped = false;
            for (int k = 1; k <= MiniGameBoard::kCharacters && !tapped; ++k) {
                if (!play->board().isReady(k)) continue;
                for (int kind : play->board().thoughts(k)) {
                    // A negative kind is a slot with no food wanted, and a negative plate means
                    // that the food isn't on the counter now.
                    const int plate = kind >= 0 ? play->plateOf(kind) : -1;
                    if (plate < 0 ||
                        play->food(plate)->getActionByTag(MiniGame_PlayArea::kAppearTag))
                        continue;
                    tap(play->food(plate));
                    // Stops both loops after one tap. Serving changes the thoughts and the plates,
                    // so they are read afresh in the next round, and the six frames below let the
                    // board catch up. A tap that missed is tried again the same way.
                    tapped = true;
                    break;
                }
            }
            step(6);
        }
    }
};

TEST_F(MiniGamePopups, FirstOpeningResetsAndOffersTheFreePlay) {
    // The store holds no minigame keys yet, so creating the popup does the reset that the next
    // checks read.
    auto* start = MiniGame_StartPopup::create();
    add(start);
    runFor(1.0f);
    EXPECT_TRUE(store::getBool(keys::kMiniGameReset));
    EXPECT_EQ(MiniGameCurrentLevel, 1);
    EXPECT_EQ(MiniGameLevelCharacters[1], 25);
    EXPECT_FALSE(start->getVideoButton()->isVisible());
    EXPECT_EQ(start->getPrice(), 35);
    ASSERT_TRUE(tap(start->getPlayButton()));
    // Checked before a frame runs: closing the game during the transition must not give the free
    // play back.
    EXPECT_TRUE(store::getBool(keys::kMiniGamePlayedOnceFree)) << "spent at the tap";
    runFor(1.0f);
    EXPECT_NE(playArea(), nullptr);
}

TEST_F(MiniGamePopups, PaidPlayNeedsThePriceAndTheVideoCoolsDown) {
    // These three values put the player past the first opening, with the free play spent, so the
    // popup asks for its price and offers the video.
    store::setBool(keys::kMiniGameReset, true);
    store::setInt(keys::kMiniGameRunningLevels, 1);
    store::setBool(keys::kMiniGamePlayedOnceFree, true);
    // The price is 35, so this is one diamond short.
    INCDiamond(34, false);
    auto* start = MiniGame_StartPopup::create();
    add(start);
    runFor(1.0f);
    ASSERT_TRUE(start->getVideoButton()->isVisible());
    ASSERT_TRUE(tap(start->getPlayButton()));
    runFor(1.5f);
    EXPECT_EQ(getDiamond(), 34) << "one short: the shop opens, nothing is taken";
    EXPECT_EQ(playArea(), nullptr);
    // Started before the second popup is created, which then shows the full two hours.
    startMiniGameVideoCooldown();
    start->removeFromParent();
    auto* again = MiniGame_StartPopup::create();
    add(again);
    runFor(1.5f);
    // An untinted button has full red, 255.
    EXPECT_NE(again->getVideoButton()->getColor().r, 255) << "tinted while it cools down";
    EXPECT_EQ(again->getCountdownLabel()->getString(), "02:00:00");
    tap(again->getVideoButton());
    EXPECT_EQ(host->count("showVideoAd"), 0) << "a tinted video button does nothing";
}

TEST_F(MiniGamePopups, WinningTheFirstLevelTakesMilestoneOneAndGoesBackToTheMap) {
    // The order matters: the reset clears old progress, the fill sets up the levels, and the
    // current level must be chosen before createScene builds the board from it.
    ResetMiniGame();
    fillMiniGameLevels();
    MiniGameCurrentLevel = 1;
    engine::Director::getInstance()->replaceScene(MiniGame_PlayArea::createScene());
    runFor(0.5f);
    auto* play = playArea();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->board().customers(), 25);
    EXPECT_EQ(play->timeLabel()->getString(), "01:15");
    const int candies = getBoosterCount(5008);
    serveEveryone(play);
    ASSERT_TRUE(play->board().won());
    runFor(2.0f);
    auto* win =
        dynamic_cast<MiniGame_CompletePopup*>(play->getChildByTag(MiniGame_PlayArea::kResultTag));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->wonLevel(), 1);
    // A first win moves two separate counters: milestones taken goes from 0 to 1, and the running
    // level from 1 to 2.
    EXPECT_EQ(getCompleteRewardLevel(), 1);
    EXPECT_EQ(getMiniGameRunningLevel(), 2);
    ASSERT_EQ(win->rewards().size(), 1u);
    EXPECT_GE(getBoosterCount(5008), candies) << "the candies are credited when the win is built";
    // Comes too early on purpose, so its result isn't checked. The stored flag tells whether the
    // button acted, and it must still be false a second later.
    tap(win->getPlayAgainButton());
    runFor(1.0f);
    EXPECT_FALSE(store::getBool(keys::kAutoOpenMiniGame)) << "locked while the gift box opens";
    runFor(0.5f);
    {
        SCOPED_TRACE("the gift's rewards out of the box");
        test_support::expectScreenUsable();
    }
    // Six seconds after the early tap the gift is taken and the same button works.
    runFor(4.5f);
    {
        SCOPED_TRACE("the path of levels, the gift taken");
        test_support::expectScreenUsable();
    }
    ASSERT_TRUE(tap(win->getPlayAgainButton()));
    EXPECT_TRUE(store::getBool(keys::kAutoOpenMiniGame));
    // The flag is set at the tap, but the change of scene takes longer.
    runFor(5.0f);
    EXPECT_EQ(playArea(), nullptr) << "the map replaced the play scene";
}

// Every bubble holds three empty slots from the start; a seated customer's
// two foods stand in the top and bottom places at 0.7, the third slot empty.
TEST_F(MiniGamePopups, BubblesHoldThreeSlotsAndTwoFoodsAtTheirPlaces) {
    ResetMiniGame();
    fillMiniGameLevels();
    MiniGameCurrentLevel = 1;
    engine::Director::getInstance()->replaceScene(MiniGame_PlayArea::createScene());
    // Short enough that some characters aren't seated yet, so their bubbles can be seen as built.
    runFor(0.1f);
    auto* play = playArea();
    ASSERT_NE(play, nullptr);
    // Positions of slots 0, 1 and 2 before a customer sits down.
    const engine::Vec2 built[3] = {{75, 150}, {75, 100}, {75, 30}};
    int empty = 0;
    for (int k = 1; k <= MiniGameBoard::kCharacters; ++k) {
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE("character " + std::to_string(k) + " slot " + std::to_string(j));
            MSSprite* slot = play->thoughtFood(k, j);
            ASSERT_NE(slot, nullptr);
            // A first thought of 0 or more means that the customer has chosen foods, and the slots
            // have left their built places.
            if (play->board().thoughts(k)[0] >= 0) continue;  // seated already
            ++empty;
            EXPECT_EQ(slot->getPosition(), built[j]);
            EXPECT_EQ(slot->getScale(), 0);
        }
    }
    // Guards against a pass in which the loop skipped all the characters and compared nothing.
    EXPECT_GT(empty, 0);
    runFor(3.0f);
    int seated = 0;
    for (int k = 1; k <= MiniGameBoard::kCharacters; ++k) {
        if (!play->board().isReady(k)) continue;
        ++seated;
        SCOPED_TRACE("character " + std::to_string(k));
        // Two foods don't use the built places: slot 0 moves from 150 up to 160, and slot 1 from
        // 100 down to 40, near the bottom.
        EXPECT_EQ(play->thoughtFood(k, 0)->getPosition(), engine::Vec2(75, 160));
        EXPECT_EQ(play->thoughtFood(k, 1)->getPosition(), engine::Vec2(75, 40));
        EXPECT_FLOAT_EQ(play->thoughtFood(k, 0)->getScale(), 0.7f);
        EXPECT_FLOAT_EQ(play->thoughtFood(k, 1)->getScale(), 0.7f);
        EXPECT_EQ(play->thoughtFood(k, 2)->getScale(), 0) << "the third slot stays empty";
    }
    EXPECT_GT(seated, 0);
}

// A served thought food is marked for 2 s and hidden after 0.5 s; its
// bubble squashes once it has swelled and shrunk back.
TEST_F(MiniGamePopups, AServedThoughtFoodIsMarkedThenHidden) {
    ResetMiniGame();
    fillMiniGameLevels();
    MiniGameCurrentLevel = 1;
    engine::Director::getInstance()->replaceScene(MiniGame_PlayArea::createScene());
    // Time for customers to sit down and for the food to finish appearing on its plates.
    runFor(4.0f);
    auto* play = playArea();
    ASSERT_NE(play, nullptr);
    // Uses the first seated customer whose top food can be tapped now, and returns after that one.
    // Reaching the end of the loop is a failure, since nothing was tested.
    for (int k = 1; k <= MiniGameBoard::kCharacters; ++k) {
        if (!play->board().isReady(k)) continue;
        const int kind = play->board().thoughts(k)[0];
        const int plate = kind >= 0 ? play->plateOf(kind) : -1;
        if (plate < 0 || play->food(plate)->getActionByTag(MiniGame_PlayArea::kAppearTag)) continue;
        MSSprite* thought = play->thoughtFood(k, 0);
        // Copied before the tap, because the bubble's scale is about to be animated.
        const engine::Vec2 bubbleScale{play->thoughtFood(k, 0)->getParent()->getScaleX(),
                                       play->thoughtFood(k, 0)->getParent()->getScaleY()};
        ASSERT_TRUE(tap(play->food(plate)));
        ASSERT_NE(thought->getActionByTag(MiniGame_PlayArea::kServedMarkerTag), nullptr);
        // The name changes at the tap, while the picture stays visible for another half second.
        EXPECT_EQ(thought->getName(), "-1");
        EXPECT_TRUE(thought->isVisible());
        runFor(0.35f);
        engine::Node* bubble = thought->getParent();
        EXPECT_TRUE(bubble->getScaleX() != bubbleScale.x || bubble->getScaleY() != bubbleScale.y)
            << "the bubble squashes";
        // 0.35 + 0.2 = 0.55 s after the tap, just past the 0.5 s at which the food hides. The
        // marker is still running.
        runFor(0.2f);
        EXPECT_FALSE(thought->isVisible()) << "hidden after 0.5 s";
        EXPECT_NE(thought->getActionByTag(MiniGame_PlayArea::kServedMarkerTag), nullptr);
        // Brings the total to 2.05 s, just past the marker's 2 s.
        runFor(1.5f);
        EXPECT_EQ(thought->getActionByTag(MiniGame_PlayArea::kServedMarkerTag), nullptr);
        return;
    }
    FAIL() << "no seated customer's food was on the counter";
}

TEST_F(MiniGamePopups, RunningOutOfTimeLosesAndKeepsTheProgress) {
    ResetMiniGame();
    fillMiniGameLevels();
    // The saved level and the level being played are set alike, so a loss that moved the saved one
    // would show.
    store::setInt(keys::kMiniGameRunningLevels, 2);
    MiniGameCurrentLevel = 2;
    engine::Director::getInstance()->replaceScene(MiniGame_PlayArea::createScene());
    runFor(0.5f);
    ASSERT_NE(playArea(), nullptr);
    // Nobody is served, so the level's time runs out well within this wait.
    runFor(90.0f);
    auto* fail = dynamic_cast<MiniGame_FailedPopup*>(find("class=MiniGame_FailedPopup"));
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(getMiniGameRunningLevel(), 2);
    EXPECT_EQ(getCompleteRewardLevel(), 0);
}

TEST_F(MiniGamePopups, TheLastMilestoneGrantsSevenRewardsOnce) {
    fillMiniGameLevels();
    store::setInt(keys::kMiniGameRunningLevels, 15);
    // Four milestones are taken, so a win on level 15 grants the fifth and last.
    store::setInt(keys::kMiniGameCompleteRewardLevels, 4);
    // The count before the win, as the reward is checked by its difference of 3.
    const int serveAll = getBoosterCount(5006);
    // Creating the popup is what grants the rewards: the checks below pass before a frame has run.
    auto* win = MiniGame_CompletePopup::create();
    add(win);
    EXPECT_EQ(win->rewards().size(), 7u);
    EXPECT_EQ(getBoosterCount(5006), serveAll + 3);
    EXPECT_EQ(getCompleteRewardLevel(), 5);
    // The milestone, its gifts and the win are committed together, at the
    // frame's end.
    step(1);
    EXPECT_EQ(engine::SettingsStore::getInstance()->pendingChanges(), 0u);
    EXPECT_EQ(getMiniGameRunningLevel(), 15) << "the last level stays";
    win->removeFromParent();
    // The same win shown again. The milestone count is already 5, so nothing is granted and
    // booster 5006 stays at 3 more, not 6.
    auto* again = MiniGame_CompletePopup::create();
    add(again);
    EXPECT_TRUE(again->rewards().empty()) << "no sixth milestone";
    EXPECT_EQ(getBoosterCount(5006), serveAll + 3);
}

}  // namespace
