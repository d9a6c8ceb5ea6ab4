/*
 * Checks the stored numbers behind the events without showing a board: ingredient units, delivery
 * tickets, candy orders, birthday boxes and gift codes. A test usually puts a start value in the
 * store, calls the function that changes it and reads the result through a getter. The cases sit
 * at the edges, where amounts are raised to a minimum, held to a cap, saturated at INT32_MAX or
 * ignored for an unknown id.
 */
#include <gtest/gtest.h>

#include "core/boosters.h"
#include "core/currency.h"
#include "core/timer_slots.h"
#include "events/birthday_event.h"
#include "events/candy_event.h"
#include "events/delivery_box.h"
#include "events/event_gifts.h"
#include "events/event_keys.h"
#include "events/signature_dish.h"
#include "game/events/events_fixture.h"

namespace {

using eventstest::EventsTest;

// Despite its name the setter adds to the stock. An amount below the ingredient's earnable minimum
// is raised to it first, so 0 gives 4 of ingredient 3, and 2 or -5 give 7 of ingredient 1. The sum
// is then held to the ingredient's cap: 398 + 7 stops at 400, and ingredient 4 stops at 300.
TEST_F(EventsTest, IngredientGrantsTakeTheEarnableMinimumAndCap) {
    const struct {
        int ingredient, start, add, expect;
    } cases[] = {{3, 0, 0, 4},     {1, 0, 2, 7},     {1, 0, 10, 10},      {1, 0, -5, 7},
                 {1, 398, 7, 400}, {1, 400, 7, 400}, {4, 0, 1 << 30, 300}};
    for (const auto& c : cases) {
        // Written straight to the store, as the setter would apply its minimum to the start value
        // too.
        store::setInt(keys::sdeIngredientValue(c.ingredient), c.start);
        setSDEIngredientValue(c.ingredient, c.add);
        EXPECT_EQ(getSDEIngredientValue(c.ingredient), c.expect)
            << c.ingredient << " from " << c.start << " + " << c.add;
    }
    EXPECT_EQ(getSDEIngredientEarnable(0), 0);
    EXPECT_EQ(getSDEIngredientEarnable(5), 0);
    setSDEIngredientValue(5, 3);  // no such ingredient: nothing stored
    EXPECT_FALSE(store::hasKey(keys::sdeIngredientValue(5)));
}

// A bag still below 200 takes the whole gift, so 199 + 4 is kept as 203. Adding to a bag already
// at or over 200 sets it to 200, which is why one more ticket lowers 203.
TEST_F(EventsTest, TicketsOvershootThenClamp) {
    store::setInt(keys::deliveryBoxScore(2), 199);
    DeliveryBoxScoreINC(2, 4);
    EXPECT_EQ(DeliveryBoxScoreGet(2), 203);
    EXPECT_TRUE(deliveryBoxFull(2));
    DeliveryBoxScoreINC(2, 1);
    EXPECT_EQ(DeliveryBoxScoreGet(2), 200);
    DeliveryBoxScoreINC(7, 5);  // no bag 7: ignored
    EXPECT_FALSE(store::hasKey(keys::deliveryBoxScore(7)));
    // A huge gift of tickets saturates instead of wrapping negative.
    store::setInt(keys::deliveryBoxScore(2), 199);
    // Starting from 199 keeps the bag below its target, so the sum itself is tested and not the
    // clamp to 200.
    DeliveryBoxScoreINC(2, INT32_MAX);
    EXPECT_EQ(DeliveryBoxScoreGet(2), INT32_MAX);
}

TEST_F(EventsTest, WonLevelTicketsGoToABagBelowItsTarget) {
    // With three bags full, the fourth is the only one left to pick, which makes the drawn bag
    // certain. The call returns the bag's number and hands the amount out through the pointer; 0
    // means that no bag could take tickets.
    for (int bag = 1; bag <= 3; ++bag) store::setInt(keys::deliveryBoxScore(bag), 200);
    int added = 0;
    EXPECT_EQ(addWonLevelTickets(&added), 4);
    EXPECT_GE(added, 2);
    EXPECT_LE(added, 4);
    EXPECT_EQ(DeliveryBoxScoreGet(4), added);
    store::setInt(keys::deliveryBoxScore(4), 200);
    EXPECT_EQ(addWonLevelTickets(), 0);
}

// The order is counted first and the new count compared with the target: 9 becomes 10, meets 10
// and doubles it to 20, while 11 of 20 changes nothing. Doubling 1500000000 would pass INT32_MAX,
// so the target stops there.
TEST_F(EventsTest, OrderTargetDoublesWhenReached) {
    const struct {
        int served, target, expectServed, expectTarget;
    } cases[] = {{9, 10, 10, 20},
                 {10, 20, 11, 20},
                 {19, 20, 20, 40},
                 // Huge counts saturate instead of wrapping negative.
                 {1499999999, 1500000000, 1500000000, INT32_MAX},
                 {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}};
    for (const auto& c : cases) {
        store::setInt(keys::kCandyOrdersServed, c.served);
        store::setInt(keys::kCandyTotalOrders, c.target);
        MEventINCOrdersServed();
        EXPECT_EQ(MEventGetOrdersServed(), c.expectServed);
        EXPECT_EQ(MEventGetTotalOrder(), c.expectTarget);
    }
}

// An order is all or nothing: one missing kind leaves the candies and the served count as they
// were, and the kinds that lack a candy are returned. A filled order takes one candy of each of
// its kinds and counts itself in the same call.
TEST_F(EventsTest, CandyOrderTakesCandiesAndCountsTogether) {
    store::setInt(keys::kCandyOrdersServed, 9);
    store::setInt(keys::kCandyTotalOrders, 10);
    for (int kind : {1, 3, 5}) MEventINCItemValue(kind, 1);
    CandyFill fill = fillCandyOrder(12);  // kinds 1, 3, 5
    EXPECT_TRUE(fill.filled);
    EXPECT_TRUE(fill.targetReached);
    for (int kind : {1, 3, 5}) EXPECT_EQ(MEventGetItemValue(kind), 0);
    EXPECT_EQ(MEventGetOrdersServed(), 10);
    EXPECT_EQ(MEventGetTotalOrder(), 20);

    MEventINCItemValue(2, 1);
    MEventINCItemValue(3, 1);
    fill = fillCandyOrder(6);  // kinds 2, 3, 4: 4 missing
    EXPECT_FALSE(fill.filled);
    EXPECT_EQ(fill.missingKinds, std::vector<int>{4});
    EXPECT_EQ(MEventGetItemValue(2), 1) << "nothing used";
    EXPECT_EQ(MEventGetOrdersServed(), 10);
    // A row outside the table is refused, not looked up.
    EXPECT_FALSE(fillCandyOrder(-1).filled);

    MEventDECItemValue(2);
    // The stock of 1 is already gone, so this second call has nothing to take.
    MEventDECItemValue(2);
    EXPECT_EQ(MEventGetItemValue(2), 0) << "never below 0";
}

// The due box is the next one not yet taken, provided the score reaches its need; otherwise it is
// -1. A score of 60 covers boxes 0 and 1 in turn, but box 2 has to wait for 200.
TEST_F(EventsTest, BirthdayBoxesComeInOrder) {
    EXPECT_EQ(birthdayDueBox(), -1);
    BPEventSetScore(60);
    EXPECT_EQ(birthdayDueBox(), 0);
    BPEventSetGiftCollected();
    EXPECT_EQ(birthdayDueBox(), 1);
    BPEventSetGiftCollected();
    EXPECT_EQ(birthdayDueBox(), -1) << "box 3 needs 200";
    BPEventSetScore(1000);
    for (int box = 2; box < 5; ++box) {
        EXPECT_EQ(birthdayDueBox(), box);
        BPEventSetGiftCollected();
    }
    // All five are taken, so no score makes another box due.
    EXPECT_EQ(birthdayDueBox(), -1);
    EXPECT_EQ(birthdayBoxGiftType(0), 2);
    EXPECT_EQ(birthdayBoxGiftType(3), 3);
    EXPECT_EQ(birthdayBoxGiftType(4), 5);
    // The bar is not the plain share of the last box's 800: a score of 200 would be 25 percent,
    // yet the bar stands at 52. Scores past the end are held at 100.
    EXPECT_FLOAT_EQ(birthdayBarPercent(49), 29.5f);
    EXPECT_FLOAT_EQ(birthdayBarPercent(200), 52);
    EXPECT_FLOAT_EQ(birthdayBarPercent(5000), 100);
}

TEST_F(EventsTest, GiftCodesCreditTheirTable) {
    reachTruck(4);
    activateSDishEvent();
    // Code 9, the lollipop, is held to the lollipop storage by addBooster.
    for (int code = 1; code <= 8; ++code) {
        DBAddGifts(code, 2, nullptr, nullptr, true);
        // Booster ids follow the codes at a fixed distance: code 1 is booster 5000, code 8 is
        // 5007.
        EXPECT_EQ(getBoosterCount(4999 + code), 2) << code;
    }
    const int coins = getCoin(), diamonds = getDiamond();
    // The last argument holds back boosters but not currency, so calling this for diamonds or
    // coins that were credited before adds them again.
    DBAddGifts(kGiftDiamonds, 5, nullptr, nullptr, false);
    DBAddGifts(kGiftCoins, 200, nullptr, nullptr, false);
    EXPECT_EQ(getDiamond(), diamonds + 5) << "diamonds credited even without grant";
    EXPECT_EQ(getCoin(), coins + 200) << "coins credited even without grant";
    DBAddGifts(1, 3, nullptr, nullptr, false);
    EXPECT_EQ(getBoosterCount(5000), 2) << "grant false only flies";

    DBAddGifts(kGiftHearts, 0, nullptr, nullptr, true);
    EXPECT_TRUE(getTimerStatus(kSlotUnlimitedHearts));
    // Ingredient codes start at 13 and ticket cards at 17, so 15 is ingredient 3 and 18 is bag 2.
    // The 7 units are above that ingredient's minimum of 4 and arrive unchanged.
    DBAddGifts(15, 7, nullptr, nullptr, true);
    EXPECT_EQ(getSDEIngredientValue(3), 7);
    DBAddGifts(18, 3, nullptr, nullptr, true);
    EXPECT_EQ(DeliveryBoxScoreGet(2), 3);
    // Codes 0 and 21 lie just outside the table on either side; their picture falls back to the
    // diamond.
    DBAddGifts(0, 5, nullptr, nullptr, true);
    DBAddGifts(21, 5, nullptr, nullptr, true);
    EXPECT_EQ(DBGetGiftImage(0), "UITopPanelDiamond.png");
    EXPECT_EQ(DBGetGiftImage(21), "UITopPanelDiamond.png");
    EXPECT_EQ(DBGetGiftImage(15), "SDE_Ingredients1_3.png");
    EXPECT_EQ(DBGetGiftImage(20), "DeliveryBE_Card4.png");
}

}  // namespace
