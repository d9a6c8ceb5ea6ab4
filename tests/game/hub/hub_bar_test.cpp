// The hub bar: what the reach level opens, the counters, the heart display
// and the countdowns.
#include <map>

#include "bridge/android_jni.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/hub_keys.h"
#include "core/key_progress.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "engine/node_query.h"
#include "game/hub/hub_fixture.h"
#include "hub/hub_formats.h"
#include "support/png_writer.h"
#include "support/staged_tree.h"
#include "support/zip_writer.h"

namespace {

// Checks a real hub bar by arranging the wallet, timer slots, reach level or download flags,
// running frames, and reading back its labels, icons, opacity and visibility. The bar picks up
// changes in periodic checks, so a test has to run frames after a change before it looks. A timer
// is aged by saving its slot at the current clock and then moving the clock. Tests that loop over
// cases remove the bar after each one, so the next case sees a newly built bar. The countdown
// formats are checked on their own, without a bar.
class HubBarTest : public hubtest::HubTest {
protected:
    // Puts the reach level at `level` (global) by unlocking the trucks up to its truck.
    void reachLevel(int level) {
        // Skips whole trucks while the level lies beyond them. For level 11, truck 1's ten levels
        // are passed, which leaves truck 2, level 1; the strict comparison keeps level 10 as the
        // last level of truck 1.
        int truck = 1, before = 0;
        while (before + getTruckLevels(truck) < level) before += getTruckLevels(truck++);
        unlockUpTo(truck);
        setReachLevel(truck, level - before);
        ASSERT_EQ(getReachLevelGlobal(), level);
    }
    static std::string text(engine::Label* label) { return label->getString(); }
};

TEST(HubFormats, Countdowns) {
    EXPECT_EQ(formatHoursMinutesSeconds(30), "00:00:30");
    EXPECT_EQ(formatHoursMinutesSeconds(14399), "03:59:59");
    EXPECT_EQ(formatMinutesSeconds(30), "00:30");
    EXPECT_EQ(formatMinutesSeconds(1799), "29:59");
    struct Clock {
        int h, m, s;
        const char* left;
    };
    // The time left is the day's 86400 s less the time of day: 10:05:30 is 36330 s, which leaves
    // 50070 s, or 13:54:30.
    for (const Clock& c :
         {Clock{10, 0, 0, "14:00:00"}, Clock{10, 5, 30, "13:54:30"}, Clock{23, 59, 59, "00:00:01"}})
        EXPECT_EQ(formatHoursMinutesSeconds(secondsToMidnight(c.h, c.m, c.s)), c.left);
    struct Window {
        int left;
        const char* shown;
    };
    // Leading units drop out as the time shrinks: 43110 s shows hours, 70 s starts at minutes and
    // 5 s is seconds alone. From a day up, only days and hours show, so 90000 s is one day and one
    // hour. Zero and negative times give an empty text.
    for (const Window& w : {Window{43110, "11:58:30"}, Window{70, "01:10"}, Window{5, "05"},
                            Window{90000, "01d:01h"}, Window{0, ""}, Window{-3, ""}})
        EXPECT_EQ(miniGameCountdown(w.left), w.shown) << w.left;
}

// Built a part at a time, as on a map under the loading overlay, the bar
// comes out as the one built at once.
TEST_F(HubBarTest, BarBuiltInPartsMatchesTheOneBuiltAtOnce) {
    // Level 10 has the side buttons still locked and level 26 has them open, so both shapes of the
    // bar are compared.
    for (int reach : {10, 26}) {
        SCOPED_TRACE(reach);
        reachLevel(reach);
        auto make = [] { return UI_TopPanel::create(); };
        int parts = 0;
        const std::string direct = test_support::builtTree(make, false);
        EXPECT_EQ(test_support::builtTree(make, true, &parts), direct);
        // Without this the comparison could pass on a bar that was never split at all.
        EXPECT_GT(parts, 1);
    }
}

TEST_F(HubBarTest, ReachLevelGatesTheSideButtons) {
    struct Case {
        int reach;
        bool wellnessOpen;
        bool spinShown;
        bool candyOpen;
        bool teamEligible;
    };
    // The levels come in pairs on either side of a threshold: 10 and 11 for the team, 12 and 13
    // for candy, 21 and 22 for wellness and the daily task, 25 and 26 for the spin wheel. A locked
    // spin button is hidden, while the other locked buttons are told by an opacity below 255.
    const Case cases[] = {
        {10, false, false, false, false}, {11, false, false, false, true},
        {12, false, false, false, true},  {13, false, false, true, true},
        {21, false, false, true, true},   {22, true, false, true, true},
        {25, true, false, true, true},    {26, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reach);
        reachLevel(c.reach);
        UI_TopPanel* bar = addHubBar();
        EXPECT_EQ(bar->getButton("happiness")->getOpacity() == 255, c.wellnessOpen);
        EXPECT_EQ(bar->getButton("dailyTask")->getOpacity() == 255, c.wellnessOpen);
        EXPECT_EQ(bar->getButton("spin")->isVisible(), c.spinShown);
        EXPECT_EQ(bar->getButton("candy")->getOpacity() == 255, c.candyOpen);
        EXPECT_EQ(bar->getIsTeamEligible(), c.teamEligible);
        bar->removeFromParent();
    }
}

// Every popup class stands in with a counter, each hub button is tapped at
// its centre on a fresh bar, and exactly one popup opens.
TEST_F(HubBarTest, EachButtonOpensExactlyOnePopup) {
    std::map<std::string, int> opened;
    for (const PopupRow& row : popupRows()) {
        const std::string name = row.className;
        registerPopupClass(name, {[name, &opened]() -> engine::Node* {
                                      ++opened[name];
                                      return engine::Layer::create();
                                  },
                                  {}});
    }
    // The bar's own pictures, at their sizes: the counter bars overlap nothing.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("QorCommon_UI_1.plist");
    // The spin button is hidden below level 26, and a hidden button would fail the visibility
    // check in the loop.
    reachLevel(26);
    TruckNumberDownloadable[0] = 1;  // world 1's pack not downloaded: the button shows
    RunningWorld = 1;
    const char* buttons[] = {"shop",  "setting",   "language",  "world",   "spin",
                             "candy", "happiness", "dailyTask", "download"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        opened.clear();
        UI_TopPanel* bar = addHubBar();
        runFor(1.5f);  // the automatic popups of a new bar come and go
        // Drops what the automatic popups added, so that the total below comes from the tap alone.
        opened.clear();
        ASSERT_TRUE(bar->getButton(name)->isVisible());
        tap(bar->getButton(name));
        runFor(2);
        int total = 0;
        for (const auto& [cls, n] : opened) total += n;
        EXPECT_EQ(total, 1);
        bar->removeFromParent();
        step();
    }
    // The diamond bar opens the shop and nothing else, even with a button
    // under it (as Settings lay under the once screen-wide bar).
    opened.clear();
    UI_TopPanel* bar = addHubBar();
    runFor(1.5f);
    opened.clear();
    std::vector<engine::Node*> bars = findAll("frame=UITopPanelBG.png");
    ASSERT_EQ(bars.size(), 3u);
    // The three counter bars share one frame name, so the diamond bar is found as the rightmost of
    // them.
    engine::Node* diamond = *std::max_element(bars.begin(), bars.end(), [](auto* a, auto* b) {
        return a->getPositionX() < b->getPositionX();
    });
    const engine::Rect box = engine::worldBoundingBox(diamond);
    engine::Node* setting = bar->getButton("setting");
    // The box centre is in world coordinates but setPosition takes the parent's, hence the
    // conversion. The tap then lands on both the diamond bar and the Settings button, and just one
    // may answer.
    setting->setPosition(setting->getParent()->convertToNodeSpace(box.center()));
    tap(diamond);
    runFor(2);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.count("Setting"), 0u);
    bar->removeFromParent();
}

TEST_F(HubBarTest, CountersFollowTheWalletAndKeys) {
    store::setInt(keys::kCoin, 200);
    store::setInt(keys::kDiamond, 7);
    UI_TopPanel* bar = addHubBar();
    runFor(0.15f);
    EXPECT_EQ(text(bar->getCounterLabel(0)), "200");
    EXPECT_EQ(text(bar->getCounterLabel(1)), "7");
    INCCoin(50, false);
    runFor(0.15f);
    EXPECT_EQ(text(bar->getCounterLabel(0)), "250");
    setLevelKeyAnim(1, 1, 3);
    setLevelKeyAnim(1, 2, 3);
    // Two levels are set to 3 above, yet the label reads 2: it counts the levels, not the sum of
    // their values.
    bar->ChangeTotalKeyLabel();
    EXPECT_EQ(text(bar->getTotalKeyLabel()), "2/" + std::to_string(getTotalKeys()));
}

TEST_F(HubBarTest, HeartDisplayFullRefillAndUnlimited) {
    store::setInt(keys::kHearts, 5);
    UI_TopPanel* bar = addHubBar();
    runFor(0.15f);
    EXPECT_EQ(text(bar->getCounterLabel(2)), "Full");
    EXPECT_FALSE(bar->getCounterPlus(2)->isVisible());
    EXPECT_EQ(bar->getCounterLabel(2)->getOpacity(), kSeenRunning);

    store::setInt(keys::kHearts, 0);
    SaveTimeCommon(kSlotHeartRefill);
    clock().advance(100);
    runFor(0.15f);
    // A heart takes 1800 s to refill; 100 s in, 1700 s are left, which is 28:20.
    EXPECT_EQ(text(bar->getCounterLabel(2)), "28:20");
    EXPECT_EQ(text(bar->getHeartCountLabel()), "0");
    EXPECT_TRUE(bar->getCounterPlus(2)->isVisible());

    SaveTimeCommon(kSlotMembershipHearts);
    // Membership hearts last 7200 s, so 30 s remain. The refill slot is saved again after the jump
    // so that these 7170 s do not count as refill time.
    clock().advance(7170);
    store::setInt(keys::kHearts, 3);
    SaveTimeCommon(kSlotHeartRefill);
    runFor(0.15f);
    EXPECT_EQ(text(bar->getCounterLabel(2)), "00:00:30");
    EXPECT_EQ(bar->getCounterIcon(2)->getTag(), kHeartIconUnlimited);
    EXPECT_FALSE(bar->getHeartCountLabel()->isVisible());
    clock().advance(30);
    runFor(0.15f);
    EXPECT_FALSE(getTimerStatus(kSlotMembershipHearts));
    EXPECT_EQ(bar->getCounterIcon(2)->getTag(), kHeartIconNormal);
    EXPECT_TRUE(bar->getHeartCountLabel()->isVisible());

    SaveTimeCommon(kSlotChallengeHearts);
    // Challenge hearts last 3600 s, which again leaves 30 s, but this countdown shows no hours
    // where the membership one does.
    clock().advance(3570);
    SaveTimeCommon(kSlotHeartRefill);
    runFor(0.15f);
    EXPECT_EQ(text(bar->getCounterLabel(2)), "00:30");
}

TEST_F(HubBarTest, UnlimitedHeartsEndingOnAFullCountShowFull) {
    for (int slot : {kSlotUnlimitedHearts, kSlotChallengeHearts}) {
        SCOPED_TRACE(slot);
        store::setInt(keys::kHearts, 5);
        UI_TopPanel* bar = addHubBar();
        SaveTimeCommon(slot);
        const int length = slot == kSlotUnlimitedHearts ? 1800 : 3600;
        clock().advance(length - 20);
        runFor(0.15f);
        EXPECT_EQ(text(bar->getCounterLabel(2)), "00:20");
        // One second past the end: the slot must stop and the label go straight to Full, since
        // five hearts need no refill countdown.
        clock().advance(21);
        runFor(0.15f);
        EXPECT_FALSE(getTimerStatus(slot));
        EXPECT_EQ(text(bar->getCounterLabel(2)), "Full");
        EXPECT_TRUE(bar->getHeartCountLabel()->isVisible());
        bar->removeFromParent();
        step();
    }
}

TEST_F(HubBarTest, OnlyTheUnlimitedHeartsTimerWithMoreTimeLeftSurvivesTheBuild) {
    struct Case {
        int membershipAgo, challengeAgo, unlimitedAgo;  // -1: not running
        bool membership, challenge, unlimited;
    };
    // The time left is the slot's length less its age, with lengths of 7200 s for membership, 3600
    // s for challenge and 1800 s for unlimited. In the last case challenge has 600 s left against
    // 800 s, so unlimited stays. In the tie both have 1800 s.
    const Case cases[] = {
        {7000, -1, 100, false, false, true},  // 200 s against 1700 s
        {100, -1, 100, true, false, false},
        {5400, -1, 0, false, false, true},  // a tie stops the membership slot
        {100, 100, -1, true, false, false},
        {-1, 3000, 1000, false, false, true},
    };
    for (const Case& c : cases) {
        const int ago[] = {c.membershipAgo, c.challengeAgo, c.unlimitedAgo};
        const int slots[] = {kSlotMembershipHearts, kSlotChallengeHearts, kSlotUnlimitedHearts};
        const int64_t now = clock().now();
        for (int i = 0; i < 3; ++i) {
            setTimerStatus(slots[i], false);
            if (ago[i] < 0) continue;
            // Each slot is saved with the clock set back by its age, and the clock returns to the
            // same moment before the bar is built, so the ages do not add up.
            clock().setNow(now - ago[i]);
            SaveTimeCommon(slots[i]);
        }
        clock().setNow(now);
        UI_TopPanel* bar = addHubBar();
        EXPECT_EQ(getTimerStatus(kSlotMembershipHearts), c.membership);
        EXPECT_EQ(getTimerStatus(kSlotChallengeHearts), c.challenge);
        EXPECT_EQ(getTimerStatus(kSlotUnlimitedHearts), c.unlimited);
        bar->removeFromParent();
    }
}

TEST_F(HubBarTest, LollipopFactoryCountsDownThenOffersToCollect) {
    reachLevel(13);
    UI_TopPanel* bar = addHubBar();
    EXPECT_EQ(text(bar->getCandyTimerLabel()), "Collect");
    SaveTimeCommon(kSlotLollipopFactory);
    runFor(0.25f);
    EXPECT_EQ(text(bar->getCandyTimerLabel()), "04:00:00");
    // The stored decrease counts as time already served: 7200 s of it plus 7200 s on the clock
    // make up the full four hours of 14400 s.
    store::setInt(keys::kLollipopDecrease, 7200);
    clock().advance(7200);
    runFor(0.15f);
    EXPECT_EQ(text(bar->getCandyTimerLabel()), "Collect");
    EXPECT_FALSE(getTimerStatus(kSlotLollipopFactory));
}

TEST_F(HubBarTest, MiniGameWindowRunsTwelveHoursAndEndsTheEvent) {
    UI_TopPanel* bar = addHubBar();  // the very first build opens a window
    EXPECT_TRUE(bar->getIsMiniGameActive());
    EXPECT_TRUE(store::getBool(keys::eventActivated(5)));
    // Running frames does not move this clock: 43200 s less exactly 90 s gives the 11:58:30
    // expected below, whatever runFor adds. The frames are needed only for the label's update,
    // which takes about a second here.
    clock().advance(90);
    runFor(1.05f);
    EXPECT_EQ(text(bar->getMiniGameTimeLabel()), "11:58:30");
    clock().advance(43200);
    runFor(1.05f);
    EXPECT_FALSE(bar->getIsMiniGameActive());
    EXPECT_FALSE(store::getBool(keys::eventActivated(5)));
    EXPECT_EQ(store::getInt(keys::kMiniGameTotal), 0);
}

TEST_F(HubBarTest, DownloadPanelCreepsToTenPercentWhileNoProgressIsReported) {
    TruckNumberDownloadable.assign(10, 1);
    UI_TopPanel* bar = addHubBar();
    isDownloadStart = true;
    runFor(1.05f);
    EXPECT_EQ(bar->getDownloadPanel()->getOpacity(), kSeenRunning);
    // Fifteen seconds are more than the creep needs, so this also shows that it stops at 10 and
    // does not run on.
    runFor(15.0f);
    EXPECT_TRUE(bar->getDownloadPanel()->isVisible());
    EXPECT_FLOAT_EQ(bar->getDownloadProgress()->getPercentage(), 10);
    EXPECT_EQ(text(bar->getDownloadPercentLabel()), "10 %");
    // Cancelling is a request through a flag; the bar acts on it at a later check, where it clears
    // the start flag and hides the panel.
    isDownloadCancel = true;
    runFor(1.05f);
    EXPECT_FALSE(isDownloadStart);
    EXPECT_FALSE(bar->getDownloadPanel()->isVisible());
}

TEST_F(HubBarTest, APackCountsAsPresentOnlyOnceItIsUnpacked) {
    RunningWorld = 3;
    WorldSequence = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    TruckNumberDownloadable.assign(10, 1);
    UI_TopPanel* bar = addHubBar();
    EXPECT_TRUE(bar->getButton("download")->isVisible());
    // The success report alone must not set the downloaded key. The same call is repeated below
    // once a real archive lies in the writable path under that name, and only then does the button
    // go.
    AndroidJNI_downloadFIleSuccess(std::string("QorWorld3.zip"));  // no archive delivered
    runFor(0.15f);
    EXPECT_TRUE(bar->getButton("download")->isVisible());
    EXPECT_FALSE(store::getBool("IsQorFoodTruck3Downloaded")) << "the archive is not there";
    test_support::ZipWriter()
        .file("TSW3BG.png", test_support::pngBytes(2, 2))
        .save(writablePath() + "/QorWorld3.zip");
    AndroidJNI_downloadFIleSuccess(std::string("QorWorld3.zip"));
    runFor(0.15f);
    EXPECT_FALSE(bar->getButton("download")->isVisible());
    EXPECT_TRUE(store::getBool(keys::worldPackDownloaded(3)));
}

TEST_F(HubBarTest, AvatarCheckWaitsWhileTheRecordMapsAreRebuilt) {
    reachLevel(11);
    isSignIn = true;
    UserID = "me";
    LBUserDetailsNew["me"] = {{"AvtarPic", "-1"}, {"TeamID", "0"}};
    // While this flag is set the record maps may be half filled, so both checks must stay
    // scheduled although the player's record is already there. Once it clears, the avatar check
    // settles on a picture and unschedules itself.
    isUserMAPUpdating = true;
    UI_TopPanel* bar = addHubBar();
    runFor(0.5f);
    EXPECT_TRUE(bar->getButton("avatar")->isVisible());
    EXPECT_TRUE(bar->isScheduled("CheckUserActarIcon"));
    EXPECT_TRUE(bar->isScheduled("CheckTeamIcon"));
    isUserMAPUpdating = false;
    runFor(0.25f);
    EXPECT_FALSE(bar->isScheduled("CheckUserActarIcon"));
    EXPECT_EQ(bar->getAvatarPicture()->getDisplayFrameName(), "FB_AvtarPIC0.png");
    isSignIn = false;
    runFor(0.15f);
    EXPECT_FALSE(bar->getButton("team")->isVisible());
}

// Signed in, past level 10 and without the player's record: the team row
// shows and its badge waits; the records are asked for by the team button's
// tap (or the tournament row's), not by the row showing, so the tournament's
// "Please sync" alert is what a first tap there meets.
TEST_F(HubBarTest, TheTeamRowShowsWithoutAskingForTheRecords) {
    reachLevel(11);
    isSignIn = true;
    UserID = "me";
    UI_TopPanel* bar = addHubBar();
    runFor(1.0f);
    EXPECT_TRUE(bar->getButton("team")->isVisible());
    EXPECT_TRUE(bar->isScheduled("CheckTeamIcon")) << "the badge waits for the record";
    // The host counts calls by name, so zero shows that no request went out, and the flag below
    // that no rebuild of the maps began.
    EXPECT_EQ(host->count("LBSetBothListner"), 0);
    EXPECT_FALSE(isUserMAPUpdating);
}

}  // namespace
