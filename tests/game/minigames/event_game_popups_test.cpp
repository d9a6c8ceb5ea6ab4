// Pick the plate and roll the dice played through their popups.
#include <set>

#include "core/currency.h"
#include "core/daily_tasks.h"
#include "core/popup_ids.h"
#include "core/store.h"
#include "engine/settings_store.h"
#include "events/event_gifts.h"
#include "game/hub/hub_fixture.h"
#include "hub/ui_top_panel.h"
#include "minigames/minigame_keys.h"
#include "minigames/pick_plate_play_area.h"
#include "minigames/pick_plate_result_popups.h"
#include "minigames/pick_plate_start_popup.h"
#include "minigames/pick_plate_state.h"
#include "minigames/roll_dice_board.h"
#include "minigames/roll_dice_start_popup.h"
#include "minigames/roll_dice_state.h"

namespace {

using hubtest::HubTest;

// Opens popups on the hub fixture's scene, which owns them. The raw pointers are good only while
// the popup is still on the scene.
class EventGamePopups : public HubTest {
protected:
    PickPlate_PAPopup* openPlayArea() {
        auto* area = PickPlate_PAPopup::create();
        add(area);
        runFor(1.0f);
        return area;
    }
    // Finds the first plate whose lid is still on and that is empty, or not empty, as asked.
    // Opened plates are skipped, so after a continue the plate already found no longer counts.
    // Returns -1 when none fits.
    int platePicked(PickPlate_PAPopup* area, bool empty) {
        for (int i = 0; i < 4; ++i)
            if ((area->plateGift(i) == kPickPlateEmpty) == empty && area->lid(i)->isVisible())
                return i;
        return -1;
    }
};

TEST_F(EventGamePopups, PickPlateStartOffersTheFreePlayOnceADay) {
    PPEventFreePlayEnable(true);
    auto* start = PickPlate_StartPopup::create();
    add(start);
    runFor(1.0f);
    EXPECT_TRUE(start->getFreePlayButton()->isVisible());
    EXPECT_FALSE(start->getPlayButton()->isVisible());
    start->removeFromParent();
    PPEventFreePlayEnable(false);
    // kStartTime is noon: less 12 hours is midnight, plus 10 and a half hours is 10:30. The label
    // then reads 13h 29m, a minute under the 13 h 30 min to midnight.
    clock().setNow(coretest::kStartTime - 12 * 3600 + 10 * 3600 + 30 * 60);  // 10:30
    auto* paid = PickPlate_StartPopup::create();
    add(paid);
    runFor(1.0f);
    EXPECT_TRUE(paid->getPlayButton()->isVisible());
    EXPECT_EQ(paid->getCountdownLabel()->getString(), "Free Play After 13h 29m");
    // One diamond below the price of 50, to test the edge.
    INCDiamond(49, false);
    ASSERT_TRUE(tap(paid->getPlayButton()));
    runFor(1.0f);
    EXPECT_EQ(getDiamond(), 49) << "one short: an alert, nothing taken";
    EXPECT_NE(find("class=AleartMsgCommon"), nullptr);
}

// The day's free play comes back with the daily reset after midnight; a
// clock moved to 23:59 or back over a midnight seen already gives none.
TEST_F(EventGamePopups, PickPlateFreePlayReturnsOnlyPastTheLastResetDay) {
    // Noon plus 12 hours, the start of the next day. The times below are offsets from it in
    // seconds.
    const int64_t midnight = coretest::kStartTime + 12 * 3600;
    clock().setNow(midnight - 120);
    // Run at 23:58 so that the day before midnight is the last reset day when the popup opens.
    CreateNewDailyChallange();
    PPEventFreePlayEnable(false);
    auto* start = PickPlate_StartPopup::create();
    add(start);
    clock().setNow(midnight - 30);  // 23:59:30
    // The clock jump alone changes nothing that is checked; the open popup needs frames to notice
    // the new date.
    runFor(1.0f);
    EXPECT_FALSE(PPEventFreePlayAvailable()) << "not before the date changes";
    clock().setNow(midnight + 30);
    runFor(1.0f);
    EXPECT_TRUE(PPEventFreePlayAvailable());
    start->removeFromParent();
    PPEventFreePlayEnable(false);  // played
    auto* again = PickPlate_StartPopup::create();
    add(again);
    // Midnight + 30 is the same moment that gave the free play above. It gives none now because
    // that day's play is spent, and stepping back before midnight in between doesn't make the day
    // new again.
    for (int64_t t : {midnight - 30, midnight + 30, midnight - 30}) {
        clock().setNow(t);
        runFor(1.0f);
        EXPECT_FALSE(PPEventFreePlayAvailable()) << t - midnight;
    }
}

TEST_F(EventGamePopups, PickPlateRewardsClimbAndTheEmptyPlateCostsToContinue) {
    auto* area = openPlayArea();
    EXPECT_EQ(PPEventGetLevel(), 1);
    EXPECT_EQ(platePicked(area, true), -1) << "level 1 has no empty plate";
    std::set<int> gifts;
    for (int i = 0; i < 4; ++i) gifts.insert(area->plateGift(i));
    EXPECT_EQ(gifts.size(), 4u) << "four different gifts";
    // Read before the tap, because the next level deals new plates.
    const int gift = area->plateGift(0), amount = area->plateAmount(0);
    ASSERT_TRUE(tap(area->plate(0)));
    // Leaves time for the lid to open and level 2 to be dealt before its plates are searched.
    runFor(3.0f);
    EXPECT_EQ(PPEventGetLevel(), 2);
    EXPECT_EQ(PPEventGetGiftCollected(gift), amount);
    const int empty = platePicked(area, true);
    ASSERT_GE(empty, 0) << "level 2 hides one empty plate";
    ASSERT_TRUE(tap(area->plate(empty)));
    runFor(2.0f);
    auto* fail = dynamic_cast<PickPlate_FailPopup*>(find("class=PickPlate_FailPopup"));
    ASSERT_NE(fail, nullptr);
    // The diamonds added next match this price exactly, so the continue leaves 0.
    EXPECT_EQ(fail->getPrice(), 20);
    INCDiamond(20, false);
    ASSERT_TRUE(tap(fail->getPlayButton()));
    runFor(3.0f);
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_EQ(PPEventGetLevel(), 2) << "the same level again";
    EXPECT_FALSE(area->lid(empty)->isVisible()) << "the found plate stays open";
    // The continue removes the risk for this level: the lids still on hide gifts only, so
    // platePicked finds no empty plate.
    EXPECT_EQ(platePicked(area, true), -1) << "and none is empty after a continue";
}

TEST_F(EventGamePopups, PickPlateClaimCreditsTheRunAndGiveUpNothing) {
    auto* area = openPlayArea();
    // Puts 25 of gift 12 into the run without playing. The coin count at the end shows that this
    // gift is paid in coins.
    PPEventINCGiftCollected(12, 25);
    // Read after the gift was collected. If collecting already paid the coins, the final sum of
    // coins + 25 would be wrong.
    const int coins = getCoin();
    tap(area->getExitButton());
    runFor(1.0f);
    auto* exit = dynamic_cast<PickPlate_ExitPopup*>(find("class=PickPlate_ExitPopup"));
    ASSERT_NE(exit, nullptr);
    // The claim button can't be relied on as soon as the popup is found, so more time passes
    // before the tap.
    runFor(1.5f);
    ASSERT_TRUE(tap(exit->getClaimButton()));
    runFor(1.0f);
    auto* win = dynamic_cast<PickPlate_WinPopup*>(find("class=PickPlate_WinPopup"));
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->isBigWin());
    ASSERT_TRUE(tap(win->getClaimButton()));
    // A second tap in the same frame, with its result ignored: it may miss, but it must not pay
    // again.
    tap(win->getClaimButton());
    runFor(3.0f);
    EXPECT_EQ(getCoin(), coins + 25) << "credited once";
    EXPECT_EQ(find("class=PickPlate_PAPopup"), nullptr);
}

// The start popup's Roll leads to the board, opened by the hub bar; the
// popup goes.
TEST_F(EventGamePopups, RollDiceStartsRollOpensTheBoard) {
    store::setInt(keys::kRDTotalTokens, 10);
    auto* hub = UI_TopPanel::create();
    add(hub);
    runFor(1.0f);
    // Goes through the hub bar instead of creating the popup directly, since the bar is what opens
    // the board after Roll.
    hub->OpenPopup(PopupId::RollDiceStart, 0, "", false);
    runFor(1.0f);
    auto* start = dynamic_cast<RollDiceStartPopup*>(find("class=RollDiceStartPopup"));
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(tap(start->getRollButton()));
    runFor(1.0f);
    EXPECT_EQ(find("class=RollDiceStartPopup"), nullptr);
    EXPECT_NE(find("class=RollDicePAPopup"), nullptr);
}

TEST_F(EventGamePopups, RollDiceWalksTakesTheTokensAndCollectsTheSquare) {
    // Puts the player back on square 1, from which the target is counted.
    RDEventResetValues();
    // Exactly one roll's cost, so the first tap leaves 0 tokens and the second can't roll.
    store::setInt(keys::kRDTotalTokens, 10);
    auto* board = RollDicePAPopup::create();
    add(board);
    runFor(1.0f);
    ASSERT_TRUE(tap(board->getRollButton()));
    // The tokens, the move and the landing square's reward are one commit of
    // the tap; the dice and the walk only show them.
    EXPECT_EQ(engine::SettingsStore::getInstance()->pendingChanges(), 0u);
    EXPECT_EQ(RD_GetEarnToken(), 0);
    const auto dice = board->lastRoll();
    // With dice of 3 and 4 the player goes from square 1 to 1 + 3 + 4 = 8.
    const int target = 1 + dice[0] + dice[1];
    EXPECT_EQ(RD_GETPlayerPos(), target);
    EXPECT_TRUE(RD_GetIsRewardCollected(target));
    // Taken after the tap, when the reward is already in, so an extra payment during the walk
    // would show as a difference.
    const int coinsNow = getCoin(), diamondsNow = getDiamond();
    runFor(8.0f);
    EXPECT_EQ(getCoin(), coinsNow) << "the walk pays nothing more";
    EXPECT_EQ(getDiamond(), diamondsNow);
    EXPECT_TRUE(RD_GetIsRewardCollected(target));
    // A collected square loses its picture once the walk is over. A Surprise square may keep it,
    // so a visible one fails only when it is of another kind.
    EXPECT_FALSE(board->squareSprite(target)->isVisible() &&
                 rollDiceSquareKind(target) != RollDiceSquare::Surprise);
    ASSERT_TRUE(tap(board->getRollButton()));
    runFor(1.0f);
    EXPECT_EQ(RD_GETPlayerPos(), target) << "without 10 tokens a tap only shows the rules";
}

TEST_F(EventGamePopups, RollDiceFourKeysOpenTheChestWhichResetsTheBoard) {
    RDEventResetValues();
    RD_SETRandomRewards();
    // These four squares hold the keys. Marking them collected lets the chest open with the board,
    // without a roll.
    for (int s : {6, 12, 18, 24}) RD_SetRewardCollected(s);
    // Any square but 1 would do: the return to 1 at the end then shows that the reset happened.
    store::setInt(keys::kRDPlayerPos, 20);
    auto* board = RollDicePAPopup::create();
    add(board);
    runFor(3.0f);
    ASSERT_TRUE(board->chestShown());
    ASSERT_EQ(board->chestRewards().size(), 5u);
    // The chest's last reward has the fixed code 9, while the others aren't checked.
    EXPECT_EQ(board->chestRewards().back().code, 9);
    // Collect stays hidden 3 s after the board is added and can be tapped at 4.5 s, so both waits
    // are part of the check.
    EXPECT_FALSE(board->getCollectButton()->isVisible()) << "the chest is still opening";
    runFor(1.5f);
    ASSERT_TRUE(tap(board->getCollectButton()));
    runFor(3.0f);
    EXPECT_FALSE(board->chestShown());
    EXPECT_EQ(RD_GETPlayerPos(), 1);
    EXPECT_EQ(rollDiceKeysCollected(), 0);
}

}  // namespace
