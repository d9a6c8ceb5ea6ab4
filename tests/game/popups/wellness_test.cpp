/*
 * Plays HappinessGoal through taps and simulated time to check payment, cancelling and the limits
 * set during a tour. The fixture stores a value for each of three slots before a popup opens, and
 * the expected "30" and "10" depend on those values. Each test then steps time past one stage of
 * the countdown and reads the popup and the stored results.
 */
#include "core/currency.h"
#include "core/daily_tasks.h"
#include "core/reward_keys.h"
#include "core/store.h"
#include "popups/happiness_goal.h"
#include "popups_fixture.h"

namespace popupstest {
namespace {

class WellnessTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        // Slot 0 breathes for 30 s; slots 1 and 2 take 10 s.
        for (int slot = 0; slot < 3; ++slot) store::setInt(keys::wellnessSlot(slot), slot);
    }
    HappinessGoal* openWellness() {
        HappinessGoal* popup = open<HappinessGoal>();
        settle(1.0f);
        return popup;
    }
};

TEST_F(WellnessTest, ATaskPaysItsCoinsOneSecondAfterTheCountdownEnds) {
    HappinessGoal* popup = openWellness();
    const int coins = getCoin();
    ASSERT_TRUE(tap(popup->getReadyButton(0)));
    EXPECT_TRUE(popup->isTimerShown());
    EXPECT_EQ(popup->getSecondsLabel()->getString(), "30");
    // The countdown ends at 30 s and the task pays at 31 s, so 30.5 s falls between the two: the
    // label reads 0 but nothing is done yet.
    runFor(30.5f);
    EXPECT_EQ(popup->getSecondsLabel()->getString(), "0");
    EXPECT_FALSE(isWellnessDone(0));
    runFor(1.0f);
    EXPECT_TRUE(isWellnessDone(0));
    EXPECT_FALSE(popup->isTimerShown());
    EXPECT_EQ(getDailyChallangeValue(1), kWellnessReward) << "counts toward Earn 3000 coins";
    runFor(1.0f);
    EXPECT_EQ(getCoin(), coins + kWellnessReward);
    EXPECT_EQ(popup->getReadyButton(0)->getOpacity(), HappinessGoal::kDone);
    tap(popup->getReadyButton(0));
    EXPECT_FALSE(popup->isTimerShown()) << "a done task ignores taps";
}

TEST_F(WellnessTest, CancellingPaysNothingAndTheNextTryStartsAfresh) {
    HappinessGoal* popup = openWellness();
    ASSERT_TRUE(tap(popup->getReadyButton(1)));
    runFor(4.0f);
    tap(popup->getCloseButton());
    EXPECT_TRUE(popup->isTimerShown()) << "the main close waits while the timer shows";
    ASSERT_TRUE(tap(popup->getTimerClose()));
    runFor(0.5f);
    EXPECT_FALSE(popup->isTimerShown());
    // By now 14.5 s have passed since the start, more than the 10 s countdown plus the 1 s delay,
    // so a countdown still running would have paid.
    runFor(10.0f);
    EXPECT_FALSE(isWellnessDone(1));
    EXPECT_EQ(getDailyChallangeValue(1), 0);
    ASSERT_TRUE(tap(popup->getReadyButton(1)));
    EXPECT_EQ(popup->getSecondsLabel()->getString(), "10");
}

TEST_F(WellnessTest, DuringTheHubsTourOnlyTheHintedButtonReacts) {
    isHintAvailable = true;
    HintIdentity = HappinessGoal::kFirstReadyIdentity;
    HappinessGoal* popup = openWellness();
    tap(popup->getReadyButton(1));
    EXPECT_FALSE(popup->isTimerShown());
    ASSERT_TRUE(tap(popup->getReadyButton(0)));
    EXPECT_TRUE(popup->isTimerShown());
}

}  // namespace
}  // namespace popupstest
