/*
 * Follows a won level's counters into the events: the test fills the global counters a level would
 * leave, calls creditWonLevelEvents once and reads the candies, flowers, tickets and ingredients
 * back through their getters. The returned list is then matched with what was credited. The second
 * test closes a candy run by time and finds both candy links off.
 */
#include <gtest/gtest.h>

#include "core/timer_slots.h"
#include "events/birthday_event.h"
#include "events/candy_event.h"
#include "events/delivery_box.h"
#include "events/event_gifts.h"
#include "events/signature_dish.h"
#include "game/events/events_fixture.h"
#include "level/level_links.h"
#include "level/results/won_level.h"

namespace {

using eventstest::EventsTest;

// A won level hands its counters to the events through the result hooks.
TEST_F(EventsTest, WonLevelFeedsEveryRunningEvent) {
    reachTruck(9);
    runEventOpeners();
    MEventStart();
    BPEventStart();
    ASSERT_TRUE(eventlinks::candyEventActive());
    ASSERT_TRUE(eventlinks::candyCounterShown());
    ASSERT_TRUE(eventlinks::flowerEventOpen());
    // Opening the run already stocks candies, so the checks below compare with these counts and
    // not with zero.
    const int candies1 = MEventGetItemValue(1), candies5 = MEventGetItemValue(5);
    MEvent_UserItemCounter[1] = 2;
    MEvent_UserItemCounter[5] = 1;
    MEvent_UserScoreCounter = 3;
    BPE_UserScoreCounter = 3;

    const std::vector<EventWin> won = creditWonLevelEvents();

    EXPECT_EQ(MEventGetItemValue(1), candies1 + 2);
    EXPECT_EQ(MEventGetItemValue(5), candies5 + 1);
    EXPECT_EQ(MEvent_UserScoreCounter, 0);
    EXPECT_EQ(BPEventGetScore(), 3);
    EXPECT_EQ(BPE_UserScoreCounter, 0);
    // The win picks the bag and the ingredient, so summing over all of them holds whichever was
    // drawn.
    int tickets = 0, units = 0;
    for (int bag = 1; bag <= kDeliveryBags; ++bag) tickets += DeliveryBoxScoreGet(bag);
    for (int n = 1; n <= kSignatureIngredients; ++n) units += getSDEIngredientValue(n);
    EXPECT_GE(tickets, 2);
    EXPECT_LE(tickets, 4);
    EXPECT_GE(units, 4) << "one ingredient's earnable units";
    // The complete screen's row shows the bag's card and the ingredient, each
    // with what it credited.
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0].count, tickets);
    EXPECT_EQ(won[1].count, units);
    int bag = 0, ingredient = 0;
    for (int b = 1; b <= kDeliveryBags; ++b)
        if (DeliveryBoxScoreGet(b) > 0) bag = b;
    for (int n = 1; n <= kSignatureIngredients; ++n)
        if (getSDEIngredientValue(n) > 0) ingredient = n;
    // Bags and ingredients count from 1, hence the -1: bag 2 is gift code 18, ingredient 3 is code
    // 15.
    EXPECT_EQ(won[0].picture, DBGetGiftImage(kGiftFirstTicketCard - 1 + bag));
    EXPECT_EQ(won[1].picture, DBGetGiftImage(kGiftFirstIngredient - 1 + ingredient));
    // Globals outlive the test, so the candies set here must not reach the next one.
    MEvent_UserItemCounter[1] = MEvent_UserItemCounter[5] = 0;
}

TEST_F(EventsTest, EndedCandyRunHandsOutNoCandies) {
    reachTruck(9);
    activateMEvent();
    // Started as in the test above, where the counter shows, so the hidden counter below comes
    // from the ended run.
    MEventStart();
    advance(events::kCandyRun);
    checkTimedEventRun(events::kCandy);
    EXPECT_FALSE(eventlinks::candyEventActive());
    EXPECT_FALSE(eventlinks::candyCounterShown());
}

}  // namespace
