// The join popup, the leaderboard with its milestone gifts and season end,
// and the prize popup, driven by taps on the sandbox leaderboard.
#include "core/boosters.h"
#include "core/game_state.h"
#include "core/popup_ids.h"
#include "engine/settings_store.h"
#include "game/tournament/tournament_fixture.h"
#include "hub/ui_top_panel.h"
#include "tournament/tournament_entry.h"
#include "tournament/trm_champion_popup.h"
#include "tournament/trm_leaderboard.h"
#include "tournament/trm_league_scroll.h"
#include "tournament/trm_start_popup.h"

namespace {

using trmtest::TournamentTest;

class TournamentPopups : public TournamentTest {
protected:
    // What a restart would read: the settings file as committed so far.
    static int onDisk(const std::string& key) {
        engine::SettingsStore disk(engine::SettingsStore::getInstance()->path());
        return disk.getIntegerForKey(key, -99);
    }
    // The game ended and started again: its state is gone, the title's
    // set-up and the registration run again, the host signs the player in
    // and its records arrive again as they stand.
    void restart() {
        resetGameState();
        fillTitleGlobals();
        registerGameContent();
        signInAs(kMe);
        DataSave::LBSetBothListener();
    }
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

    // The rows are drawn inside a clip shaped by the list's stencil picture.
    bool shaped = false, rowInside = false;
    int depth = 0, shapedDepth = 0;
    for (const engine::DrawCommand& c : render().commands()) {
        if (c.kind == engine::DrawCommand::Kind::Clip) {
            if (!c.clip.begin) {
                if (depth-- == shapedDepth) shapedDepth = 0;
                continue;
            }
            ++depth;
            for (const engine::MeshCommand& m : c.clip.stencil)
                if (m.texture.find("TRMLB_Scrollclip.png") != std::string::npos) {
                    shaped = true;
                    shapedDepth = depth;
                    EXPECT_FLOAT_EQ(c.clip.alphaThreshold, 0.7f);
                }
        } else if (c.kind == engine::DrawCommand::Kind::Mesh && shapedDepth &&
                   c.mesh.texture.find("TRMLB_Panel1_0.png") != std::string::npos) {
            rowInside = true;
        }
    }
    EXPECT_TRUE(shaped);
    EXPECT_TRUE(rowInside);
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
    frames(1);  // sent once the season end is on disk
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

// The prize popup reached from the event list after the window's end, with
// a slow host: the season's end is on disk with the pending prizes before
// the popup shows, so a game ended there pays the place once after a restart.
TEST_F(TournamentPopups, PrizeFromTheEventListSurvivesARestartAndPaysOnce) {
    host("league seed 1 1 900");
    boot();
    join();
    ownScore(1, 100);
    ASSERT_EQ(UserTRMRank, 2);
    host("records delay 240");
    at(march(20, 13));
    EXPECT_EQ(tournamentEntryChoice().first, popupTag(PopupId::TournamentChampion));
    frames(1);  // the frame's commit, before the popup can show
    EXPECT_EQ(onDisk(keys::kTRMPrizeCount), 4);
    EXPECT_EQ(onDisk(keys::kTRMSeasonMonth), keys::kTRMSeasonEnded) << "one commit with the prize";
    // The game ends on the popup before the host answered the season end.
    restart();
    frames(20);
    EXPECT_EQ(tournamentEntryChoice().first, popupTag(PopupId::TournamentChampion));
    const int instantCooks = getBoosterCount(kBoosterInstantCooking);
    auto* champion = open<TRM_ChampionPopup>();
    ASSERT_TRUE(tap(champion->getCollectButton()));
    // Credited and cleared in one commit, the frame's.
    EXPECT_EQ(onDisk(keys::kTRMPrizeCount), 0);
    EXPECT_EQ(onDisk(keys::boosterCount(kBoosterInstantCooking)), instantCooks + 1);
    runFor(5.0f);
    shortTRMMAP();
    EXPECT_FALSE(tournamentSeasonEndDue());
    EXPECT_NE(tournamentEntryChoice().first, popupTag(PopupId::TournamentChampion));
    EXPECT_EQ(getBoosterCount(kBoosterInstantCooking), instantCooks + 1) << "paid once";
}

// A save of an older build: prizes pending while the season's end was never
// recorded. The next entry records that end (and sends it) before the popup,
// and the season does not come due again.
TEST_F(TournamentPopups, OlderSaveWithAPendingPrizeEndsItsSeasonOnce) {
    host("league seed 1 1 900");
    boot();
    join();
    ownScore(1, 100);
    at(march(20, 13));
    store::setInt(keys::trmPrizeCode(0), 9);
    store::setInt(keys::trmPrizeAmount(0), 1);
    store::setInt(keys::kTRMPrizeCount, 1);
    store::flush();
    restart();
    frames(20);
    const std::size_t sends = asked("LBUpdateUser");
    EXPECT_EQ(tournamentEntryChoice().first, popupTag(PopupId::TournamentChampion));
    frames(1);  // the frame's commit, then the send
    EXPECT_EQ(asked("LBUpdateUser"), sends + 1);
    EXPECT_EQ(lastUpdate().at(2), "[0,0,1,0,0,0,0,0]");
    EXPECT_EQ(onDisk(keys::kTRMSeasonMonth), keys::kTRMSeasonEnded);
    EXPECT_EQ(pendingTournamentPrizes().size(), 1u) << "the stored prize, not a second one";
    takePendingTournamentPrizes();
    frames(20);
    shortTRMMAP();
    EXPECT_FALSE(hasPendingTournamentPrizes());
    EXPECT_NE(tournamentEntryChoice().first, popupTag(PopupId::TournamentChampion));
}

// A milestone gift is taken and granted in one commit.
TEST_F(TournamentPopups, AMilestoneIsTakenAndGrantedInOneCommit) {
    boot();
    join();
    ownScore(1, 600);
    const int lollipops = getBoosterCount(5000);
    auto* board = open<TRM_Leaderboard>();
    ASSERT_TRUE(tap(board->milestoneBox(0)));
    EXPECT_EQ(onDisk(keys::kTRMGiftGetCount), 1);
    EXPECT_EQ(onDisk(keys::boosterCount(5000)), lollipops + 1);
}

// The finish tag where each way of ending puts it: on a popup built after
// the window's end, and on one open when the window ends.
TEST_F(TournamentPopups, TheFinishTagSitsWhereItsMomentPutsIt) {
    struct Case {
        const char* name;
        bool endedBeforeBuild;
        engine::Vec2 at;
        engine::Color4B colour;
    };
    const Case cases[] = {
        {"built after the end", true, {588, 514}, {113, 46, 177, 255}},
        {"ended while open", false, {582, 530}, {0, 137, 85, 255}},
    };
    host("league seed 1 1 900");
    boot();
    join();
    ownScore(1, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRM_Leaderboard* board = nullptr;
        if (c.endedBeforeBuild) {
            at(march(20, 13));
            checkTournamentWindow();
            ASSERT_TRUE(IsTournamentCompleted);
            board = open<TRM_Leaderboard>();
        } else {
            at(march(12, 13));
            activateTournament();
            IsTournamentCompleted = false;
            board = open<TRM_Leaderboard>();
            ASSERT_FALSE(board->finishShown());
            at(march(20, 13));
            runFor(0.5f);
        }
        MSSprite* tag = board->finishTagSprite();
        ASSERT_NE(tag, nullptr);
        EXPECT_FLOAT_EQ(tag->getPositionX(), c.at.x);
        EXPECT_FLOAT_EQ(tag->getPositionY(), c.at.y);
        auto* label = dynamic_cast<engine::Label*>(find("class=TRM_Leaderboard/text=Finish"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTextColor().r, c.colour.r);
        EXPECT_EQ(label->getTextColor().g, c.colour.g);
        EXPECT_EQ(label->getTextColor().b, c.colour.b);
        board->removeFromParent();
        frames(1);
    }
}

// A prize shown over its row holds the list still until it hides again: a
// drag meanwhile does not scroll the rows away from it.
TEST_F(TournamentPopups, APrizePeekHoldsTheGroupListStill) {
    host("league seed 1 1 90 80 70 60 50 40 30 20 10");
    boot();
    join();
    auto* board = open<TRM_Leaderboard>();
    ASSERT_EQ(board->rowCount(), 10);
    engine::ScrollView* list = board->list();
    const float top = list->getInnerContainerPosition().y;
    const engine::Vec2 from{583, 80}, to{583, 300};
    ASSERT_TRUE(tap(board->prizeButton(0)));
    runFor(0.6f);
    drag(from, to);
    runFor(0.5f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, top) << "held during the peek";
    runFor(2.0f);
    EXPECT_TRUE(list->isTouchEnabled()) << "given back when the prize hides";
    drag(from, to);
    runFor(0.5f);
    EXPECT_GT(list->getInnerContainerPosition().y, top) << "scrolls again";
}

}  // namespace
