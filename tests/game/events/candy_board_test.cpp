#include "events/candy_board.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/currency.h"
#include "core/hub_keys.h"
#include "core/timer_slots.h"
#include "events/birthday_board.h"
#include "events/candy_event.h"
#include "events/event_keys.h"
#include "game/events/events_fixture.h"
#include "hub/ui_top_panel.h"

namespace {

using eventstest::EventsTest;

// The order, its candies and the gift box at the target land in the tap's
// frame; the board torn down at once (the game killed) keeps all of it.
TEST_F(EventsTest, CandyBoardCountsTheOrderAndGrantsTheBoxInTheTap) {
    reachTruck(9);
    activateMEvent();
    store::setInt(keys::kCandyOrdersServed, 9);
    for (int kind = 1; kind <= kCandyKinds; ++kind) store::setInt(keys::candyItemValue(kind), 3);
    auto* board = MEvent_PAPopup::create();
    add(board);
    runFor(0.5f);
    EXPECT_EQ(board->scoreLabel()->getString(), "9/10");
    const int row = board->orderRow(0);
    const int diamonds = getDiamond();
    ASSERT_TRUE(tap(board->orderBox(0)));
    EXPECT_EQ(MEventGetOrdersServed(), 10);
    EXPECT_EQ(MEventGetTotalOrder(), 20);
    for (int item : candyOrderRow(row)) EXPECT_EQ(MEventGetItemValue(item + 1), 2);
    EXPECT_EQ(getDiamond(), diamonds + 5) << "the gift box is credited with the order";
    runFor(2.5f);
    EXPECT_EQ(board->scoreLabel()->getString(), "10/20");
    EXPECT_NE(find("class=SignatureDish_GiftPopup"), nullptr);
    board->removeFromParent();
    runFor(1.0f);
    EXPECT_EQ(getDiamond(), diamonds + 5);
}

// Each order's three candy places stand in a column right of its box.
TEST_F(EventsTest, CandyBoardsCandyPlacesStandBesideTheirOrders) {
    reachTruck(9);
    activateMEvent();
    auto* board = MEvent_PAPopup::create();
    add(board);
    runFor(0.5f);
    std::vector<engine::Vec2> places;
    for (engine::Node* n : findAll("class=MEvent_PAPopup/frame=MEventOrderItemBox.png"))
        places.push_back(n->getPosition());
    const std::vector<engine::Vec2> given{{385, 568}, {385, 515}, {385, 463},
                                          {660, 568}, {660, 515}, {660, 463},
                                          {935, 568}, {935, 515}, {935, 463}};
    EXPECT_EQ(places, given);
}

// Each candy of the order jumps into its own place in the box and lands
// with a squash while its count drops; the lid closes the box on its way to
// the order, and the box comes home empty.
TEST_F(EventsTest, CandyBoxFillsCandyByCandyAndComesHomeEmpty) {
    reachTruck(9);
    activateMEvent();
    for (int kind = 1; kind <= kCandyKinds; ++kind) store::setInt(keys::candyItemValue(kind), 1);
    auto* board = MEvent_PAPopup::create();
    add(board);
    runFor(0.5f);
    const std::vector<int> items = candyOrderRow(board->orderRow(0));
    auto inBox = [&](int item) { return board->boxCandy(item)->isVisible(); };
    for (int item = 0; item < kCandyKinds; ++item) EXPECT_FALSE(inBox(item));
    ASSERT_TRUE(tap(board->orderBox(0)));
    EXPECT_EQ(board->countLabel(items[0] + 1)->getString(), "1") << "shown when it lands";
    runFor(0.9f);
    for (int item = 0; item < kCandyKinds; ++item) {
        const bool ordered = std::find(items.begin(), items.end(), item) != items.end();
        EXPECT_EQ(inBox(item), ordered) << item;
        if (ordered) {
            EXPECT_EQ(board->countLabel(item + 1)->getString(), "0");
            EXPECT_NE(board->boxCandy(item)->getScaleY(), 1.0f) << "squashed as it lands";
        }
    }
    EXPECT_FALSE(board->boxLid()->isVisible());
    runFor(0.3f);
    EXPECT_TRUE(board->boxLid()->isVisible());
    runFor(1.0f);
    EXPECT_FALSE(board->boxLid()->isVisible());
    for (int item = 0; item < kCandyKinds; ++item) EXPECT_FALSE(inBox(item));
    EXPECT_EQ(board->orderBox(0)->getParent()->convertToWorldSpace({568, 84}),
              board->boxLid()->getParent()->convertToWorldSpace(
                  board->boxLid()->getParent()->getAnchorPointInPoints()))
        << "the box is home";
}

TEST_F(EventsTest, CandyOrderWithAMissingKindChangesNothing) {
    reachTruck(9);
    activateMEvent();
    for (int kind = 1; kind <= kCandyKinds; ++kind) store::setInt(keys::candyItemValue(kind), 0);
    auto* board = MEvent_PAPopup::create();
    add(board);
    runFor(0.5f);
    ASSERT_TRUE(tap(board->orderBox(1)));
    runFor(0.5f);
    EXPECT_EQ(MEventGetOrdersServed(), 0);
    EXPECT_EQ(board->scoreLabel()->getString(), "0/10");
}

TEST_F(EventsTest, CandyStartPopupCountsDownAndPlayStartsThePlayer) {
    reachTruck(9);
    activateMEvent();
    for (int tour = 1011; tour <= 1017; ++tour) store::setInt(keys::uiScreenHint(tour), 1);
    UI_TopPanel* bar = addHubBar();
    runFor(0.5f);
    bar->OpenPopup(PopupId::CandyEventStart, 0, "", false);
    runFor(1.0f);
    auto* start = dynamic_cast<MEvent_StartPopup*>(find("class=MEvent_StartPopup"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->timeLabel()->getString(), "6d 0h");
    ASSERT_TRUE(tap(start->getPlayButton()));
    EXPECT_TRUE(MEventStartedByPlayer());
    runFor(0.5f);
    EXPECT_NE(find("class=MEvent_PAPopup"), nullptr);
    EXPECT_EQ(find("class=MEvent_StartPopup"), nullptr);
}

// The start popup ends a period whose time ran out while it shows; its
// countdown keeps its last text and Play still starts the player.
TEST_F(EventsTest, CandyStartPopupEndsTheRunOutPeriod) {
    reachTruck(9);
    activateMEvent();
    auto* start = MEvent_StartPopup::create();
    add(start);
    runFor(1.0f);
    const std::string shown = start->timeLabel()->getString();
    advance(events::kCandyRun);
    runFor(0.1f);
    EXPECT_FALSE(getTimerStatus(kSlotCandyEvent));
    EXPECT_EQ(start->timeLabel()->getString(), shown);
    ASSERT_TRUE(tap(start->getPlayButton()));
    EXPECT_TRUE(MEventStartedByPlayer());
}

}  // namespace

namespace {

// The info buttons show the explanation overlay; its next tap only hides it.
TEST_F(EventsTest, BoardInfoOverlaysShowAndHide) {
    reachTruck(9);
    activateMEvent();
    auto* candy = MEvent_PAPopup::create();
    add(candy);
    runFor(0.5f);
    ASSERT_TRUE(tap(candy->getInfoButton()));
    EXPECT_TRUE(candy->hintShowing());
    runFor(2.5f);
    tapAt({568, 320});
    EXPECT_FALSE(candy->hintShowing());
    EXPECT_EQ(MEventGetOrdersServed(), 0);
    candy->removeFromParent();

    auto* birthday = BPE_PAPopup::create();
    add(birthday);
    runFor(1.0f);
    ASSERT_TRUE(tap(birthday->getInfoButton()));
    EXPECT_TRUE(birthday->hintShowing());
    runFor(2.5f);
    tapAt({568, 320});
    EXPECT_FALSE(birthday->hintShowing());
}

}  // namespace
