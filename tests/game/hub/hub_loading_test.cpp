// The loading overlay: its tip sets and the pacing of interstitials.
#include "core/hub_keys.h"
#include "game/hub/hub_fixture.h"
#include "worldmap/loading_screen.h"
#include "worldmap/loading_tips.h"

namespace {

// Walks a table of level and step pairs through loadingTips, checking the size of each set and its
// first tip. At level 5 the step decides the set: step 0 gives five tips, steps 1 and 2 a
// different single one. The rows for levels 12 and 20 give the same 18 tips although their steps
// differ.
TEST(LoadingTips, SetsByLevelAndWhereThePlayerComesFrom) {
    struct Case {
        int level;
        int step;
        std::size_t count;
        const char* first;
    };
    const Case cases[] = {
        {1, 0, 1, "Follow the hint to understand the Game Play!"},
        {5, 0, 5, "Make item first before customer come."},
        {5, 2, 1, "Finish all 3 levels to earn more coins."},
        {5, 1, 1, "Follow the hint to learn how to cook recipes."},
        {11, 2, 1, "Finish all Key levels to Complete the Food Truck !"},
        {0, 1, 2, "Upgrade items regularly to pass level easily!"},
        {12, 0, 18, "Upgrade items to earn more coins"},
        {20, 2, 18, "Upgrade items to earn more coins"},
        {21, 1, 21, "Upgrade items to earn more coins"},
    };
    for (const Case& c : cases) {
        const auto tips = loadingTips(c.level, c.step);
        ASSERT_EQ(tips.size(), c.count) << c.level << "/" << c.step;
        EXPECT_EQ(tips.front(), c.first) << c.level << "/" << c.step;
    }
    // The size and first tip alone would not show which tips level 21 adds, so the end of its set
    // is checked too.
    EXPECT_EQ(loadingTips(21, 1).back(),
              "Use the booster to complete any levels without difficulty !");
}

class HubLoadingTest : public hubtest::HubTest {
protected:
    // Each call adds a fresh overlay and removes none, so a test that opens twice has both in the
    // scene.
    LoadingScreen* open() {
        return static_cast<LoadingScreen*>(add(LoadingScreen::create(), 1000));
    }
};

// The first overlay must pick its tips before the step moves from 2 to 1; the second then reads
// the new step, with the level unchanged.
TEST_F(HubLoadingTest, AfterACompletedLevelTheTipSetMovesOn) {
    WhichLevel = 5;
    LoadingTextStep = 2;
    EXPECT_EQ(open()->getTips().front(), "Finish all 3 levels to earn more coins.");
    EXPECT_EQ(LoadingTextStep, 1);
    EXPECT_EQ(open()->getTips().front(), "Follow the hint to learn how to cook recipes.");
}

TEST_F(HubLoadingTest, InterstitialOnlyAfterTenLevelsOnlineWithoutPurchaseOrMembership) {
    struct Case {
        const char* name;
        int levels;
        bool online;
        bool adsBought;
        bool membership;
        bool fromLevel;
        int shown;     // ShowFullScreenAd calls
        int preloads;  // loadInterstitialCPP calls
    };
    // "ten levels" is the one row that shows an ad, and the rows from "from the title" to
    // "membership" each change a single condition of it. Preloading is looser: it still happens at
    // nine levels, offline or with ads bought, but not at three levels.
    const Case cases[] = {
        {"nine levels", 9, true, false, false, true, 0, 1},
        {"ten levels", 10, true, false, false, true, 1, 1},
        {"from the title", 10, true, false, false, false, 0, 1},
        {"offline", 10, false, false, false, true, 0, 1},
        {"ads bought", 10, true, true, false, true, 0, 1},
        {"membership", 10, true, false, true, true, 0, 1},
        {"few levels", 3, true, false, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host's record grows with each call, so it is emptied to make the counts below belong
        // to this row alone.
        host->calls.clear();
        host->online = c.online;
        store::setInt(keys::kFullAdCounter, c.levels);
        store::setBool("NOcom.abc.game.ads", c.adsBought);
        IsSubscriptionActive = c.membership;
        isNavigateToLevelScreen = c.fromLevel;
        // Put back for each row, because opening from a level raises it to 2.
        FullAdCount = 1;
        open();
        EXPECT_EQ(host->count("showInterstitialAd"), c.shown);
        EXPECT_EQ(host->count("loadInterstitialWhenNeeded"), c.preloads);
        if (c.fromLevel) {
            EXPECT_EQ(FullAdCount, 2) << "no interstitial was ready";
        }
    }
}

TEST_F(HubLoadingTest, AShownInterstitialLeavesTheOverlayEmptyAndReturnsToTheMap) {
    store::setInt(keys::kFullAdCounter, 12);
    isNavigateToLevelScreen = true;
    IsFullAdDisplayed = true;  // the host's last report
    RunningWorld = 2;
    // Starting from 4 tells a reset to 1 apart from the usual step up, which would give 5.
    FullAdCount = 4;
    LoadingScreen* overlay = open();
    EXPECT_TRUE(overlay->getTips().empty());
    EXPECT_EQ(FullAdCount, 1);
    EXPECT_FALSE(isNavigateToLevelScreen);
    EXPECT_FALSE(IsFullAdDisplayed);
    runFor(0.4f);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->getName(), "TruckSelectionW2");
}

TEST_F(HubLoadingTest, TapsChangeTheTipOnlyWithThreeOrMoreAndAreSwallowed) {
    WhichLevel = 1;
    LoadingTextStep = 0;
    LoadingScreen* single = open();
    const std::string before = single->getTipLabel()->getString();
    tapAt({568, 320});
    EXPECT_EQ(single->getTipLabel()->getString(), before);
    // An outline width of 2 is the mark a tap leaves when it changes the tip.
    EXPECT_NE(single->getTipLabel()->getOutlineWidth(), 2);
    // Level 15 lies in the range with 18 tips, so here a tap has others to choose from.
    WhichLevel = 15;
    LoadingScreen* many = open();
    tapAt({568, 320});
    EXPECT_EQ(many->getTipLabel()->getOutlineWidth(), 2);
}

}  // namespace
