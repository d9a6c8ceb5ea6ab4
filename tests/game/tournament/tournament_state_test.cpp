// The tournament window on the calendar, the league fields of the player's
// record, score sends and joining, on the sandbox leaderboard.
#include "core/popup_ids.h"
#include "events/all_event_list.h"
#include "game/tournament/tournament_fixture.h"
#include "level/level_links.h"
#include "tournament/tournament_entry.h"

namespace {

using trmtest::TournamentTest;

TEST_F(TournamentTest, WindowOpensOnDaysOneToTwentyAndEndsOnDayTwenty) {
    struct Case {
        int day, hour;
        bool opens;
        int64_t secondsLeft;
    };
    const Case cases[] = {
        {1, 10, true, 19 * 86400}, {10, 12, true, 10 * 86400}, {20, 10, true, 0},
        {21, 10, false, 0},        {31, 23, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        setTimerStatus(kSlotTournament, false);
        at(march(c.day, c.hour));
        isSignIn = true;
        activateTournament();
        EXPECT_EQ(getTimerStatus(kSlotTournament), c.opens);
        EXPECT_EQ(tournamentSecondsLeft(), c.secondsLeft);
        if (c.opens) {
            EXPECT_TRUE(isEventActive(2, false));
        }
    }
    // Opened on day 1 at 10:00: still open a second before day 20 at 10:00.
    setTimerStatus(kSlotTournament, false);
    at(march(1, 10));
    activateTournament();
    at(march(20, 10) - 1);
    EXPECT_TRUE(checkTournamentWindow());
    EXPECT_EQ(tournamentSecondsLeft(), 1);
    at(march(20, 10));
    EXPECT_FALSE(checkTournamentWindow());
    EXPECT_FALSE(getTimerStatus(kSlotTournament));
    EXPECT_TRUE(IsTournamentCompleted);
}

TEST_F(TournamentTest, NotEligibleBelowTruckFiveOrSignedOut) {
    isSignIn = false;
    activateTournament();
    EXPECT_FALSE(getTimerStatus(kSlotTournament));
    setTruckStatus(5, 0);
    isSignIn = true;
    if (getReachTruck() < 5) {
        activateTournament();
        EXPECT_FALSE(getTimerStatus(kSlotTournament));
    }
}

// A record that got its league fields after the window opened keeps league
// "0" while the window is open; the first call after the window closed places
// it in league 1, for the next window.
TEST_F(TournamentTest, ARecordMadeInAnOpenWindowGetsLeagueOneAfterTheWindow) {
    isSignIn = true;
    activateTournament();
    ASSERT_TRUE(getTimerStatus(kSlotTournament)) << "the window opened before the record came";
    signInAs(kMe);
    DataSave::LBSetBothListener();
    frames(20);
    ASSERT_EQ(ownField("LeagueReach"), "0");
    const std::size_t sends = asked("LBUpdateUser");
    activateTournament();
    frames(6);
    EXPECT_EQ(ownField("LeagueReach"), "0") << "the open window changes nothing";
    EXPECT_EQ(asked("LBUpdateUser"), sends);
    setTimerStatus(kSlotTournament, false);
    activateTournament();
    frames(6);
    EXPECT_EQ(ownField("LeagueReach"), "1");
}

// Two won levels before the host reports the first score back: the second
// send builds on the first, so no points are lost.
TEST_F(TournamentTest, ScoreSendsBeforeTheAnswerDoNotStartFromTheSameValue) {
    boot();
    join();
    ASSERT_EQ(WhichTournamentStarted, 1);
    host("records delay 30");
    INCTRMScore(1, 5);
    INCTRMScore(1, 7);
    EXPECT_EQ(lastUpdate().at(2), "[12]");
    frames(40);
    EXPECT_EQ(ownField("League1Score"), "12");
    INCTRMScore(1, 3);
    frames(40);
    EXPECT_EQ(ownField("League1Score"), "15");
    EXPECT_EQ(GetTRMScore(1), 15);
    EXPECT_EQ(GetTRMScore(2), 0) << "only the running league is read";
}

TEST_F(TournamentTest, ScoresThatCannotBeSent) {
    boot();
    join();
    const std::size_t sends = asked("LBUpdateUser");
    UserTRMScoreCount = 12;
    INCTRMScore(3, 12);
    EXPECT_EQ(UserTRMScoreCount, 0) << "another league's score is dropped";
    sandbox->setOnline(false);
    UserTRMScoreCount = 9;
    INCTRMScore(1, 9);
    EXPECT_EQ(UserTRMScoreCount, 9) << "offline the count stays";
    EXPECT_EQ(asked("LBUpdateUser"), sends);
}

TEST_F(TournamentTest, JoiningFillsGroupsInTurnAndCountsOnlyTheLeague) {
    host("league seed 1 1 1 2 3 4 5 6 7 8 9 10");
    host("league seed 1 2 1 2 3 4 5 6 7 8 9 10");
    host("league seed 1 3 1 2 3 4 5 6 7 8 9 10");
    host("league seed 1 4 1 2 3 4 5 6 7 8 9");
    host("league seed 2 5 1 2 3 4 5 6 7 8 9 10");
    boot();
    EXPECT_EQ(GetTRMGroupMember(1), 10);
    EXPECT_EQ(GetTRMGroupMember(5), 0) << "players of league 2 do not fill league 1";
    EXPECT_EQ(chooseTournamentGroup(), 4);
    store::setInt(keys::kTRMGiftGetCount, 3);
    join();
    const auto args = lastUpdate();
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[1],
              "[LeagueGroup,LeagueRunning,LeagueReach,League1Score,League2Score,League3Score,"
              "League4Score,League5Score]");
    EXPECT_EQ(args[2], "[4,1,1,0,0,0,0,0]");
    EXPECT_EQ(store::getInt(keys::kTRMGiftGetCount), 0);
    EXPECT_EQ(WhichTournamentGroup, 4);
    EXPECT_EQ(GetTRMGroupMember(4), 10) << "the player counts too";
    EXPECT_EQ(UserTRMRank, 10);
}

TEST_F(TournamentTest, EveryGroupFullPicksOneAtRandom) {
    for (int g = 1; g <= 10; ++g)
        host("league seed 1 " + std::to_string(g) + " 1 1 1 1 1 1 1 1 1 1");
    boot();
    for (int i = 0; i < 20; ++i) {
        const int group = chooseTournamentGroup();
        EXPECT_GE(group, 1);
        EXPECT_LE(group, 10);
    }
    join();
    EXPECT_EQ(GetTRMGroupMember(WhichTournamentGroup), 11);
}

// A season left running (joined in March) is ended when the player comes
// back inside April's window, even after a restart.
TEST_F(TournamentTest, ReturningInANewWindowGetsTheOldSeasonsEnd) {
    boot();
    join();
    EXPECT_FALSE(tournamentSeasonEndDue());
    at(march(5, 12, 0, 4));
    // The March window was closed by a screen of an earlier run of the game.
    EXPECT_FALSE(checkTournamentWindow());
    IsTournamentCompleted = false;
    activateTournament();
    EXPECT_TRUE(getTimerStatus(kSlotTournament)) << "April's window is open";
    EXPECT_TRUE(IsTournamentCompleted) << "and March's season is due to end";
    shortTRMMAP();
    EXPECT_EQ(WhichTournamentStarted, 1);
    completeTournament();
    frames(6);
    EXPECT_EQ(ownField("LeagueRunning"), "0");
    EXPECT_FALSE(tournamentSeasonEndDue());
}

// The event list's "!" on the tournament's row: a league-1 milestone reached
// and not taken. Level play counts for the joined league while the window is
// open.
TEST_F(TournamentTest, RowMarkAndLevelLeagueFollowTheJoinedLeague) {
    at(march(3, 10));
    boot();
    EXPECT_EQ(eventlinks::tournamentLeague(), 0) << "not joined";
    join();
    ASSERT_EQ(WhichTournamentStarted, 1);
    EXPECT_EQ(eventlinks::tournamentLeague(), 1);
    struct Case {
        int score, taken;
        bool marked;
    };
    const Case cases[] = {{124, 0, false},  {125, 0, true},  {499, 1, false},  {500, 1, true},
                          {1249, 2, false}, {1250, 2, true}, {5000, 3, false}, {5000, -1, false}};
    for (const Case& c : cases) {
        ownScore(1, c.score);
        store::setInt(keys::kTRMGiftGetCount, c.taken);
        EXPECT_EQ(isEventExclamation(events::kTournament), c.marked)
            << "score " << c.score << ", gifts taken " << c.taken;
    }
    WhichTournamentStarted = 2;
    store::setInt(keys::kTRMGiftGetCount, 0);
    EXPECT_FALSE(isEventExclamation(events::kTournament)) << "league 1 only";
    WhichTournamentStarted = 1;
    at(march(21, 10));
    EXPECT_FALSE(checkTournamentWindow());
    EXPECT_EQ(eventlinks::tournamentLeague(), 0) << "the window is closed";
}

// A tour pointing at another row: the tournament row still says first that
// the player is signed out or offline, then takes the tap as nothing.
TEST_F(TournamentTest, TheRowsSignInAndConnectionAlertsComeBeforeAnotherRowsTour) {
    boot();
    join();
    using Choice = std::pair<int, std::string>;
    sandbox->setOnline(false);
    EXPECT_EQ(tournamentEntryChoice(false),
              (Choice{0, "Please Check Your Internet Connection And Try Again..!"}));
    sandbox->setOnline(true);
    EXPECT_EQ(tournamentEntryChoice(false), (Choice{0, ""})) << "the tap opens nothing";
    EXPECT_EQ(tournamentEntryChoice(true).first, popupTag(PopupId::TournamentLeaderboard));
    isSignIn = false;
    EXPECT_EQ(tournamentEntryChoice(false),
              (Choice{0, "Please sign in to participate in tournament."}));
}

}  // namespace
