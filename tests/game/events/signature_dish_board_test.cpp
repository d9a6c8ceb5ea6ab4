#include "events/signature_dish_board.h"

#include <gtest/gtest.h>

#include "core/currency.h"
#include "core/hint_ids.h"
#include "core/hub_keys.h"
#include "core/popup_ids.h"
#include "core/timer_slots.h"
#include "events/event_keys.h"
#include "events/signature_dish.h"
#include "events/signature_dish_info.h"
#include "game/events/events_fixture.h"
#include "hub/ui_top_panel.h"

namespace {

using eventstest::EventsTest;

// Placing a full ingredient and cooking record their step and credit their
// gift box in the tap; a board torn down before the box shows loses nothing.
TEST_F(EventsTest, SignatureDishPlacesAndCooksWithTheirGiftsInTheTap) {
    reachTruck(4);
    activateSDishEvent();
    for (int n = 1; n <= 3; ++n) sdePlaceIngredient(n);
    store::setInt(keys::sdeIngredientValue(4), 300);
    auto* board = SignatureDish_Popup::create();
    add(board);
    runFor(1.0f);
    EXPECT_EQ(board->timeLabel()->getString(), "6d 0h");
    EXPECT_LT(board->getCookButton()->getOpacity(), 255) << "not all placed yet";
    const int diamonds = getDiamond();
    ASSERT_TRUE(tap(board->card(4)));
    EXPECT_TRUE(sdeIngredientPlaced(4));
    EXPECT_EQ(getDiamond(), diamonds + 5);
    EXPECT_EQ(board->getCookButton()->getOpacity(), 255);
    runFor(3.0f);
    EXPECT_NE(find("class=SignatureDish_GiftPopup"), nullptr);
    find("class=SignatureDish_GiftPopup")->removeFromParent();

    ASSERT_TRUE(tap(board->getCookButton()));
    EXPECT_TRUE(sdeDishCooked());
    EXPECT_EQ(getDiamond(), diamonds + 10);
    board->removeFromParent();
    runFor(1.0f);
    EXPECT_EQ(getDiamond(), diamonds + 10);
    // The next update of the event list ends the run.
    EXPECT_FALSE(checkTimedEventRun(events::kSignatureDish));
}

}  // namespace

namespace {

TEST_F(EventsTest, InfoPopupMarksTheEventsRunningNow) {
    setEventActive(events::kDeliveryBox, true);
    reachTruck(4);
    activateSDishEvent();
    auto* board = SignatureDish_Popup::create();
    add(board);
    runFor(1.0f);
    ASSERT_TRUE(tap(board->getInfoButton()));
    runFor(1.0f);
    auto* info = dynamic_cast<SignatureDish_InfoPopup*>(find("class=SignatureDish_InfoPopup"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->cardLive(0)) << "delivery box";
    EXPECT_TRUE(info->cardLive(1)) << "signature dish runs";
    EXPECT_FALSE(info->cardLive(3)) << "the level event never";
    EXPECT_FALSE(info->cardLive(4)) << "tournament off";
    ASSERT_TRUE(tap(info->getCloseButton()));
    runFor(1.0f);
    EXPECT_EQ(find("class=SignatureDish_InfoPopup"), nullptr);
}

}  // namespace

namespace {

// The welcome layer shows only during the tour; its Start shows the text and
// its close hides it.
// The Find tag of an ingredient shows the icons of the events that hand it
// out now, one at a time; a full ingredient's gift wobbles, a placed one's
// opens and its Find button goes.
TEST_F(EventsTest, SignatureDishFindTagsAndGiftLooks) {
    reachTruck(4);
    activateSDishEvent();
    setEventActive(events::kDeliveryBox, true);
    store::setInt(keys::sdeIngredientValue(1), 400);
    sdePlaceIngredient(2);
    auto* board = SignatureDish_Popup::create();
    add(board);
    runFor(1.0f);
    auto icons = [&](int n) {
        return int(board->findTag(n)->getChildrenCount()) - 1;  // less the inner plate
    };
    EXPECT_EQ(icons(1), 2) << "the delivery box and the signature dish itself";
    EXPECT_EQ(icons(3), 1);
    ASSERT_TRUE(tap(board->findButton(1)));
    EXPECT_TRUE(board->findTag(1)->isVisible());
    runFor(0.5f);
    ASSERT_TRUE(tap(board->findButton(3)));
    EXPECT_FALSE(board->findTag(1)->isVisible()) << "one tag at a time";
    EXPECT_TRUE(board->findTag(3)->isVisible());
    runFor(2.5f);
    EXPECT_FALSE(board->findTag(3)->isVisible()) << "it hides by itself";

    EXPECT_GT(board->ingredientGift(1)->getNumberOfRunningActions(), 0) << "full: it wobbles";
    EXPECT_EQ(board->ingredientGift(3)->getNumberOfRunningActions(), 0);
    EXPECT_EQ(board->ingredientGift(2)->getDisplayFrameName(), "SDE_IngredientGiftOpen.png");
    EXPECT_FALSE(board->findButton(2)->isVisible());
}

TEST_F(EventsTest, SignatureDishWelcomeLayerFollowsTheTour) {
    reachTruck(4);
    activateSDishEvent();
    auto* plain = SignatureDish_Popup::create();
    add(plain);
    runFor(1.0f);
    EXPECT_FALSE(plain->welcomeShowing());
    plain->removeFromParent();

    isHintAvailable = true;
    HintIdentity = 2037;
    auto* board = SignatureDish_Popup::create();
    add(board);
    runFor(1.0f);
    ASSERT_TRUE(board->welcomeShowing());
    ASSERT_TRUE(tap(board->getWelcomeStart()));
    EXPECT_FALSE(board->getWelcomeStart()->isVisible());
    runFor(1.6f);
    HintIdentity = 2038;
    ASSERT_TRUE(tap(board->getWelcomeClose()));
    EXPECT_FALSE(board->welcomeShowing());
}

}  // namespace

namespace {

// The signature dish's tour over its board, at its tap-anywhere step: the
// board lets the tap go on to the hub bar beneath, both while its backdrop
// still moves in (the bar answers the step) and once it stands (the board
// answers it); either way the tour takes one step a tap and the board stays.
TEST_F(EventsTest, SignatureDishBoardLetsTheToursTapsThrough) {
    reachTruck(4);
    activateSDishEvent();
    struct Case {
        const char* what;
        float openFor;  // seconds the board has been open at the tap
    };
    const Case cases[] = {{"backdrop moving", 0.05f}, {"board standing", 1.5f}};
    for (const Case& c : cases) {
        store::setInt(keys::uiScreenHint(1013), 0);
        UI_TopPanel* bar = addHubBar();
        ASSERT_TRUE(isHintAvailable) << c.what;
        ASSERT_EQ(SelectedHintActivity, 1013) << c.what;
        bar->nextHintStep();  // past the event list's thumbnail
        runFor(0.5f);
        ASSERT_EQ(HintIdentity, hint::kHubTapAnywhere) << c.what;
        bar->OpenPopup(PopupId::SignatureDish, 0, "", false);
        runFor(c.openFor);
        engine::Node* board = find("class=SignatureDish_Popup");
        ASSERT_NE(board, nullptr) << c.what;
        const int step = bar->getHintStep();
        tapAt({300, 200});
        EXPECT_EQ(bar->getHintStep(), step + 1) << c.what << ": one step a tap";
        runFor(1.0f);
        EXPECT_EQ(HintIdentity, hint::kSignatureDishStart) << c.what;
        EXPECT_EQ(find("class=SignatureDish_Popup"), board) << c.what << ": the board stays";
        bar->removeFromParent();
        isHintAvailable = false;
        HintIdentity = hint::kNone;
        runFor(0.1f);
    }
}

}  // namespace
