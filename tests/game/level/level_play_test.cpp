/*
 * Plays levels through the level controller: customers are seated, dishes or boosters are handed
 * over, time is run frame by frame, and the bubbles, counters and result popup are read back. Each
 * test describes its level in build, whose first two lists pair a goal with its target and a limit
 * with its amount. Most tests seat customers directly, so patience starts at a known moment. The
 * waits are chosen to land just before or just after a timed event, so changing one can move a
 * check to the wrong side of it.
 */
#include <gtest/gtest.h>

#include "core/boosters.h"
#include "core/currency.h"
#include "engine/actions_interval.h"
#include "game/level/level_fixture.h"
#include "level/results/second_chance.h"

namespace leveltest {
namespace {

using LevelPlay = LevelTest;

TEST_F(LevelPlay, ServesTheLeastPatientCustomerWhoOrderedTheDish) {
    build({{1, 0}, {100, 5}, {{kDonut, kCake}, {kDonut}, {kPie}}, 5, 97, 20});
    seatNow(0);
    // Two seconds of a 20 s patience cost slot 0 about 10 %, which makes it the least patient of
    // the two who want a donut.
    runFor(2);
    seatNow(1);
    seatNow(2);
    // Nobody ordered this recipe, so the serve is refused and the orders stay as they were for the
    // next dish.
    EXPECT_FALSE(panel->ServeCustomer(dish(kCake + 100), truck));
    EXPECT_TRUE(panel->ServeCustomer(dish(kDonut), truck));
    EXPECT_EQ(bubble(0)->getActivityList(), std::vector<int>{kCake});
    EXPECT_EQ(bubble(1)->getActivityList(), std::vector<int>{kDonut});
    // A partly served customer gets full patience again.
    EXPECT_FLOAT_EQ(bubble(0)->getCustPercentage(), 100);
}

TEST_F(LevelPlay, EqualPatienceGoesToTheLowerSlot) {
    build({{1, 0}, {100, 5}, {{kDonut}, {kDonut}}, 5, 97, 20});
    // Slot 3 is filled first but in the same frame as slot 1, so their bars stay equal and seating
    // order cannot pass for the slot rule.
    panel->callGenerateCustDirect(3);
    panel->callGenerateCustDirect(1);
    step(2);
    EXPECT_TRUE(panel->ServeCustomer(dish(kDonut), truck));
    EXPECT_TRUE(bubble(1)->isDone);
    EXPECT_FALSE(bubble(3)->isDone);
}

// Prices 5 each with tips of 1, 2 and 3 ingredients; the third quick dish is
// a combo of 3 worth 10, counted after 0.5 s; the coins after the 1.7 s flight.
TEST_F(LevelPlay, CoinsTipsAndComboCountAtTheirTimes) {
    build({{1, 0}, {100, 5}, {{kDonut, kCake, kPie}}, 5, 97, 20});
    seatNow(0);
    for (int r : {kDonut, kCake, kPie}) {
        ASSERT_TRUE(panel->ServeCustomer(dish(r), truck));
        // There is no wait after the last dish, so the times below count from the moment the pie
        // is served.
        if (r != kPie) runFor(0.5f);
    }
    runFor(0.55f);
    // Just after 0.5 s the combo is in, the flight is not.
    EXPECT_EQ(panel->getComboCount(), 3);
    EXPECT_EQ(panel->getEarnCombo(), 10);
    EXPECT_EQ(panel->getGoalProgress(), 10);
    // This reaches 1.65 s after the pie. The donut was served a full second earlier, yet its coins
    // are not in either: the whole order pays together, 1.7 s after its last dish.
    runFor(1.1f);
    EXPECT_EQ(panel->getGoalProgress(), 10);
    runFor(0.1f);
    // Combo 10, three prices of 5 and tips of 1 + 2 + 3 make 31.
    EXPECT_EQ(panel->getGoalProgress(), 10 + 15 + 6);
    EXPECT_EQ(panel->getEarnCoin(), 31);
    EXPECT_EQ(panel->getEarnTips(), 6);
}

TEST_F(LevelPlay, DoubleCoinsDoublesPriceTipsAndCombo) {
    GLV::getInstance()->enableBooster(kBoosterDoubleCoins);
    build({{1, 0}, {100, 5}, {{kDonut, kCake, kPie}}, 5, 97, 20});
    seatNow(0);
    for (int r : {kDonut, kCake, kPie}) ASSERT_TRUE(panel->ServeCustomer(dish(r), truck));
    runFor(2);
    EXPECT_EQ(panel->getEarnCombo(), 20);
    // Each part doubles on its own: combo 10 to 20, prices 15 to 30 and tips 6 to 12, so 62
    // instead of 31.
    EXPECT_EQ(panel->getEarnCoin(), 20 + 30 + 12);
}

TEST_F(LevelPlay, ComboBreaksAfterThreeSecondsAndRestartsAfterFive) {
    build({{1, 0}, {100, 9}, {{kDonut, kDonut, kDonut}, {kDonut, kDonut, kDonut}}, 5, 97, 60});
    seatNow(0);
    seatNow(2);
    // No frame passes between these serves, so the three-second window cannot break the run. The
    // two customers want six donuts in all: five fill the combo and the sixth starts a new one at
    // 1.
    for (int i = 0; i < 5; ++i) panel->ServeCustomer(dish(kDonut), truck);
    EXPECT_EQ(panel->getComboCount(), 5);
    panel->ServeCustomer(dish(kDonut), truck);
    EXPECT_EQ(panel->getComboCount(), 1);
    runFor(3.1f);
    EXPECT_EQ(panel->getComboCount(), 0);
    // The best combo outlives both the restart and the timeout.
    EXPECT_EQ(panel->getBestCombo(), 5);
}

TEST_F(LevelPlay, AngryCustomerPaysNoTips) {
    build({{1, 0}, {100, 5}, {{kPie}}, 5, 97, 20});
    seatNow(0);
    // 17.5 s of 20 s leave 12.5 % on the bar, low enough for the angry mood but not yet empty.
    runFor(17.5f);
    ASSERT_EQ(bubble(0)->getCustomerMood(), 3);
    ASSERT_TRUE(panel->ServeCustomer(dish(kPie), truck));
    runFor(2);
    EXPECT_EQ(panel->getEarnTips(), 0);
    // Only the price is paid; a pie has three ingredients and would otherwise add a tip of 3.
    EXPECT_EQ(panel->getEarnCoin(), 5);
}

// A whole customer level: three customers arrive, are served, the level
// completes once the last one is done and GLV holds the results.
TEST_F(LevelPlay, ACustomerLevelPlaysToTheCompleteScreen) {
    // Three dishes at 5 coins each reach the target of 15 without help from tips or combos.
    build({{1, 0}, {15, 3}, {{kDonut}, {kCake}, {kDonut}}, 5, 97, 30, 1, 2});
    panel->StartCustEntry();
    // The loop stops as soon as a result popup exists; the cap of 1800 frames, 30 s, keeps a level
    // that never ends from hanging the test.
    for (int frame = 0; frame < 60 * 30 && resultClass().empty(); ++frame) {
        step();
        for (int s = 0; s < 4; ++s)
            if (bubble(s)->isOccupied && bubble(s)->isOrderShown && !bubble(s)->isDone)
                panel->ServeCustomer(dish(bubble(s)->getActivityList()[0]), truck);
    }
    EXPECT_EQ(resultClass(), "CompleteScreen");
    EXPECT_TRUE(panel->isAllCustomersDone());
    EXPECT_EQ(panel->getSpawnedCount(), 3);
    const GLV& glv = *GLV::getInstance();
    EXPECT_EQ(glv.getEarnCoin(), panel->getEarnCoin());
    EXPECT_EQ(glv.getGoalArchieved(), panel->getGoalProgress());
    EXPECT_GE(glv.getGoalArchieved(), 15);
    // The fixture set the reason to -1, so the 1 was written during this level.
    EXPECT_EQ(glv.getFailReason(), 1);
}

// Below the goal when the time runs out: the offer with reason 0; a continue
// gives ten more seconds from where the clock stood, and the level ends again.
TEST_F(LevelPlay, TimeLevelEndsInTheOfferAndContinues) {
    build({{6, 7}, {50, 6}, {{kDonut}}, 5, 97, 100});
    seatNow(0);
    panel->ActivateTimer();
    runFor(6.1f);
    ASSERT_TRUE(panel->isTimeOver());
    runFor(1.9f);  // the departure's check after 1 s, the end 1 s later
    ASSERT_EQ(resultClass(), "SecondChance");
    EXPECT_EQ(GLV::getInstance()->getFailReason(), 0);
    const int elapsed = panel->getLimitCount();

    truck->getChildByTag<SecondChance*>(kTagResultPopup)->ContinueLevel();
    EXPECT_EQ(resultClass(), "");
    // The old limit of 6 s plus the ten extra seconds.
    EXPECT_EQ(panel->getLevelLimit(), 16);
    // The clock does not tick in the first second after a continue; its first new tick falls
    // between 1.05 s and 2.05 s.
    runFor(1.05f);
    EXPECT_EQ(panel->getLimitCount(), elapsed);
    runFor(1.0f);
    EXPECT_EQ(panel->getLimitCount(), elapsed + 1);
    // About 14 s have now passed since the continue, enough for the delayed start, the ten extra
    // seconds and the two seconds the ending takes.
    runFor(12);
    EXPECT_EQ(resultClass(), "SecondChance");
}

TEST_F(LevelPlay, PauseStopsEverythingUnderTheTruckButLaterPopups) {
    build({{6, 7}, {50, 60}, {{kDonut}}, 5, 97, 20});
    seatNow(0);
    panel->ActivateTimer();
    // Stops 0.05 s past a tick, so the 1.1 s after the resume hold exactly one more.
    runFor(2.05f);
    const float bar = bubble(0)->getCustPercentage();
    const int clock = panel->getLimitCount();
    panel->PauseAllActivity();
    // Added after the pause, so its action still runs and completes its 100 points while the bar
    // and clock stand still.
    engine::Node* popup = engine::Node::create();
    truck->addChild(popup, 1000, kTagPauseScreen);
    popup->runAction(engine::MoveBy::create(1, engine::Vec2(100, 0)));
    runFor(3);
    EXPECT_FLOAT_EQ(bubble(0)->getCustPercentage(), bar);
    EXPECT_EQ(panel->getLimitCount(), clock);
    EXPECT_FLOAT_EQ(popup->getPositionX(), 100);
    popup->removeFromParent();
    panel->ResumeAllActivity();
    runFor(1.1f);
    EXPECT_LT(bubble(0)->getCustPercentage(), bar);
    EXPECT_EQ(panel->getLimitCount(), clock + 1);
}

TEST_F(LevelPlay, BoostersServeAndRefillByPatience) {
    build({{1, 0}, {100, 9}, {{kDonut}, {kCake, kDonut}, {kPie}, {kDonut}}, 5, 97, 20});
    seatNow(0);
    runFor(2);
    seatNow(1);
    runFor(2);
    seatNow(2);
    // The bars now stand near 75 % for slot 0, 85 % for slot 1 and 95 % for slot 2, so the order
    // of patience is clear and all three are open to a lollipop.
    runFor(1);  // below the lollipop's 97 %
    INCCandyStorage(1);
    addBooster(kBoosterMagicDish, 1);
    addBooster(kBoosterLollipop, 2);
    addBooster(kBoosterServeAll, 1);

    panel->useBooster(kBoosterMagicDish, nullptr);  // the customer at slot 0 waited longest
    EXPECT_TRUE(bubble(0)->isDone);
    EXPECT_FALSE(bubble(1)->isDone);
    EXPECT_EQ(getBoosterCount(kBoosterMagicDish), 0);

    panel->useBooster(kBoosterLollipop, nullptr);  // slot 1 is now the least patient
    EXPECT_TRUE(bubble(1)->isCandyRunning);
    // Slot 1 is still refilling and is passed over, though its bar was the lowest a moment ago.
    panel->useBooster(kBoosterLollipop, nullptr);  // the next one: slot 2
    EXPECT_TRUE(bubble(2)->isCandyRunning);
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 0);
    runFor(1.1f);
    EXPECT_FALSE(bubble(1)->isCandyRunning);

    panel->useBooster(kBoosterServeAll, nullptr);
    EXPECT_TRUE(bubble(1)->isDone);
    EXPECT_TRUE(bubble(2)->isDone);
    EXPECT_EQ(getBoosterCount(kBoosterServeAll), 0);
    // One dish from the magic dish and three from serve-all, which completes slot 1's two dishes
    // and slot 2's one.
    EXPECT_EQ(panel->getTotalDishServed(), 4);
}

TEST_F(LevelPlay, BoostersWithoutATargetSpendNothing) {
    build({{1, 0}, {100, 9}, {{kDonut}}, 5, 97, 20});
    INCCandyStorage(1);
    addBooster(kBoosterLollipop, 1);
    addBooster(kBoosterServeAll, 1);
    // Nobody is seated yet, so there is no order to complete and the booster is not spent.
    panel->useBooster(kBoosterServeAll, nullptr);
    seatNow(0);  // full patience: above the lollipop's 97 %
    panel->useBooster(kBoosterLollipop, nullptr);
    EXPECT_EQ(getBoosterCount(kBoosterServeAll), 1);
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 1);
    EXPECT_FALSE(bubble(0)->isCandyRunning);
}

// A level without a target reads as full and reached, as its end does.
TEST_F(LevelPlay, ZeroTargetReadsAsReached) {
    build({{6, 0}, {0, 3}, {{kDonut}}, 5, 97});
    runFor(0.3f);
    EXPECT_FLOAT_EQ(panel->getProgressPercentage(), 100);
    EXPECT_TRUE(panel->isGoalReached());
}

TEST_F(LevelPlay, ACutBeyondWhatIsLeftEmptiesTheBarAtOnce) {
    build({{1, 0}, {100, 9}, {{kDonut}}, 5, 97, 20});
    seatNow(0);
    runFor(10);
    // About half the bar is left after 10 s of 20 s, so taking 70 would go below zero; the bar
    // stops at 0 and the customer leaves.
    panel->DecCustPogressBy(0, -70);
    step(2);
    EXPECT_FLOAT_EQ(bubble(0)->getCustPercentage(), 0);
    EXPECT_TRUE(bubble(0)->isDone);
}

// Two customers lost together on a no-loss level make one failure: one
// explanation, then one offer.
TEST_F(LevelPlay, ASecondLostCustomerStartsNoSecondFailure) {
    build({{1, 0, 3}, {100, 9}, {{kDonut}, {kDonut}}, 5, 97, 5});
    seatNow(0);
    // Slot 2 is seated three frames after slot 0, so both run out of patience within the wait
    // below, but not in the same frame.
    step();
    seatNow(2);
    runFor(5.05f);
    ASSERT_NE(truck->getChildByTag(kTagWalkthrough), nullptr);
    runFor(4.6f);
    EXPECT_EQ(resultClass(), "SecondChance");
    EXPECT_EQ(truck->getChildByTag(kTagWalkthrough), nullptr);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), 2);
    // Longer than the first explanation stayed up, so one started late by the second customer
    // would show here.
    runFor(5);
    EXPECT_EQ(truck->getChildByTag(kTagWalkthrough), nullptr);
}

TEST_F(LevelPlay, GoalPanelShowsTheLevelsKinds) {
    // The third kind is the restriction, which has its own icon; the values 12 and 60 belong to
    // the goal and the limit.
    build({{6, 7, 4}, {12, 60}, {{kDonut}}});
    EXPECT_EQ(panel->getGoalIcon()->getDisplayFrameName(), "Goal_Dish.png");
    EXPECT_EQ(panel->getLimitIcon()->getDisplayFrameName(), "Goal_Timer.png");
    EXPECT_EQ(panel->getRestrictionIcon()->getPosition(), engine::Vec2(342, 617));
    EXPECT_EQ(panel->getPanelBg()->getDisplayFrameName(), "PATPBG.png");
    EXPECT_EQ(panel->getLimitLabel()->getString(), "60");
    EXPECT_EQ(panel->getGoalLabel()->getString(), "0/12");
    // Coins count only when coins are a goal.
    EXPECT_FALSE(panel->IncreaseGoalCount(1, 5));
    EXPECT_EQ(panel->getEarnCoin(), 0);
}

}  // namespace
}  // namespace leveltest
