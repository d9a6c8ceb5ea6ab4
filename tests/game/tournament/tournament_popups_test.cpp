// The join popup, the leaderboard with its milestone gifts and season end,
// and the prize popup, driven by taps on the sandbox leaderboard.
#include "core/boosters.h"
#include "game/tournament/tournament_fixture.h"
#include "hub/popup_ids.h"
#include "hub/ui_top_panel.h"
#include "tournament/trm_champion_popup.h"
#include "tournament/trm_leaderboard.h"
#include "tournament/trm_league_scroll.h"
#include "tournament/trm_start_popup.h"

namespace {

using trmtest::TournamentTest;

class TournamentPopups : public TournamentTest {
protected:
    template <class T>
    T* open() {
        T* popup = T::create();
        add(popup);
        runFor(1.0f);
        return popup;
    }
};

TEST_F(TournamentPopups, StartJoinsTheReachedLeagueAndCountsDown) {
    host("league seed 1 1 5 5 5 5 5 5 5 5 5 5");
    boot();
    auto* start = open<TRM_StartPopup>();
    EXPECT_EQ(start->getCountdownLabel()->getString(), "10d 0h");
    ASSERT_TRUE(tap(start->getStartButton()));
    EXPECT_EQ(WhichTournamentStarted, 1);
    EXPECT_EQ(WhichTournamentGroup, 2) << "group 1 is full";
    runFor(1.0f);
    EXPECT_EQ(find("class=TRM_StartPopup"), nullptr) << "the popup left";
}

TEST_F(TournamentPopups, LeagueOneMilestonesAreTakenOnceInOrder) {
    boot();
    join();
    ownScore(1, 600);
    const int lollipops = getBoosterCount(5000);
    auto* board = open<TRM_Leaderboard>();
    EXPECT_EQ(board->rowCount(), 1);
    ASSERT_TRUE(tap(board->milestoneBox(1)));
    EXPECT_EQ(store::getInt(keys::kTRMGiftGetCount), 0) << "box 2 is not next: only a peek";
    runFor(3.0f);
    ASSERT_TRUE(tap(board->milestoneBox(0)));
    EXPECT_EQ(store::getInt(keys::kTRMGiftGetCount), 1);
    EXPECT_EQ(getBoosterCount(5000), lollipops + 1);
    tap(board->milestoneBox(1));
    EXPECT_EQ(store::getInt(keys::kTRMGiftGetCount), 1) << "taps wait 2 s after a collection";
    runFor(2.5f);
    ASSERT_TRUE(tap(board->milestoneBox(1)));
    EXPECT_EQ(store::getInt(keys::kTRMGiftGetCount), 2);
    EXPECT_EQ(getBoosterCount(5000), lollipops + 3);
    runFor(3.0f);
    board->removeFromParent();
    // Reopened while the score reads 0 (the map being rebuilt): the count
    // stays, so no box can be taken twice.
    isUserMAPUpdating = true;
    auto* again = open<TRM_Leaderboard>();
    isUserMAPUpdating = false;
    EXPECT_EQ(store::getInt(keys::kTRMGiftGetCount), 2);
    EXPECT_FALSE(again->milestoneBox(0)->isVisible());
}

TEST_F(TournamentPopups, ScoreRisesOnTheLeaderboardAfterAWonLevel) {
    host("league seed 1 1 40 30");
    boot();
    join();
    INCTRMScore(1, 35);
    frames(6);
    shortTRMMAP();
    auto* board = open<TRM_Leaderboard>();
    ASSERT_EQ(board->rowCount(), 3);
    EXPECT_EQ(board->scoreLabel(1)->getString(), "35");
    EXPECT_EQ(board->rankLabel()->getString(), "2");
    EXPECT_NE(board->prizeButton(2), nullptr);
    auto* ladder =
        dynamic_cast<TRM_LeagueScroll*>(board->getChildByTag(TRM_Leaderboard::kLadderTag));
    ASSERT_NE(ladder, nullptr);
}

// The window ends while the leaderboard is open: closing ends the season,
// and the prize popup grants the place's prizes once.
TEST_F(TournamentPopups, ClosingAfterTheEndRunsTheSeasonEndAndThePrizesComeOnce) {
    host("league seed 1 1 900");
    boot();
    join();
    ownScore(1, 100);
    ASSERT_EQ(UserTRMRank, 2);
    auto* hub = UI_TopPanel::create();
    add(hub);
    runFor(1.0f);
    hub->removeChildByTag(popupTag(PopupId::SyncProgress));  // the sign-in's sync overlay
    hub->OpenPopup(PopupId::TournamentLeaderboard, 0, "", false);
    runFor(1.0f);
    auto* board = dynamic_cast<TRM_Leaderboard*>(find("class=TRM_Leaderboard"));
    ASSERT_NE(board, nullptr);
    at(march(20, 13));
    runFor(0.5f);
    EXPECT_TRUE(board->finishShown());
    EXPECT_TRUE(IsTournamentCompleted);
    ASSERT_TRUE(tap(board->getCloseButton()));
    EXPECT_EQ(lastUpdate().at(2), "[0,0,1,0,0,0,0,0]") << "last of two in league 1 stays";
    runFor(1.5f);
    auto* champion = dynamic_cast<TRM_ChampionPopup*>(find("class=TRM_ChampionPopup"));
    ASSERT_NE(champion, nullptr);
    EXPECT_EQ(champion->prizeSprites().size(), 4u);
    const int instantCooks = getBoosterCount(5003);
    ASSERT_TRUE(tap(champion->getCollectButton()));
    tap(champion->getCollectButton());
    EXPECT_EQ(getBoosterCount(5003), instantCooks + 1);
    EXPECT_FALSE(hasPendingTournamentPrizes());
    runFor(5.0f);
    EXPECT_EQ(find("class=TRM_ChampionPopup"), nullptr);
}

}  // namespace
