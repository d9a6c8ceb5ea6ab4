#include "events/birthday_board.h"

#include <gtest/gtest.h>

#include "core/currency.h"
#include "core/timer_slots.h"
#include "events/birthday_event.h"
#include "events/event_keys.h"
#include "game/events/events_fixture.h"

namespace {

using eventstest::EventsTest;

TEST_F(EventsTest, BirthdayBoardShowsTheStoredCakeAndBar) {
    store::setInt(keys::kBirthdayFlowerScore, 49);
    auto* board = BPE_PAPopup::create();
    add(board);
    runFor(1.0f);
    EXPECT_FLOAT_EQ(board->progressBar()->getPercentage(), 29.5f);
    EXPECT_TRUE(board->boxReady(0));
    EXPECT_FALSE(board->boxReady(1));
    EXPECT_EQ(board->cakePiece(1)->getScale(), 0);
    board->removeFromParent();

    store::setInt(keys::kBirthdayBoxesTaken, 4);
    store::setInt(keys::kBirthdayFlowerScore, 500);
    auto* again = BPE_PAPopup::create();
    add(again);
    runFor(1.0f);
    for (int piece : {0, 1, 2, 3, 4, 9, 10, 11, 12})
        EXPECT_EQ(again->cakePiece(piece)->getScale(), 1);
    EXPECT_EQ(again->cakePiece(5)->getScale(), 0);
    EXPECT_FALSE(again->boxReady(4)) << "800 not reached";
}

// A box is counted and its rewards credited in the tap; a board torn down
// before its gift box shows (the game killed) loses neither.
TEST_F(EventsTest, BirthdayBoxIsTakenAndCreditedInTheTap) {
    store::setInt(keys::kBirthdayFlowerScore, 60);
    auto* board = BPE_PAPopup::create();
    add(board);
    runFor(1.0f);
    const int diamonds = getDiamond();
    ASSERT_TRUE(tap(board->giftBox(0)));
    EXPECT_EQ(BPEventIsGiftCollected(), 1);
    EXPECT_EQ(getDiamond(), diamonds + 5);
    EXPECT_FALSE(tap(board->giftBox(0)) && BPEventIsGiftCollected() == 2);
    runFor(3.0f);
    EXPECT_NE(find("class=SignatureDish_GiftPopup"), nullptr);
    EXPECT_TRUE(board->boxReady(1)) << "the next box is due at once";
    board->removeFromParent();
    runFor(1.0f);
    EXPECT_EQ(BPEventIsGiftCollected(), 1);
    EXPECT_EQ(getDiamond(), diamonds + 5);
}

}  // namespace
