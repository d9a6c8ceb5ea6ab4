#include <gtest/gtest.h>

#include "core/boosters.h"
#include "core/currency.h"
#include "core/hint_ids.h"
#include "core/hub_keys.h"
#include "core/popup_frame.h"
#include "core/popup_ids.h"
#include "core/timer_slots.h"
#include "engine/director.h"
#include "engine/node_query.h"
#include "events/all_event_list.h"
#include "events/delivery_box.h"
#include "events/delivery_box_board.h"
#include "events/event_gift_box.h"
#include "events/event_keys.h"
#include "events/event_runs.h"
#include "events/signature_dish.h"
#include "game/events/events_fixture.h"
#include "hub/ui_top_panel.h"
#include "minigames/minigame_keys.h"

namespace {

using eventstest::EventsTest;

int coinsAndDiamonds() { return getCoin() + getDiamond(); }

TEST_F(EventsTest, EventListRunsOpenersAndListsTheEventsOn) {
    reachTruck(9);
    UI_TopPanel* bar = addHubBar();
    runFor(0.5f);
    auto* list = dynamic_cast<AllEventListPopup*>(bar->getChildByName(kEventListName));
    ASSERT_NE(list, nullptr);
    // Roll the dice (truck 7) and pick the plate (truck 8) open with the others.
    EXPECT_EQ(list->rows(), (std::vector<int>{3, 1, 6, 7, 8, 9}));
    EXPECT_TRUE(getTimerStatus(kSlotCandyEvent));
    // A run that ends while the map is open is finished within 0.25 s.
    advance(events::kCandyRun);
    runFor(0.3f);
    EXPECT_FALSE(getTimerStatus(kSlotCandyEvent));
}

// A short list's rows stand where its inner height of rows x 130 puts them:
// at the view's foot, as the view grows the container to its own height.
TEST_F(EventsTest, AShortEventListStandsAtTheViewsFoot) {
    reachTruck(4);
    UI_TopPanel* bar = addHubBar();
    runFor(0.5f);
    auto* list = dynamic_cast<AllEventListPopup*>(bar->getChildByName(kEventListName));
    ASSERT_NE(list, nullptr);
    const std::vector<int> rows = list->rows();
    ASSERT_FALSE(rows.empty());
    ASSERT_LT(rows.size(), 4u) << "fewer rows than the view holds";
    const float inner = 130.0f * float(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Button* row = list->rowButton(rows[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getPositionY(), float(int(inner - 51.42857142857143f)) - 130.0f * float(i))
            << "row " << i;
    }
}

// A list longer than its view stands at its bottom, its last row whole; the
// first row is a drag away. Candies won in the last level fly to that row.
TEST_F(EventsTest, ALongEventListStandsAtItsBottomRow) {
    reachTruck(9);
    // The events' tours are taken: a tour turns the list to the row it shows.
    for (int tour = 1011; tour <= 1017; ++tour) store::setInt(keys::uiScreenHint(tour), 1);
    auto shownWhole = [](UI_TopPanel* bar, int event) {
        auto* list = dynamic_cast<AllEventListPopup*>(bar->getChildByName(kEventListName));
        engine::Button* row = list ? list->rowButton(event) : nullptr;
        if (!row) return false;
        const engine::Rect view = engine::worldBoundingBox(row->getParent()->getParent());
        const engine::Rect box = engine::worldBoundingBox(row);
        return view.containsPoint(box.origin) && view.containsPoint({box.getMaxX(), box.getMaxY()});
    };
    UI_TopPanel* bar = addHubBar();
    runFor(1.0f);
    EXPECT_TRUE(shownWhole(bar, events::kCandy));
    EXPECT_FALSE(shownWhole(bar, events::kDeliveryBox)) << "six rows do not fit the view";
    auto* list = dynamic_cast<AllEventListPopup*>(bar->getChildByName(kEventListName));
    ASSERT_NE(list, nullptr);
    drag({68, 500}, {68, 60}, 10);
    runFor(1.0f);
    EXPECT_TRUE(shownWhole(bar, events::kDeliveryBox)) << "dragged down, the first row shows";
    bar->removeFromParent();

    MEvent_UserItemCounter[2] = 3;
    bar = addHubBar();
    runFor(1.0f);
    EXPECT_TRUE(shownWhole(bar, events::kCandy));
    EXPECT_EQ(MEvent_UserItemCounter[2], 0);
}

TEST_F(EventsTest, ExclamationRules) {
    EXPECT_FALSE(isEventExclamation(events::kDeliveryBox));
    store::setInt(keys::deliveryBoxScore(3), 200);
    EXPECT_TRUE(isEventExclamation(events::kDeliveryBox));
    store::setInt(keys::sdeIngredientValue(2), 300);
    EXPECT_TRUE(isEventExclamation(events::kSignatureDish));
    sdePlaceIngredient(2);
    EXPECT_FALSE(isEventExclamation(events::kSignatureDish));
    store::setInt(keys::kBirthdayFlowerScore, 60);
    store::setInt(keys::kBirthdayBoxesTaken, 1);
    EXPECT_TRUE(isEventExclamation(events::kBirthday));
    store::setInt(keys::kBirthdayBoxesTaken, 2);
    EXPECT_FALSE(isEventExclamation(events::kBirthday));
    for (int kind = 1; kind <= 5; ++kind) store::setInt(keys::candyItemValue(kind), 1);
    EXPECT_FALSE(isEventExclamation(events::kCandy)) << "slot 12 off";
    SaveTimeCommon(kSlotCandyEvent);
    EXPECT_TRUE(isEventExclamation(events::kCandy));
    store::setInt(keys::kRDTotalTokens, 10);
    EXPECT_FALSE(isEventExclamation(events::kRollDice)) << "slot 11 off";
    SaveTimeCommon(kSlotRollDice);
    EXPECT_TRUE(isEventExclamation(events::kRollDice));
    store::setInt(keys::kRDTotalTokens, 9);
    EXPECT_FALSE(isEventExclamation(events::kRollDice)) << "below one roll";
    EXPECT_FALSE(isEventExclamation(4));
}

TEST_F(EventsTest, BagGiftsFollowTheirRules) {
    reachTruck(4);
    activateSDishEvent();
    setEventActive(events::kDeliveryBox, true);
    for (int round = 0; round < 40; ++round) {
        const GiftList gifts = drawDeliveryBagGifts(2);
        ASSERT_EQ(gifts.size(), 3u);
        EXPECT_EQ(gifts[0].code, 12);
        EXPECT_TRUE(gifts[1].code == 4 || (gifts[1].code >= 17 && gifts[1].code != 18));
        if (gifts[1].code >= 17) {
            EXPECT_TRUE(gifts[1].count >= 2 && gifts[1].count <= 4);
        }
        EXPECT_TRUE((gifts[2].code == 13 && gifts[2].count == 7) ||
                    (gifts[2].code == 14 && gifts[2].count == 5));
    }
    EXPECT_EQ(drawDeliveryBagGifts(4).size(), 7u);
    setTimerStatus(kSlotSignatureDish, false);
    EXPECT_EQ(drawDeliveryBagGifts(1)[2].code, 9) << "no ingredient once the run ended";
}

TEST_F(EventsTest, EventGiftBoxDrawsByType) {
    for (int round = 0; round < 30; ++round) {
        const GiftList five = drawEventGiftBox(5, GiftOpener::Candy);
        ASSERT_EQ(five.size(), 5u);
        EXPECT_EQ(five[1].code, kGiftDiamonds);
        EXPECT_EQ(five[1].count, 5);
        EXPECT_EQ(five[2].code, kGiftHearts);
        EXPECT_EQ(five[2].count, 30);
        for (const Gift& g : five) EXPECT_LE(g.code, 12) << "no event running: boosters only";
    }
    EXPECT_EQ(drawEventGiftBox(1, GiftOpener::Candy).size(), 1u);
    EXPECT_EQ(drawEventGiftBox(3, GiftOpener::Candy).size(), 3u);

    reachTruck(4);
    activateSDishEvent();
    bool sawIngredient = false;
    for (int round = 0; round < 60; ++round) {
        for (const Gift& g : drawEventGiftBox(2, GiftOpener::Birthday)) {
            EXPECT_TRUE(g.code < 13 || g.code == 16) << "the birthday box offers ingredient 4 only";
            sawIngredient |= g.code == 16;
        }
        for (const Gift& g : drawEventGiftBox(2, GiftOpener::Candy)) EXPECT_FALSE(g.code >= 13);
    }
    EXPECT_TRUE(sawIngredient);
}

// The board credits a bag and empties it in one frame; a board torn down
// before its opening popup ends (the game killed) loses and repeats nothing.
TEST_F(EventsTest, DeliveryBagIsCreditedOnceWhenCollected) {
    reachTruck(3);
    activateDBEvent();
    store::setInt(keys::deliveryBoxScore(3), 203);
    auto* board = DeliveryBox_MainPopup::create();
    add(board);
    runFor(1.0f);
    ASSERT_TRUE(board->collectButton(3)->isVisible());
    EXPECT_FALSE(board->collectButton(1)->isVisible());
    const int before = coinsAndDiamonds();
    const int boosters8 = getBoosterCount(kBoosterMagicDish);
    ASSERT_TRUE(tap(board->collectButton(3)));
    EXPECT_EQ(DeliveryBoxScoreGet(3), 0);
    EXPECT_EQ(getDiamond() + getCoin(), before + 5);
    EXPECT_EQ(getBoosterCount(kBoosterMagicDish), boosters8 + 1);
    store::flush();
    tap(board->collectButton(3));
    board->removeFromParent();
    runFor(6.0f);
    EXPECT_EQ(coinsAndDiamonds(), before + 5) << "credited exactly once";
}

TEST_F(EventsTest, DeliveryBoardPlaysTheOpeningAndShowsTheEmptiedBag) {
    reachTruck(3);
    activateDBEvent();
    store::setInt(keys::deliveryBoxScore(1), 200);
    auto* board = DeliveryBox_MainPopup::create();
    add(board);
    runFor(1.0f);
    // The caption has a box of its own, wider than its 170 x 60 button.
    engine::Label* caption = buttonCaption(board->collectButton(1));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getDimensions(), engine::Size(190, 50));
    ASSERT_TRUE(tap(board->collectButton(1)));
    runFor(0.5f);
    EXPECT_NE(find("class=DeliveryBox_Reward"), nullptr);
    runFor(8.0f);
    EXPECT_EQ(find("class=DeliveryBox_Reward"), nullptr);
    EXPECT_EQ(board->progressLabel(1)->getString(), "0/200");
    EXPECT_FALSE(board->collectButton(1)->isVisible());
}

TEST_F(EventsTest, GiftBoxCollectOnlyFlies) {
    const GiftList gifts{{kGiftDiamonds, 5}, {1, 1}};
    creditGifts(gifts);
    const int diamonds = getDiamond();
    auto* holder = engine::Layer::create();
    add(holder);
    SignatureDish_GiftPopup* box = openEventGiftBox(holder, gifts);
    ASSERT_NE(box, nullptr);
    // Collect first grows 1.75 s after the rewards fly out (at 2.2 s).
    runFor(3.7f);
    EXPECT_EQ(box->getCollectButton()->getScale(), 0.0f);
    runFor(1.3f);
    ASSERT_GT(box->getCollectButton()->getScale(), 0.1f);
    tap(box->getCollectButton());
    runFor(0.2f);
    holder->removeFromParent();  // closed during the flight
    runFor(2.0f);
    EXPECT_EQ(getDiamond(), diamonds);
    EXPECT_EQ(getBoosterCount(5000), 1);
}

}  // namespace

namespace {

// The event list of a player at truck 9 whose event tours are taken.
class EventListTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        for (int tour = 1011; tour <= 1017; ++tour) store::setInt(keys::uiScreenHint(tour), 1);
        reachTruck(9);
        bar = addHubBar();
        runFor(0.5f);
        list = dynamic_cast<AllEventListPopup*>(bar->getChildByName(kEventListName));
        ASSERT_NE(list, nullptr);
    }
    UI_TopPanel* bar = nullptr;
    AllEventListPopup* list = nullptr;
};

// A finished run's row tells the player so; a row whose reward still waits
// opens its board after the run.
TEST_F(EventListTest, EventRowsOpenTheirPopupOrSayTheRunIsOver) {
    list->EventThumbPressed(list->rowButton(events::kCandy), engine::TouchEventType::ENDED);
    runFor(0.5f);
    EXPECT_NE(bar->getChildByTag(popupTag(PopupId::CandyEventStart)), nullptr);

    endEventRun(events::kCandy);
    list->EventThumbPressed(list->rowButton(events::kCandy), engine::TouchEventType::ENDED);
    runFor(0.5f);
    EXPECT_NE(bar->getChildByTag(popupTag(PopupId::Alert)), nullptr);
    // A tour hinting another row does not keep the finished row's alert back.
    bar->getChildByTag(popupTag(PopupId::Alert))->removeFromParent();
    isHintAvailable = true;
    HintIdentity = hint::kDeliveryThumbnail;
    list->EventThumbPressed(list->rowButton(events::kCandy), engine::TouchEventType::ENDED);
    isHintAvailable = false;
    HintIdentity = 0;
    runFor(0.5f);
    EXPECT_NE(bar->getChildByTag(popupTag(PopupId::Alert)), nullptr);

    setTimerStatus(kSlotSignatureDish, false);
    store::setInt(keys::sdeIngredientValue(2), 300);
    list->EventThumbPressed(list->rowButton(events::kSignatureDish), engine::TouchEventType::ENDED);
    runFor(0.5f);
    EXPECT_NE(bar->getChildByTag(popupTag(PopupId::SignatureDish)), nullptr);
}

// A row's board is on the hub bar in the call of the tap, complete (no part
// of it comes in a later frame), and the popup of the range open before it is
// gone in that same call.
TEST_F(EventListTest, ARowsBoardIsAddedCompleteInTheTapsCall) {
    const auto nodes = [](const auto& self, engine::Node* node) -> int {
        int count = 1;
        for (engine::Node* child : node->getChildren()) count += self(self, child);
        return count;
    };
    bar->OpenPopup(PopupId::HappinessGoal, 0, "", false);
    list->EventThumbPressed(list->rowButton(events::kSignatureDish), engine::TouchEventType::ENDED);
    engine::Node* board = bar->getChildByTag(popupTag(PopupId::SignatureDish));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getLocalZOrder(), kPopupZ);
    EXPECT_EQ(bar->getChildByTag(popupTag(PopupId::HappinessGoal)), nullptr);
    const int built = nodes(nodes, board);
    step();
    EXPECT_EQ(nodes(nodes, board), built);
}

}  // namespace
