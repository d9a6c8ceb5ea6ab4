/*
 * Runs the reward popups on the test hub's scene and compares the player's stock, the settings
 * store and the buttons on screen before and after. A test opens a popup, runs frames until its
 * entry is over, then taps a button or raises a stored video flag and runs frames again. A watched
 * video reaches a popup through that flag, set either by the test itself or by the host's report
 * that follows a tapped video button. Popups take the flag in a frame of their own and credit the
 * reward there, so a starting count has to be read before that frame. Tapping Collect twice, or
 * repeating the report, then shows that a reward is paid once.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bridge/android_jni.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/hub_keys.h"
#include "core/multi_language.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/reward_keys.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "popups/daily_challange.h"
#include "popups/diamond_reward_popup.h"
#include "popups/gift_popup.h"
#include "popups/mystery_box.h"
#include "popups/spin_wheel.h"
#include "popups_fixture.h"

namespace popupstest {
namespace {

// Adds to the popup fixture the host's side of a video, one count for each kind of reward, and a
// short way to a given level.
class RewardPopupsTest : public PopupsTest {
protected:
    // The host reports the video asked for last as watched.
    void reportWatchedVideo() {
        // The report by itself changes no popup. The frame after it lets an open popup find its
        // flag, and with no popup open the flag stays stored for the next one.
        AndroidJNI_getReward();
        step();
    }
    // What a spin wheel segment's reward is worth in the player's stock.
    static int stockOf(int reward) {
        // Reward id 2627 is read from the diamonds and any other id from the boosters, so a test
        // can follow a drawn segment without knowing which kind it got.
        return reward == 2627 ? getDiamond() : getBoosterCount(reward);
    }
    // Global reach level 12 and more: truck 1's ten levels and truck 2 open.
    static void reachGlobalLevel(int level) {
        // Level 12 gives truck 1 its full ten levels and truck 2 a reach of 2, while level 5 stays
        // in truck 1 and leaves truck 2 as it was.
        setReachLevel(1, std::min(level, 10));
        if (level > 10) {
            setTruckStatus(2, 1);
            setReachLevel(2, level - 10);
        }
    }
};

// --- Spin wheel -------------------------------------------------------------------

TEST_F(RewardPopupsTest, TheSegmentUnderThePointerFollowsTheWheelsAngle) {
    struct Case {
        float rotation;
        int segment;
    };
    // Ten segments take 36 degrees each and are counted backwards as the angle grows. 3600 + 108
    // drops its ten whole turns, and the three steps left give 10 - 3 = 7. Angles between two
    // steps do not go to the nearest one: 359.9 is expected at 9, not at 0.
    for (const Case& c : {Case{0, 0}, Case{36, 9}, Case{72, 8}, Case{180, 5}, Case{324, 1},
                          Case{360, 0}, Case{3600 + 36 * 3, 7}, Case{45, 9}, Case{359.9f, 9}})
        EXPECT_EQ(SpinWheel::segmentForRotation(c.rotation), c.segment) << c.rotation;
    // A spin that drew index d rests at 36 d degrees (mod 360): segment (10 - d) mod 10.
    for (int d = 0; d < SpinWheel::kSegments; ++d)
        EXPECT_EQ(SpinWheel::segmentForRotation(11 * 360.0f + 36.0f * d), (10 - d) % 10) << d;
}

// The wheel's parts at their depths in the popup: only the cap and the
// pointer are raised, the lights drawn over the wheel as the last built.
TEST_F(RewardPopupsTest, TheWheelsPartsStandAtTheirDepths) {
    open<SpinWheel>();
    struct Case {
        const char* picture;
        int z;
    };
    for (const Case& c :
         {Case{"QorSpin_BackPart.png", 0}, Case{"QorSpin_Wheel.png", 0}, Case{"QorSpin_Top.png", 1},
          Case{"QorSpin_Arrow.png", 5}, Case{"QorNewSpin2_Light1.png", 0}}) {
        // Names the picture in a failure, since the checks below compare a bare pointer and a
        // number.
        SCOPED_TRACE(c.picture);
        std::vector<engine::Node*> found =
            findAll(std::string("class=SpinWheel/frame=") + c.picture);
        // The popup's frame is a second, clear back part (its anchor).
        engine::Node* part = found.empty() ? nullptr : found.back();
        // A missing part ends the whole test here, before its depth would be read through a null
        // pointer.
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getLocalZOrder(), c.z);
    }
}

// Pins chosen entries of the table. One reward may stand on two segments with different counts, as
// 2627 does with 5 and 3, so the spin tests take both the reward and the count from the drawn
// segment.
TEST_F(RewardPopupsTest, TheWheelHoldsItsTenRewards) {
    const auto& s = SpinWheel::segments();
    EXPECT_EQ(s[0].reward, 2627);
    EXPECT_EQ(s[0].count, 5);
    EXPECT_EQ(s[4].reward, 2627);
    EXPECT_EQ(s[4].count, 3);
    EXPECT_EQ(s[5].reward, s[8].reward);
    EXPECT_EQ(s[6].reward, 5001);
    EXPECT_EQ(s[9].count, 2);
}

// The prizes stand on the rim inside the wheel's face, whatever their
// pictures' size, and no two of them overlap.
TEST_F(RewardPopupsTest, ThePrizesStandInsideTheWheelClearOfEachOther) {
    SpinWheel* wheel = open<SpinWheel>();
    settle();
    engine::Node* face = wheel->getWheel();
    const engine::Size size = face->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    std::vector<engine::Rect> prizes;
    for (engine::Node* child : face->getChildren()) {
        // Children of the face that are not pictures are no prizes and would spoil the count
        // below.
        if (!dynamic_cast<MSSprite*>(child)) continue;
        const engine::Size p = child->getContentSize();
        // The limits start far outside any real position, so the first corner replaces all four.
        float lowX = 1e9f, lowY = 1e9f, highX = -1e9f, highY = -1e9f;
        for (const engine::Vec2 corner :
             {engine::Vec2{0, 0}, engine::Vec2{p.width, 0}, engine::Vec2{0, p.height},
              engine::Vec2{p.width, p.height}}) {
            // Going through world space and back into the face brings in the prize's own turn and
            // scale, which its content size leaves out.
            const engine::Vec2 at = face->convertToNodeSpace(child->convertToWorldSpace(corner));
            // The distance is taken for each corner, not for the middle, so a large picture cannot
            // stick out over the rim. Half a unit is allowed for rounding.
            EXPECT_LE((at - centre).length(), size.width / 2 + 0.5f)
                << child->getDisplayFrameName();
            lowX = std::min(lowX, at.x), lowY = std::min(lowY, at.y);
            highX = std::max(highX, at.x), highY = std::max(highY, at.y);
        }
        // This box is upright in the face's coordinates, so for a turned picture it is larger than
        // the picture itself.
        prizes.push_back({lowX, lowY, highX - lowX, highY - lowY});
    }
    // Without this count an empty wheel would pass, as neither loop would have anything to check.
    ASSERT_EQ(prizes.size(), std::size_t(SpinWheel::kSegments));
    // Neighbours' boxes may touch at their corners; their middles stay apart.
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const engine::Rect& a = prizes[i];
        // The remainder closes the ring, so prize 9 is compared with prize 0. The pairs are
        // neighbours because the children follow the rim in order.
        const engine::Rect& b = prizes[(i + 1) % prizes.size()];
        const engine::Vec2 between{a.getMidX() - b.getMidX(), a.getMidY() - b.getMidY()};
        // For a first box of 60 by 40 the middles must be more than 40 apart.
        EXPECT_GT(between.length(), std::min(a.size.width, a.size.height)) << i;
    }
}

// The free spin is paid at Collect, unlike the video spin, which is paid as it starts. The stock
// is therefore counted after the wheel has stopped and still has to grow by the segment's count.
TEST_F(RewardPopupsTest, TheFreeSpinIsSpentWhenItsRewardIsCollectedAndPaysOnce) {
    // Stored before the wheel is created, so that it opens with the free spin on offer.
    store::setBool(keys::kIsSpinAvailable, true);
    SpinWheel* wheel = open<SpinWheel>();
    settle(0.8f);
    EXPECT_EQ(wheel->getSpinKind(), SpinWheel::kFreeSpin);
    ASSERT_TRUE(tap(wheel->getSpinButton()));
    runFor(10.0f);
    ASSERT_TRUE(wheel->isCollectShown());
    EXPECT_TRUE(store::getBool(keys::kIsSpinAvailable)) << "the result alone spends nothing";
    // A copy of the segment, taken while the result is showing, fixes what has to be paid whatever
    // the wheel does afterwards.
    const SpinWheel::Segment won = SpinWheel::segments()[wheel->getDrawnIndex()];
    const int before = stockOf(won.reward);
    ASSERT_TRUE(tap(wheel->getCollectButton()));
    // The result of this second tap is left open, because the button may refuse it. What counts is
    // that the stock below has grown once.
    tap(wheel->getCollectButton());
    runFor(2.0f);
    EXPECT_EQ(stockOf(won.reward), before + won.count);
    EXPECT_FALSE(store::getBool(keys::kIsSpinAvailable));
    EXPECT_FALSE(wheel->isCollectShown());
    // With the free spin spent, the same open popup has to change over to the video button without
    // being opened again.
    EXPECT_EQ(wheel->getSpinKind(), SpinWheel::kVideoSpin);
    EXPECT_TRUE(wheel->getVideoButton()->isVisible());
}

// Follows one popup through a video spin, the five-minute wait and a second video spin that starts
// from the angle where the first one stopped.
TEST_F(RewardPopupsTest, AVideoSpinStartsTheWaitAndTheWaitEndsAfter300Seconds) {
    store::setBool(keys::kIsSpinAvailable, false);
    SpinWheel* wheel = open<SpinWheel>();
    settle(0.8f);
    EXPECT_TRUE(wheel->getVideoButton()->isVisible());
    // Setting the flag by hand takes the place of the host's report, so no video has to be asked
    // for first.
    store::setBool(keys::kSpinVideo, true);
    step();
    // The video's reward is credited in the frame that takes its flag, so a
    // game ended during the spin keeps it; Collect only shows it.
    const SpinWheel::Segment won = SpinWheel::segments()[wheel->getDrawnIndex()];
    const int credited = stockOf(won.reward);
    // The comparison with the bare count works because the stock of every reward is empty when the
    // test starts.
    EXPECT_EQ(credited, won.count);
    // No change is waiting to be written, so the credited reward is already in the settings file
    // while the wheel still turns.
    EXPECT_EQ(engine::SettingsStore::getInstance()->pendingChanges(), 0u);
    runFor(10.5f);
    ASSERT_TRUE(wheel->isCollectShown());
    EXPECT_FALSE(store::getBool(keys::kSpinVideo));
    // Ties the payment to the picture: the index that was paid when the spin began must be the
    // segment under the pointer when it ends.
    EXPECT_EQ(wheel->getDrawnIndex(),
              SpinWheel::segmentForRotation(wheel->getWheel()->getRotation()));
    for (engine::Label* count : wheel->getCountLabels())
        EXPECT_EQ(count->getString(), "X" + std::to_string(won.count));
    // Kept for two checks: Collect must not turn the wheel, and the next spin must start from
    // here.
    const float rested = wheel->getWheel()->getRotation();
    tap(wheel->getCollectButton());
    runFor(2.0f);
    EXPECT_EQ(wheel->getWheel()->getRotation(), rested) << "the wheel stays where it stopped";
    EXPECT_EQ(stockOf(won.reward), credited);
    EXPECT_TRUE(getTimerStatus(kSlotSpinWheelVideo));
    EXPECT_TRUE(wheel->getTimerButton()->isVisible());
    step();
    // Searches for the time inside the label, so any words around it do not matter. The 300
    // seconds of the wait read as 05:00.
    EXPECT_NE(wheel->getTimerLabel()->getString().find("05:00"), std::string::npos);
    // This moves the clock without running frames. The step after it is what lets the popup see
    // that the wait is over.
    clock().advance(300);
    step();
    EXPECT_FALSE(getTimerStatus(kSlotSpinWheelVideo));
    EXPECT_TRUE(wheel->getVideoButton()->isVisible());

    // The next spin swings back from that angle, and again stops on its segment.
    store::setBool(keys::kSpinVideo, true);
    step();
    runFor(0.5f);
    const float swung = wheel->getWheel()->getRotation();
    // Half a second in, the wheel is still swinging backwards. From a rest at 4068 a jump to 0
    // would pass this check but fail the next, which asks for more than 3888.
    EXPECT_LT(swung, rested);
    EXPECT_GT(swung, rested - 180) << "no snap to upright first";
    runFor(10.0f);
    ASSERT_TRUE(wheel->isCollectShown());
    EXPECT_EQ(wheel->getDrawnIndex(),
              SpinWheel::segmentForRotation(wheel->getWheel()->getRotation()));
}

// The report comes when no wheel is on the screen. The flag has to outlive the closed popup, pay
// for one spin of the next wheel and then be gone.
TEST_F(RewardPopupsTest, ASpinVideoThatEndsAfterItsWheelClosedSpinsTheNextWheelOnce) {
    store::setBool(keys::kIsSpinAvailable, false);
    SpinWheel* wheel = open<SpinWheel>();
    settle(0.8f);
    // This tap makes the request that the later report answers. A report without one raises no
    // flag, as the end of the test shows.
    ASSERT_TRUE(tap(wheel->getVideoButton()));
    ASSERT_TRUE(tap(wheel->getCloseButton()));
    runFor(1.0f);
    ASSERT_EQ(find("class=SpinWheel"), nullptr);
    reportWatchedVideo();
    EXPECT_TRUE(store::getBool(keys::kSpinVideo)) << "kept for the next wheel";

    // The video spin is credited as the wheel takes the video: count from here.
    std::map<int, int> stock;
    // The next draw is not known yet, so the stock of every possible reward is noted. Segments
    // that share a reward write the same number under the same key.
    for (const SpinWheel::Segment& s : SpinWheel::segments()) stock[s.reward] = stockOf(s.reward);
    SpinWheel* next = open<SpinWheel>();
    step();
    EXPECT_FALSE(store::getBool(keys::kSpinVideo));
    runFor(10.5f);
    ASSERT_TRUE(next->isCollectShown()) << "the next wheel spun for the video";
    const SpinWheel::Segment won = SpinWheel::segments()[next->getDrawnIndex()];
    const int before = stock[won.reward];
    ASSERT_TRUE(tap(next->getCollectButton()));
    runFor(2.0f);
    // Covers the credit at the start of the spin and the Collect tap together: the sum of both is
    // one prize.
    EXPECT_EQ(stockOf(won.reward), before + won.count);
    reportWatchedVideo();  // a repeated report is no request of the game's
    EXPECT_FALSE(store::getBool(keys::kSpinVideo));
    // Longer than the 10.5 seconds allowed for a whole spin above, so a second spin would have
    // reached its Collect button by now.
    runFor(12.0f);
    EXPECT_FALSE(next->isCollectShown()) << "paid once";
}

// --- Mystery box ----------------------------------------------------------------

TEST_F(RewardPopupsTest, TheMysteryBoxDrawsOneOfFourPairs) {
    struct Case {
        int r, diamonds, coins;
    };
    // The draw runs past the four pairs: 3 and 4 both give 10 diamonds with 200 coins.
    for (const Case& c :
         {Case{0, 5, 250}, Case{1, 10, 150}, Case{2, 5, 150}, Case{3, 10, 200}, Case{4, 10, 200}}) {
        const MysteryBox::Contents got = MysteryBox::contentsFor(c.r);
        EXPECT_EQ(got.diamonds, c.diamonds) << c.r;
        EXPECT_EQ(got.coins, c.coins) << c.r;
    }
}

// One row for each kind of player, with the factor that applies to the box's diamonds but not to
// its coins.
struct MemberCase {
    bool member;
    int diamondFactor;
};
class MysteryBoxMembers : public RewardPopupsTest,
                          public ::testing::WithParamInterface<MemberCase> {};

TEST_P(MysteryBoxMembers, MembersGetDoubleDiamondsAndNeverDoubleCoins) {
    // Set before the box is created. The fixture's TearDown clears it again, so it does not reach
    // other tests.
    IsSubscriptionActive = GetParam().member;
    MysteryBox* box = open<MysteryBox>();
    settle(1.0f);
    // The contents are already fixed while the box is closed, so the expected amounts can be
    // worked out before the video.
    const MysteryBox::Contents contents = box->getContents();
    const int coins = getCoin();
    const int diamonds = getDiamond();
    store::setBool(keys::kMysteryBoxVideo, true);
    runFor(0.6f);
    ASSERT_TRUE(box->isOpened());
    // Credited in the frame that took the video's reward, before Collect.
    EXPECT_EQ(engine::SettingsStore::getInstance()->pendingChanges(), 0u);
    // Run once after the opening and again after Collect. With 10 diamonds and 150 coins in the
    // box, a member gains 20 and 150 at both moments, anyone else 10 and 150.
    auto credited = [&] {
        EXPECT_EQ(getCoin(), coins + contents.coins);
        EXPECT_EQ(getDiamond(), diamonds + contents.diamonds * GetParam().diamondFactor);
    };
    credited();
    runFor(1.5f);
    EXPECT_FALSE(engine::logContains("You got extra")) << "the member's message waits for Collect";
    ASSERT_TRUE(tap(box->getCollectButton()));
    runFor(1.0f);
    credited();  // Collect only shows it
    char message[128];
    // The message names the undoubled number, which is the member's extra share: 10 when 20 were
    // paid.
    std::snprintf(message, sizeof message, "You got extra %d Diamonds", contents.diamonds);
    // Works in both directions, as a player without membership must not get the message at all.
    EXPECT_EQ(engine::logContains(message), GetParam().member);
}
INSTANTIATE_TEST_SUITE_P(Membership, MysteryBoxMembers,
                         ::testing::Values(MemberCase{false, 1}, MemberCase{true, 2}));

// First the claim without a report, which must leave box and coins alone, then the flag, which
// opens the same box.
TEST_F(RewardPopupsTest, ABoxClosedWithoutTheVideoPaysNothingAndPaysOnceWithIt) {
    MysteryBox* box = open<MysteryBox>();
    settle(1.0f);
    const int coins = getCoin();
    tap(box->getClaimButton());
    runFor(1.1f);
    EXPECT_FALSE(box->isOpened()) << "no video, no box";
    EXPECT_EQ(getCoin(), coins);
    store::setBool(keys::kMysteryBoxVideo, true);
    runFor(0.6f);
    ASSERT_TRUE(box->isOpened());
    tap(box->getCollectButton());  // not popped up yet
    runFor(2.0f);
    // By now the button takes the tap. The early tap, this one and the next must together leave
    // the coins one box higher.
    ASSERT_TRUE(tap(box->getCollectButton()));
    tap(box->getCollectButton());
    runFor(1.0f);
    EXPECT_EQ(getCoin(), coins + box->getContents().coins);
}

// A kill right after the frame that received the video's report finds the
// gift with the report: the flag is never on disk without its coins.
TEST_F(RewardPopupsTest, TheBoxVideoAndItsGiftReachTheFileInOneFrame) {
    MysteryBox* box = open<MysteryBox>();
    settle(1.0f);
    const int coins = getCoin();
    const int diamonds = getDiamond();
    ASSERT_TRUE(tap(box->getClaimButton()));
    runFor(0.3f);
    reportWatchedVideo();
    ASSERT_TRUE(box->isOpened());
    // A second store opened on the same path reads what was written to the file, where the running
    // store would answer from memory.
    engine::SettingsStore onDisk(engine::SettingsStore::getInstance()->path());
    // Flag and gift are checked together: a flag still on disk beside the coins would pay the box
    // again after a restart.
    EXPECT_FALSE(onDisk.getBoolForKey(keys::kMysteryBoxVideo));
    EXPECT_EQ(onDisk.getIntegerForKey(keys::kCoin), coins + box->getContents().coins);
    EXPECT_EQ(onDisk.getIntegerForKey(keys::kDiamond), diamonds + box->getContents().diamonds);
}

// The counterpart of the late wheel video: a report with no box on the screen opens the next box,
// and the box after that stays shut.
TEST_F(RewardPopupsTest, ABoxVideoThatEndsAfterTheBoxClosedOpensTheNextBoxOnce) {
    MysteryBox* box = open<MysteryBox>();
    settle(1.0f);
    ASSERT_TRUE(tap(box->getClaimButton()));
    runFor(1.5f);
    ASSERT_TRUE(tap(box->getCloseButton()));
    runFor(1.5f);
    ASSERT_EQ(find("class=MysteryBox"), nullptr);
    reportWatchedVideo();
    EXPECT_TRUE(store::getBool(keys::kMysteryBoxVideo));

    const int before = getCoin();  // the box is credited as it opens
    MysteryBox* next = open<MysteryBox>();
    runFor(0.6f);
    ASSERT_TRUE(next->isOpened()) << "opened by the earlier video";
    runFor(1.5f);
    const int coins = before + next->getContents().coins;
    ASSERT_TRUE(tap(next->getCollectButton()));
    runFor(4.0f);
    EXPECT_EQ(getCoin(), coins);
    // No report comes before this third box, so it could open only on a flag the second had left
    // behind.
    MysteryBox* third = open<MysteryBox>();
    runFor(1.0f);
    EXPECT_FALSE(third->isOpened()) << "the video paid once";
}

// --- Reward claim popup ----------------------------------------------------------

TEST_F(RewardPopupsTest, TheClaimPaysDoubleDiamondsToMembersButCoinsOnce) {
    IsSubscriptionActive = true;
    auto* diamonds = DiamondRewardPopup::create();
    add(diamonds);
    // The first argument picks the currency, true for diamonds and false for coins, and the second
    // is the amount before any doubling.
    diamonds->PopupEnter(true, 3);
    auto* coins = DiamondRewardPopup::create();
    add(coins);
    coins->PopupEnter(false, 100);
    settle(1.0f);
    const int d = getDiamond();
    const int c = getCoin();
    // Calling credit directly leaves the buttons and the video out, so the amounts alone are
    // tested.
    diamonds->credit();
    coins->credit();
    runFor(1.0f);
    // The membership doubles 3 diamonds to 6, while the 100 coins below stay 100.
    EXPECT_EQ(getDiamond(), d + 6);
    EXPECT_EQ(getCoin(), c + 100);
}

TEST_F(RewardPopupsTest, AWatchedVideoPaysAgainAndAClaimPaysOnce) {
    auto* popup = DiamondRewardPopup::create();
    add(popup);
    popup->PopupEnter(true, 2);
    settle(1.0f);
    ASSERT_TRUE(tap(popup->getVideoButton()));
    reportWatchedVideo();
    runFor(1.5f);
    // The video has paid its 2 diamonds and the claim is still open. The two taps below add one
    // more payment, which makes 4.
    EXPECT_EQ(getDiamond(), 2);
    tap(popup->getClaimButton());
    tap(popup->getClaimButton());
    runFor(3.0f);
    EXPECT_EQ(getDiamond(), 4);
}

TEST_F(RewardPopupsTest, AClaimVideoThatEndsAfterItsPopupClosedPaysTheNextPopupOnce) {
    auto* popup = DiamondRewardPopup::create();
    add(popup);
    popup->PopupEnter(true, 2);
    settle(1.0f);
    ASSERT_TRUE(tap(popup->getVideoButton()));
    popup->removeFromParent();  // the game left the screen while the video ran
    reportWatchedVideo();
    // With no popup left, the report pays nothing by itself and only leaves its flag behind.
    EXPECT_EQ(getDiamond(), 0);

    // The next claim popup pays in its own currency and amount at its first frame.
    auto* next = DiamondRewardPopup::create();
    add(next);
    // Asks for coins although the video was requested by a diamond popup, to show that the flag
    // carries neither currency nor amount.
    next->PopupEnter(false, 100);
    runFor(1.5f);
    EXPECT_EQ(getCoin(), 100);
    EXPECT_FALSE(store::getBool(keys::kDiamondRewardVideo));
    runFor(2.0f);
    EXPECT_EQ(getCoin(), 100) << "paid once";
}

// --- Gift box --------------------------------------------------------------------

TEST_F(RewardPopupsTest, BeforeLevel12TheGiftIsAlwaysExtraCustomers) {
    reachGlobalLevel(11);
    // The draw is random, so one result would prove little. Forty in a row must give the same
    // booster.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(GiftPopup::drawBooster(), 5000);
    reachGlobalLevel(12);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(GiftPopup::drawBooster());
    // Equal sets mean that every listed booster came up and nothing else did. The 300 draws make a
    // missing one very unlikely.
    EXPECT_EQ(seen, (std::set<int>(GiftPopup::kBoosters.begin(), GiftPopup::kBoosters.end())));
}

TEST_F(RewardPopupsTest, ATruckGiftCreditsItsFourRewardsOnceAsItOpens) {
    // Below level 12 the drawn booster is known to be 5000, which lets the credit check name it.
    reachGlobalLevel(5);
    INCHearts(kMaxHearts, true);
    // Three hearts are taken from a full stock, so the full count expected later can come only
    // from the gift.
    DECHearts(3, true, true);
    auto* gift = GiftPopup::create();
    add(gift);
    gift->PopupEnter(GiftPopup::kNewTruckGift, false);
    // Credited in the opening's own frame, so a game ended on the popup keeps it.
    step();
    EXPECT_EQ(engine::SettingsStore::getInstance()->pendingChanges(), 0u);
    auto credited = [] {
        EXPECT_EQ(getBoosterCount(5000), GiftPopup::kBoosterCount);
        EXPECT_EQ(getDiamond(), GiftPopup::kDiamonds);
        EXPECT_EQ(getHearts(), kMaxHearts);
        EXPECT_TRUE(getTimerStatus(kSlotUnlimitedHearts));
    };
    credited();
    // The box bursts as it opens, the truck gift without its third burst.
    auto bursting = [&] {
        std::vector<bool> on;
        // A burst that does not exist counts as one that is not running, so the list keeps its
        // four places.
        for (engine::ParticleSystem* p : gift->getBursts()) on.push_back(p && p->isActive());
        return on;
    };
    EXPECT_EQ(bursting(), std::vector<bool>(4, false));
    runFor(2.4f);
    EXPECT_EQ(bursting(), (std::vector<bool>{true, true, false, true}));
    runFor(2.6f);
    ASSERT_TRUE(tap(gift->getCollectButton()));
    tap(gift->getCollectButton());
    runFor(2.0f);
    credited();  // Collect only shows it
}

// --- Daily task popup -------------------------------------------------------------

class DailyPopupTest : public RewardPopupsTest {
protected:
    void SetUp() override {
        RewardPopupsTest::SetUp();
        // Slots 0 to 2 get task types 0 to 2, so the tests know which task stands in each row and
        // can see when a refresh changes it.
        for (int slot = 0; slot < 3; ++slot) store::setInt(keys::dailyTaskSlot(slot), slot);
    }
};

TEST_F(DailyPopupTest, ClaimingTheThirdTaskPaysAndOpensTheGift) {
    // Two tasks are marked as claimed beforehand, so the one claim made below completes the set
    // and brings the gift.
    store::setBool(keys::dailyTaskClaimed(0), true);
    store::setBool(keys::dailyTaskClaimed(1), true);
    incDailyChallangeValue(0, 73);
    incDailyChallangeValue(1, 3000);
    incDailyChallangeValue(2, 3);
    DailyChallange* popup = open<DailyChallange>();
    settle();
    EXPECT_EQ(popup->getClaimedCount(), 2);
    const char* title = "class=DailyChallange/text=DAILY TASK";
    EXPECT_NE(find(title), nullptr);
    const int coins = getCoin();
    // Which booster the gift holds is left to the draw, so the sum over all of them is compared
    // instead.
    auto giftBoosters = [] {
        int n = 0;
        for (int booster : GiftPopup::kBoosters) n += getBoosterCount(booster);
        return n;
    };
    ASSERT_TRUE(tap(popup->getClaimButton(2)));
    // The final gift is credited in the claim's own tap, before its box shows.
    EXPECT_EQ(giftBoosters(), GiftPopup::kBoosterCount);
    EXPECT_EQ(find("class=GiftPopup"), nullptr);
    tap(popup->getClaimButton(2));
    runFor(1.5f);
    EXPECT_EQ(getCoin(), coins + kDailyTaskReward);
    EXPECT_TRUE(isDailyTaskClaimed(2));
    auto* gift = dynamic_cast<GiftPopup*>(find("class=GiftPopup"));
    ASSERT_NE(gift, nullptr);
    // The box that appears must name the booster that was credited in the tap, not one drawn anew
    // for display.
    EXPECT_EQ(getBoosterCount(gift->getBooster()), GiftPopup::kBoosterCount);
    EXPECT_EQ(find(title), nullptr) << "the gift's own title stands where this one does";
    runFor(4.0f);
    ASSERT_TRUE(tap(gift->getCollectButton()));
    runFor(2.0f);  // the box closes
    EXPECT_EQ(find("class=GiftPopup"), nullptr);
    EXPECT_NE(find(title), nullptr) << "the title shows again once the gift has gone";
    EXPECT_EQ(giftBoosters(), GiftPopup::kBoosterCount) << "Collect pays nothing more";
}

// The Refresh button writes its word and the refresh price without an edge,
// on the button's own colour.
TEST_F(DailyPopupTest, TheRefreshButtonWritesItsWordAndPriceUnedged) {
    INCDiamond(12, false);
    DailyChallange* popup = open<DailyChallange>();
    settle();
    for (int row = 0; row < 3; ++row) {
        std::vector<engine::Label*> words;
        // The function has to call itself for the children, and a lambda held in a plain auto
        // variable could not name itself.
        const std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
            if (auto* label = dynamic_cast<engine::Label*>(node)) words.push_back(label);
            for (engine::Node* child : node->getChildren()) collect(child);
        };
        collect(popup->getRefreshButton(row));
        std::vector<std::string> texts;
        for (engine::Label* word : words) {
            texts.push_back(word->getString());
            EXPECT_EQ(word->getOutlineWidth(), 0) << "row " << row << ": " << word->getString();
        }
        // Sorting makes the comparison independent of the order in which the labels were built.
        // Digits come before letters, so the price stands first.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts,
                  (std::vector<std::string>{std::to_string(kDailyTaskRefreshPrice), "Refresh"}))
            << "row " << row;
    }
}

// Claim, and Claimed once taken, is written without an edge, as Refresh is.
TEST_F(DailyPopupTest, TheClaimButtonWritesItsWordUnedged) {
    DailyChallange* popup = open<DailyChallange>();
    settle();
    for (int row = 0; row < 3; ++row) {
        engine::Label* word = buttonCaption(popup->getClaimButton(row));
        ASSERT_NE(word, nullptr) << "row " << row;
        EXPECT_EQ(word->getOutlineWidth(), 0) << "row " << row << ": " << word->getString();
    }
}

TEST_F(DailyPopupTest, TheDiamondRefreshIsOncePerDayThenVideosOnly) {
    INCDiamond(12, false);
    DailyChallange* popup = open<DailyChallange>();
    settle();
    EXPECT_FALSE(popup->showsVideoMark(0));
    ASSERT_TRUE(tap(popup->getRefreshButton(0)));
    // The refresh price of 5 brings 12 diamonds down to 7. The same 7 at the end shows that the
    // video refresh cost none.
    EXPECT_EQ(getDiamond(), 7);
    // SetUp put type 0 into this slot, so any other value means that a new task was drawn.
    EXPECT_NE(dailyTaskSlotType(0), 0);
    // One diamond refresh in row 0 moves all three rows over to videos.
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(popup->showsVideoMark(row));
    runFor(1.0f);
    const int before = dailyTaskSlotType(1);
    ASSERT_TRUE(tap(popup->getRefreshButton(1)));
    runFor(0.5f);
    EXPECT_EQ(dailyTaskSlotType(1), before) << "waits for the video";
    store::setBool(keys::kDailyRefreshVideo, true);
    step();
    EXPECT_NE(dailyTaskSlotType(1), before);
    EXPECT_EQ(getDiamond(), 7);
}

TEST_F(DailyPopupTest, ARefreshVideoThatEndsAfterThePopupClosedPaysTheNextRefreshOnce) {
    store::setBool(keys::kDailyRefreshByDiamond, true);  // videos only today
    DailyChallange* popup = open<DailyChallange>();
    settle();
    ASSERT_TRUE(popup->showsVideoMark(1));
    const int before = dailyTaskSlotType(1);
    ASSERT_TRUE(tap(popup->getRefreshButton(1)));
    runFor(0.7f);
    ASSERT_TRUE(tap(popup->getCloseButton()));
    runFor(2.0f);
    ASSERT_EQ(find("class=DailyChallange"), nullptr);
    reportWatchedVideo();
    // The report belonged to row 1, but with the popup closed no task may change. The refresh
    // stays owed as a stored flag.
    EXPECT_EQ(dailyTaskSlotType(1), before);
    EXPECT_TRUE(store::getBool(keys::kDailyRefreshVideo));

    DailyChallange* next = open<DailyChallange>();
    settle();
    const int third = dailyTaskSlotType(2);
    // Another row than the one that asked for the video, which shows that the flag is not tied to
    // a row.
    ASSERT_TRUE(tap(next->getRefreshButton(2)));
    runFor(0.1f);
    EXPECT_NE(dailyTaskSlotType(2), third) << "the earlier video pays this refresh";
    EXPECT_FALSE(store::getBool(keys::kDailyRefreshVideo));
    EXPECT_EQ(dailyTaskSlotType(1), before) << "once";
}

TEST_F(DailyPopupTest, TheCountdownRunsToLocalMidnight) {
    EXPECT_EQ(DailyChallange::countdownText(at(2026, 3, 10, 23, 59, 59)), "00:00:01");
    // Midnight itself counts as the start of the day, so the text shows the full 24 hours and not
    // zero.
    EXPECT_EQ(DailyChallange::countdownText(at(2026, 3, 10, 0, 0, 0)), "24:00:00");
    EXPECT_EQ(DailyChallange::countdownText(at(2026, 3, 10, 10, 0, 0)), "14:00:00");
}

}  // namespace
}  // namespace popupstest
