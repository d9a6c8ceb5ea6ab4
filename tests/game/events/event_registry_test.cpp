/*
 * Pins down when an event counts as on, when its opener starts a run, what ends the run and how
 * the time left reads. Each event has a stored flag, and a timed one also has a timer slot that
 * says whether its run is going. The tests raise the truck with reachTruck, call an opener, move
 * the test clock with advance and let checkTimedEventRun close what has run out.
 */
#include "events/event_registry.h"

#include <gtest/gtest.h>

#include "core/timer_slots.h"
#include "events/birthday_event.h"
#include "events/candy_event.h"
#include "events/delivery_box.h"
#include "events/event_keys.h"
#include "events/signature_dish.h"
#include "game/events/events_fixture.h"

namespace {

using eventstest::EventsTest;

TEST_F(EventsTest, RunningStateAndTableLookups) {
    setEventActive(events::kTournament, true);
    EXPECT_TRUE(isEventActive(2, false));
    // The second argument asks for a run as well as the flag. What proves a run differs by event:
    // the tournament needs its timer slot, the mini game needs seconds left in the store.
    EXPECT_FALSE(isEventActive(2, true));  // slot 9 off
    SaveTimeCommon(kSlotTournament);
    EXPECT_TRUE(isEventActive(2, true));

    setEventActive(events::kMiniGame, true);
    EXPECT_FALSE(isEventActive(5, true));
    store::setInt(keys::kMiniGameSeconds, 10);
    EXPECT_TRUE(isEventActive(5, true));

    setEventActive(3, true);
    EXPECT_TRUE(isEventActive(3, true));  // flag only
    // An id outside the table reads as off.
    EXPECT_FALSE(isEventActive(12, true));

    EXPECT_EQ(GetEventUnlockTruckNum(0), 3);
    EXPECT_EQ(GetEventUnlockTruckNum(10), 3);
    EXPECT_EQ(GetEventUnlockTruckNum(9), 9);
    EXPECT_EQ(GetEventIconImage(10), "");
    EXPECT_EQ(GetEventIconImage(6), "AllEventListScroll_IconBPEvent.png");
}

// An opener stores the truck it saw even when it opens nothing, and starts a run only for a truck
// it has not stored yet. Here the run opens at truck 9 and truck 10 is stored during it, so after
// the end truck 10 is no longer new; truck 11 is.
TEST_F(EventsTest, TruckReachedDuringARunDoesNotReopenTheEvent) {
    reachTruck(9);
    activateMEvent();
    ASSERT_TRUE(getTimerStatus(kSlotCandyEvent));
    EXPECT_TRUE(isEventActive(events::kCandy, true));
    EXPECT_EQ(MEventGetTotalOrder(), 10);
    EXPECT_EQ(MEventGetItemValue(3), 2);

    reachTruck(10);
    activateMEvent();  // during the run: only recorded
    EXPECT_EQ(store::getInt(keys::kCandyActivateTruck), 10);
    advance(events::kCandyRun);
    // The call both reports that the run is over and switches its slot off.
    EXPECT_FALSE(checkTimedEventRun(events::kCandy));
    EXPECT_FALSE(getTimerStatus(kSlotCandyEvent));
    activateMEvent();
    EXPECT_FALSE(getTimerStatus(kSlotCandyEvent)) << "no new truck since the run";
    EXPECT_TRUE(isEventActive(events::kCandy, false)) << "the flag stays on";

    reachTruck(11);
    activateMEvent();
    EXPECT_TRUE(getTimerStatus(kSlotCandyEvent));
}

TEST_F(EventsTest, OpenersRecordTheTruckEvenWhenTooLow) {
    reachTruck(3);
    activateSDishEvent();
    activateBPEvent();
    EXPECT_FALSE(getTimerStatus(kSlotSignatureDish));
    EXPECT_EQ(store::getInt(keys::kSignatureDishActivateTruck), 3);
    EXPECT_EQ(store::getInt(keys::kBirthdayActivateTruck), 3);
    activateDBEvent();
    EXPECT_TRUE(isEventActive(events::kDeliveryBox, false));

    // Gives the ingredient a stock before the run opens; without it the reset check would pass on
    // an untouched zero.
    setSDEIngredientValue(2, 9);
    reachTruck(4);
    activateSDishEvent();
    EXPECT_TRUE(getTimerStatus(kSlotSignatureDish));
    EXPECT_EQ(getSDEIngredientValue(2), 0) << "a new run resets";
}

TEST_F(EventsTest, RunsEndByTimeOrByTheirOwnEnd) {
    reachTruck(9);
    runEventOpeners();
    ASSERT_TRUE(getTimerStatus(kSlotSignatureDish));
    ASSERT_TRUE(getTimerStatus(kSlotBirthdayEvent));
    sdeCookDish();
    EXPECT_FALSE(checkTimedEventRun(events::kSignatureDish));
    // Four of the five boxes leave the birthday running; the fifth ends it. No time has passed
    // yet, so neither this end nor the cooked dish's can come from the clock.
    for (int i = 0; i < 4; ++i) BPEventSetGiftCollected();
    EXPECT_TRUE(checkTimedEventRun(events::kBirthday));
    BPEventSetGiftCollected();
    EXPECT_FALSE(checkTimedEventRun(events::kBirthday));

    // The last second still belongs to the run.
    advance(events::kCandyRun - 1);
    EXPECT_EQ(timedEventSecondsLeft(events::kCandy), 1);
    EXPECT_TRUE(checkTimedEventRun(events::kCandy));
}

// From a day up the text is days and hours, below that hours and minutes, with the rest cut off
// and not rounded. 2159999 is 24 x 86400 + 86399, so 24 days and 23 whole hours; 59 seconds show
// as 00:00.
TEST_F(EventsTest, CountdownTexts) {
    const struct {
        int64_t secs;
        const char* text;
    } cases[] = {{2159999, "24d 23h"}, {86400, "1d 0h"}, {86399, "23:59"}, {59, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(eventTimeText(c.secs), c.text) << c.secs;
}

TEST_F(EventsTest, CountdownsSurviveFarFutureClocks) {
    // 2^33 is past 2147483647, the most a signed 32-bit time holds. It is set before the run opens
    // so that the start and the current time both lie beyond that limit.
    clock().setNow(int64_t(1) << 33);  // beyond 2038
    reachTruck(9);
    activateMEvent();
    advance(3600);
    EXPECT_EQ(timedEventSecondsLeft(events::kCandy), events::kCandyRun - 3600);
}

}  // namespace
