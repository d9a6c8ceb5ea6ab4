/*
 * Checks the hints a player sees once: the welcome and goal hints that hold back the level start,
 * and the booster tutorials that come after the goal popup. A stored key per hint remembers that
 * it was shown. The fixture marks the welcome of truck 5 and all the tutorials as seen, so a test
 * sets the key of the hint it wants back to 0 before building the bar. While such a hint is up the
 * level stands still, and closing it lets the level go on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/boosters.h"
#include "core/store.h"
#include "game/level/levelb_fixture.h"
#include "level/cust_popup.h"
#include "level/results/pause_screen.h"

namespace levelbtest {
namespace {

using level_hints::boostHintKey;
using level_hints::goalHintKey;
using level_hints::introHintKey;

// The two sets hold goal kinds, of which the test checks 5 (likes) and 6 (dishes): the ones marked
// as seen beforehand and the ones that must be marked afterwards.
struct StartHintCase {
    const char* name;
    int truck;
    bool visited;
    std::vector<int> goals;
    std::set<int> goalHintsSeen;
    std::string message;  // empty: no hint
    bool tagged;          // a goal hint carries tag 1233, the welcome does not
    bool likesPanel;
    std::set<int> goalHintsAfter;
};

class StartHintTest : public BarTest, public ::testing::WithParamInterface<StartHintCase> {};

TEST_P(StartHintTest, ShowsAtMostOneOneTimeHint) {
    const StartHintCase& c = GetParam();
    store::setInt(introHintKey(c.truck), c.visited ? 1 : 0);
    for (int kind : c.goalHintsSeen) store::setInt(goalHintKey(kind), 1);
    leveltest::LevelSetup s = plainLevel();
    s.truck = c.truck;
    s.goals = c.goals;
    trucks.add(c.truck);
    buildBar(s);
    runFor(0.2f);

    Walkthrough* hint = overlay();
    ASSERT_EQ(hint != nullptr, !c.message.empty());
    // For a visited truck the 1 was already there; for a first visit it shows that the welcome was
    // marked as seen by being shown.
    EXPECT_EQ(store::getInt(introHintKey(c.truck)), 1);
    // Both kinds are checked each time, so a hint that marks the wrong kind, or a welcome that
    // uses up the goal hint it displaced, is noticed.
    for (int kind : {5, 6})
        EXPECT_EQ(store::getInt(goalHintKey(kind)), c.goalHintsAfter.count(kind) ? 1 : 0) << kind;
    if (!hint) {
        // Nothing holds the level: the entry follows the level-start step at once.
        runFor(0.35f);
        EXPECT_NE(goalPopup(), nullptr);
        return;
    }
    EXPECT_EQ(hint->getMessageLabel()->getString(), c.message);
    EXPECT_EQ(hint->getTag() == kTagWalkthrough, c.tagged);
    EXPECT_EQ(findAllIncludingHidden("frame=Qor_LikeHint.png").size(), c.likesPanel ? 1u : 0u);
    EXPECT_TRUE(barPaused());
}

// On the first visit to truck 8 a likes goal would also call for a hint, but only the welcome
// shows and kind 5 stays unmarked, still due later. The "dishes" case has kind 6 as its second
// goal, so the hint does not depend on the first goal alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartHintTest,
    ::testing::Values(
        StartHintCase{"welcome_wins_over_goal",
                      8,
                      false,
                      {5, 0, 2},
                      {},
                      "Welcome Chef! Let's make Pumpkin.",
                      false,
                      false,
                      {}},
        StartHintCase{
            "likes", 5, true, {5, 0, 2}, {}, "Collect 'Likes' to beat the level.", true, true, {5}},
        StartHintCase{"likes_seen", 5, true, {5, 0, 2}, {5}, "", false, false, {5}},
        StartHintCase{
            "dishes", 5, true, {0, 6}, {}, "Serve Dishes to complete level", true, false, {6}},
        StartHintCase{"dishes_seen", 5, true, {6, 7}, {6}, "", false, false, {6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarTest, HintHoldsTheLevelStartUntilClosed) {
    store::setInt(introHintKey(5), 0);
    buildBar(plainLevel());
    runFor(0.2f);
    ASSERT_NE(overlay(), nullptr);

    // A return from the background under the hint is forgotten on resume.
    isAppComeFromBackground = true;
    // Without a hint the goal popup would have come within a second, so ten seconds without it
    // show that the start is held and not just slow.
    runFor(10);
    EXPECT_EQ(goalPopup(), nullptr);
    tapAt({300, 300});
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(barPaused());
    // Counted from the tap that closed the hint: 0.3 s is 18 frames, and the slack of 2.5 frames
    // admits 16 to 20.
    const int frames = framesUntil([this] { return goalPopup() != nullptr; }, 120);
    EXPECT_NEAR(frames / 60.0f, 0.3f, 2.5f / 60);
    EXPECT_EQ(childOf<PauseScreen>(bar), nullptr);
}

// staged lists the seats that must hold a customer during the tutorial, and buttonSlot is the bar
// button the tutorial points at.
struct TutorialCase {
    const char* name;
    int reach;
    int booster;
    int owned;
    std::vector<int> staged;  // empty: no tutorial
    int buttonSlot;
};

class BoosterTutorialTest : public BarTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(BoosterTutorialTest, StagesCustomersThenWaitsForTheButton) {
    const TutorialCase& c = GetParam();
    // All three conditions are set before the bar is built: the level reached, a booster in stock
    // and a tutorial not yet seen. The cases without a tutorial break one of the first two.
    setReach(c.reach);
    setCount(c.booster, c.owned);
    store::setInt(boostHintKey(c.booster), 0);
    leveltest::LevelSetup s = plainLevel();
    s.orders = {{leveltest::kDonut}, {leveltest::kDonut}, {leveltest::kDonut}, {leveltest::kDonut}};
    buildBar(s);
    startLevel();

    if (c.staged.empty()) {
        EXPECT_EQ(bar->getChildByTag(kTagWalkthrough), nullptr);
        EXPECT_FALSE(isHintAvailable);
        // A tutorial that was not shown must not be marked as seen.
        EXPECT_EQ(store::getInt(boostHintKey(c.booster)), 0);
        EXPECT_TRUE(engine::logContains("HintCheck CheckForBoostHint"));
        return;
    }

    ASSERT_NE(bar->getTutorialOverlay(), nullptr);
    EXPECT_EQ(bar->getChildByTag(kTagWalkthrough), bar->getTutorialOverlay());
    EXPECT_EQ(store::getInt(boostHintKey(c.booster)), 1);
    EXPECT_TRUE(isHintAvailable);
    EXPECT_EQ(SelectedHintActivity, c.booster);
    // The tutorial has two stages, told apart by HintIdentity: first a tap anywhere is awaited,
    // then it holds the identity of the one button that counts.
    EXPECT_EQ(HintIdentity, hint::kLevelTapAnywhere);
    step(2);
    // Patience is noted first and compared after a full second; equal values show that the staged
    // customers do not lose patience while the player reads.
    std::vector<float> patience;
    for (int seat : c.staged) {
        ASSERT_TRUE(bubble(seat)->isOccupied) << "seat " << seat;
        patience.push_back(bubble(seat)->getCutomerRemainingTime());
        EXPECT_LE(patience.back(), 31) << "seat " << seat;
    }
    runFor(1);
    for (std::size_t i = 0; i < c.staged.size(); ++i)
        EXPECT_FLOAT_EQ(bubble(c.staged[i])->getCutomerRemainingTime(), patience[i]) << "frozen";

    tapAt({568, 100});
    MSSprite* button = bar->getBoosterButton(c.buttonSlot);
    EXPECT_EQ(HintIdentity, button->getIdentity());
    runFor(0.5f);

    // Only the pointed-at button counts now.
    tap(bar->getPauseButton());
    // The pause screen normally opens within 0.4 s of its tap, so after 0.5 s its absence means
    // the tap was ignored.
    runFor(0.5f);
    EXPECT_EQ(bar->getChildByTag(kTagPauseScreen), nullptr);

    // The same message may already be in the log from the level start; after clearing, it can only
    // come from the end of the tutorial.
    engine::clearLogRing();
    tap(button);
    // The tap both uses the booster and ends the tutorial: one is taken from the stock, and the
    // overlay and all hint flags are gone without another frame.
    EXPECT_EQ(getBoosterCount(c.booster), c.owned - 1);
    EXPECT_EQ(bar->getChildByTag(kTagWalkthrough), nullptr);
    EXPECT_EQ(bar->getTutorialOverlay(), nullptr);
    EXPECT_FALSE(isHintAvailable);
    EXPECT_FALSE(IsWalkThroughCreated);
    EXPECT_EQ(SelectedHintActivity, -1);
    EXPECT_TRUE(engine::logContains("HintCheck CheckForBoostHint"));
}

// Each tutorial belongs to one reach: the lollipop shows at 13 but not at 15, even with two in
// stock. Serving all stages two customers, in seats 0 and 2, while the other tutorials need one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoosterTutorialTest,
    ::testing::Values(TutorialCase{"lollipop", 13, kBoosterLollipop, 2, {0}, 0},
                      TutorialCase{"no_lollipop", 13, kBoosterLollipop, 0, {}, 0},
                      TutorialCase{"lollipop_past_its_level", 15, kBoosterLollipop, 2, {}, 0},
                      TutorialCase{"serve_one", 14, kBoosterMagicDish, 1, {0}, 2},
                      TutorialCase{"serve_all", 20, kBoosterServeAll, 1, {0, 2}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Trucks 1 and 35 are the ends of the range; the numbers just outside it, 0 and 36, give an empty
// text.
TEST(LevelHintTables, WelcomeTextsCoverTheTrucksOnly) {
    EXPECT_EQ(level_hints::welcomeMessage(1), "Welcome Chef! Let's make Donuts.");
    EXPECT_EQ(level_hints::welcomeMessage(25), "Welcome Chef! Let's make Rose Mehalabya.");
    EXPECT_EQ(level_hints::welcomeMessage(35), "Welcome Chef! Let's make Nachos.");
    EXPECT_EQ(level_hints::welcomeMessage(0), "");
    EXPECT_EQ(level_hints::welcomeMessage(36), "");
}

}  // namespace
}  // namespace levelbtest
