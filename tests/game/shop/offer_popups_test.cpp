/*
 * Exercises the shop's offer popups: the daily pack, the lollipop factory with its storage, and
 * the offer that starts a video by itself. Tests put balances and counters in the store, open a
 * popup, tap its buttons and let frames run, since several results arrive some time after the tap.
 * The sandbox stands in for purchases and videos and gives whichever outcome the test has chosen.
 * Results are read back from balances, boosters, timers and the popups still open.
 */
#include "shop/offer_popups.h"

#include "core/aleart_msg_common.h"
#include "core/hub_keys.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "game/shop/shop_fixture.h"
#include "shop/shop_keys.h"
#include "shop/shop_popups.h"

namespace shoptest {
namespace {

using popupstest::at;

TEST_F(ShopTest, OfferShowsThePackOfTheDayAndCreditsTheFlagThatWasSet) {
    store::setInt(keys::kOfferPopupCounter, 2);
    // Starting from 1 heart makes the refill to 5 visible.
    store::setInt(keys::kHearts, 1);
    OfferPopup* offer = open<OfferPopup>();
    settle();
    EXPECT_EQ(offer->packNumber(), 2);
    // A first-pack purchase left from yesterday gives the first pack's goods.
    store::setBool(flag("specialoffer1"), true);
    // The flag was set while the popup was already open, so the credit comes as time runs, with no
    // tap. It follows the flag's pack, although the popup shows pack 2.
    runFor(0.5f);
    EXPECT_EQ(getDiamond(), 150);
    EXPECT_EQ(getBoosterCount(kBoosterInstantCooking), 7);
    EXPECT_EQ(getHearts(), 5);
    EXPECT_TRUE(getTimerStatus(kSlotUnlimitedHearts));
    runFor(2.5f);
    sandbox->setPurchaseOutcome("confirm");
    ASSERT_TRUE(tap(offer->buyButton()));
    for (int i = 0; i < 30; ++i) frames(1);
    EXPECT_EQ(getDiamond(), 550);  // the second pack's 400
    EXPECT_EQ(getBoosterCount(kBoosterExtraCustomer), 5);
}

TEST_F(ShopTest, OfferCountsDownToLocalMidnight) {
    // From 10:59:30 to 24:00:00 is 13 hours and 30 seconds.
    EXPECT_EQ(OfferPopup::secondsToMidnight(at(2026, 3, 5, 10, 59, 30)), 13 * 3600 + 30);
    EXPECT_EQ(OfferPopup::secondsToMidnight(at(2026, 12, 31, 23, 59, 59)), 1);
}

class LollipopTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        store::setInt(keys::kCandyStorage, 2);  // room for 10
    }
};

TEST_F(LollipopTest, CollectIsOneStepAndStartsTheNextBatch) {
    LollipopPopup* popup = open<LollipopPopup>();
    settle();
    ASSERT_TRUE(popup->collectButton()->isVisible());
    ASSERT_TRUE(tap(popup->collectButton()));
    // One batch is 5 lollipops, credited without running the clock further.
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 5);
    EXPECT_FALSE(popup->collectButton()->isVisible());
    runFor(0.6f);
    tap(popup->collectButton());  // hidden: a second tap collects nothing
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 5);
    EXPECT_TRUE(getTimerStatus(kSlotLollipopFactory));
    // Two watched videos cut the four hours to none.
    sandbox->setVideoOutcome("watched");
    // Each video takes 7200 s off the wait, so two cover the 14400 s of the four hours and the
    // collect button returns.
    for (int v = 0; v < 2; ++v) {
        ASSERT_TRUE(tap(popup->speedUpButton()));
        for (int i = 0; i < 80; ++i) frames(1);
    }
    EXPECT_TRUE(popup->collectButton()->isVisible());
}

TEST_F(LollipopTest, ABatchThatDoesNotFitFillsTheStorageOnce) {
    // With 8 held and room for 10, a batch of 5 would make 13, so the popup asks for confirmation
    // first.
    addBooster(kBoosterLollipop, 8);
    LollipopPopup* popup = open<LollipopPopup>();
    settle();
    ASSERT_TRUE(tap(popup->collectButton()));
    runFor(1);
    auto* confirm = dynamic_cast<LollipopNowStore*>(find("class=LollipopNowStore"));
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(tap(confirm->collectButton()));
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 8) << "the batch comes 0.3 s after the tap";
    runFor(0.35f);
    // The storage stops at 10: two of the five lollipops are added, the other three are lost, and
    // the next batch starts all the same.
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 10);
    EXPECT_TRUE(getTimerStatus(kSlotLollipopFactory));
}

TEST_F(LollipopTest, AFullStorageTurnsToTheStoragePageOnlyAtTheAlertsOk) {
    // Fills the storage completely, so no part of a batch fits and an alert opens in place of the
    // confirmation.
    addBooster(kBoosterLollipop, 10);
    LollipopPopup* popup = open<LollipopPopup>();
    settle();
    ASSERT_TRUE(tap(popup->collectButton()));
    runFor(0.6f);
    auto* alert = dynamic_cast<AleartMsgCommon*>(find("class=AleartMsgCommon"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(popup->tabButton(0)->getName(), "ON") << "the factory stays until OK";
    settle();
    ASSERT_TRUE(tap(alert->okButton));
    runFor(1.5f);
    EXPECT_EQ(popup->tabButton(1)->getName(), "ON");
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 10);
}

// The chosen tab writes its name 10 above the middle, the other 20 above.
TEST_F(LollipopTest, TheChosenTabsNameStandsBelowTheOthers) {
    LollipopPopup* popup = open<LollipopPopup>();
    settle();
    for (int chosen : {0, 1}) {
        // Tab 0 is already chosen when the popup opens, so only the second pass needs a tap.
        if (chosen == 1) {
            ASSERT_TRUE(tap(popup->tabButton(1)));
        }
        for (int tab : {0, 1}) {
            SCOPED_TRACE("tab " + std::to_string(tab) + ", chosen " + std::to_string(chosen));
            engine::Label* name = buttonCaption(popup->tabButton(tab));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(popup->tabButton(tab)->getName(), tab == chosen ? "ON" : "OFF");
            // The middle is at 33, which gives 43 for the chosen tab and 53 for the other.
            EXPECT_EQ(name->getPosition(), engine::Vec2(120, tab == chosen ? 43 : 53));
        }
    }
}

TEST_F(LollipopTest, StorageUpgradeCostsLevelTimesFiftyDiamonds) {
    // The storage is at level 2, so the first upgrade costs 2 * 50 = 100 and leaves 20 of the 120.
    // The next one costs 3 * 50 = 150, so the second tap changes neither the diamonds nor the
    // storage.
    INCDiamond(120, false);
    LollipopPopup* popup = open<LollipopPopup>();
    settle();
    ASSERT_TRUE(tap(popup->tabButton(1)));
    ASSERT_TRUE(tap(popup->upgradeButton()));
    EXPECT_EQ(getDiamond(), 20);
    EXPECT_EQ(getCandyStorage(), 15);
    runFor(0.5f);
    ASSERT_TRUE(tap(popup->upgradeButton()));  // 150 needed
    EXPECT_EQ(getDiamond(), 20);
    EXPECT_EQ(getCandyStorage(), 15);
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

TEST_F(ShopTest, AutoWatchAdStartsItsVideoAfterTheCountdownAndPaysOnce) {
    auto* popup = open<ShortOnAutoWatchAd>();
    popup->PopupEnter(true);
    sandbox->setVideoOutcome("watched");
    // These 300 frames stop while the countdown still shows 1, before anything is paid. The 240
    // that follow cover the rest of the countdown, the video and the popup's closing.
    for (int i = 0; i < 60 * 5; ++i) frames(1);
    EXPECT_EQ(popup->countdownValue(), 1);
    EXPECT_EQ(getDiamond(), 0);
    for (int i = 0; i < 60 * 4; ++i) frames(1);
    EXPECT_EQ(getDiamond(), 3);
    EXPECT_TRUE(store::getBool(keys::kAutoVideoDiamondOnce));
    EXPECT_EQ(find("class=ShortOnAutoWatchAd"), nullptr);
}

TEST_F(ShopTest, DecliningTheAutoWatchAdCancelsItsVideo) {
    auto* popup = open<ShortOnAutoWatchAd>();
    popup->PopupEnter(false);
    runFor(5.5f);
    ASSERT_TRUE(tap(popup->noThanks()));
    // The outcome is set after the decline, so a video already asked for would end as watched
    // during the next 180 frames; the coins must still stay at 0.
    sandbox->setVideoOutcome("watched");
    for (int i = 0; i < 60 * 3; ++i) frames(1);
    EXPECT_EQ(getCoin(), 0);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey(keys::kTempItem), "");
}

}  // namespace
}  // namespace shoptest
