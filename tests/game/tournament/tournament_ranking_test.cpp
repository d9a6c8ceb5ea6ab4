// Ranking a group, the promotion table, the season end and its prizes.
#include "game/tournament/tournament_fixture.h"
#include "tournament/tournament_entry.h"

namespace {

using trmtest::TournamentTest;

// P promoted, S stays, D demoted, by place, for groups of 1 to 10.
TEST(TournamentPromotion, TableByGroupSizeAndLeague) {
    const char* middle[] = {"D",      "SD",      "SSD",      "SSSD",      "PSSDD",
                            "PSSSDD", "PSSSSDD", "PSSSSSDD", "PSSSSSSDD", "PPSSSSSDDD"};
    for (int n = 1; n <= 10; ++n) {
        for (int rank = 1; rank <= n; ++rank) {
            SCOPED_TRACE(testing::Message() << rank << " of " << n);
            const char mark = middle[n - 1][rank - 1];
            const int step = mark == 'P' ? 1 : mark == 'D' ? -1 : 0;
            for (int league : {2, 3, 4})
                EXPECT_EQ(tournamentNewLeague(league, rank, n), league + step);
            EXPECT_EQ(tournamentNewLeague(1, rank, n), step > 0 ? 2 : 1);
            EXPECT_EQ(tournamentNewLeague(5, rank, n), step < 0 ? 4 : 5);
        }
    }
    // A player not found in the group keeps the league, whatever its size.
    for (int n : {0, 1, 10}) EXPECT_EQ(tournamentNewLeague(3, 0, n), 3);
    EXPECT_EQ(tournamentNewLeague(3, 11, 10), 3) << "a place outside the group";
}

TEST_F(TournamentTest, EqualScoresRankByPlayerId) {
    host("league seed 1 1 300 500 300");
    boot();
    joinTournament();
    frames(6);
    ownScore(1, 300);
    ASSERT_EQ(UserTRMIDLocal.size(), 4u);
    EXPECT_EQ(UserTRMIDLocal[0], "league1.group1.2");
    EXPECT_EQ(UserTRMIDLocal[1], "chef.me");
    EXPECT_EQ(UserTRMIDLocal[2], "league1.group1.1");
    EXPECT_EQ(UserTRMIDLocal[3], "league1.group1.3");
    EXPECT_EQ(UserTRMScore, (std::vector<int>{500, 300, 300, 300}));
    EXPECT_EQ(UserTRMRank, 2);
    ASSERT_EQ(UserTRMMAPLocal.size(), 4u);
    EXPECT_EQ(UserTRMMAPLocal[1].at("ID"), "chef.me");
}

TEST_F(TournamentTest, PrizesByPlaceWithEventReplacements) {
    host("league seed 1 1 900 800");
    boot();
    join();
    EXPECT_EQ(tournamentPrizesOf(1).size(), 7u);
    EXPECT_EQ(tournamentPrizesOf(2).size(), 4u);
    EXPECT_EQ(tournamentPrizesOf(4).front().code, 9);
    EXPECT_TRUE(tournamentPrizesOf(7).empty());
    EXPECT_EQ(tournamentPrizesOf(1).back().count, 30);
    setEventActive(1, true);
    SaveTimeCommon(kSlotSignatureDish);
    shortTRMMAP();
    EXPECT_EQ(tournamentPrizesOf(1)[2].code, 13);
    EXPECT_EQ(tournamentPrizesOf(1)[2].count, 7);
    EXPECT_EQ(tournamentPrizesOf(3)[0].code, 15);
}

// Place 2 of 3 in league 1: the season end writes league 1 again, the prizes
// of place 2 wait in the store until taken, and a second end does nothing.
TEST_F(TournamentTest, SeasonEndKeepsThePrizesBeforeClearing) {
    host("league seed 1 1 900 100");
    boot();
    join();
    ownScore(1, 500);
    ASSERT_EQ(UserTRMRank, 2);
    IsTournamentCompleted = true;
    completeTournament();
    frames(1);  // the records hear of it once the season end is on disk
    EXPECT_EQ(lastUpdate().at(2), "[0,0,1,0,0,0,0,0]");
    EXPECT_EQ(WhichTournamentStarted, 0);
    EXPECT_FALSE(IsTournamentCompleted);
    ASSERT_TRUE(hasPendingTournamentPrizes());
    EXPECT_EQ(pendingTournamentPrizes().size(), 4u);
    const std::size_t sends = asked("LBUpdateUser");
    completeTournament();
    EXPECT_EQ(asked("LBUpdateUser"), sends);
    // Before the host reports the cleared fields, the old season shows again;
    // it is not ended twice and its prizes are not kept twice.
    shortTRMMAP();
    EXPECT_FALSE(tournamentSeasonEndDue());
    const GiftList taken = takePendingTournamentPrizes();
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_FALSE(hasPendingTournamentPrizes());
    completeTournament();
    EXPECT_FALSE(hasPendingTournamentPrizes());
}

TEST_F(TournamentTest, FirstOfTenIsPromotedAndOtherPlayersSeasonEndsMoveTheGroup) {
    host("league seed 2 3 10 20 30 40 50 60 70 80 90");
    boot();
    WhichTournamentReach = 2;
    joinTournament();
    frames(6);
    shortTRMMAP();
    ASSERT_EQ(WhichTournamentGroup, 1) << "group 1 of league 2 was empty";
    // Another group: move the player there by the host's record.
    host("record user chef.me LeagueGroup=3 League2Score=95");
    frames(4);
    shortTRMMAP();
    EXPECT_EQ(UserTRMRank, 1);
    EXPECT_EQ(UserTRMMAPLocal.size(), 10u);
    host("league end league2.group3.9 3");
    frames(4);
    shortTRMMAP();
    EXPECT_EQ(UserTRMMAPLocal.size(), 9u) << "a player whose season ended leaves the list";
    completeTournament();
    frames(1);  // the records hear of it once the season end is on disk
    EXPECT_EQ(lastUpdate().at(2), "[0,0,3,0,0,0,0,0]");
}

TEST_F(TournamentTest, PlayerNotFoundNeverPromotes) {
    host("league seed 3 1 10 20");
    boot();
    UserTRMRank = 1;  // from an earlier season
    WhichTournamentReach = 3;
    joinTournament();
    // The host never reports the join back: the player is in no group list.
    host("records fail on");
    shortTRMMAP();
    WhichTournamentStarted = 3;
    WhichTournamentGroup = 1;
    WhichTournamentReach = 3;
    UserTRMRank = 0;
    completeTournament();
    frames(1);  // the records hear of it once the season end is on disk
    EXPECT_EQ(lastUpdate().at(2), "[0,0,3,0,0,0,0,0]");
    EXPECT_FALSE(hasPendingTournamentPrizes());
}

}  // namespace

// The season's end refused by the host: the device keeps the end and the
// prizes once; the record still shows the league running, so the end is
// sent again (no prizes kept again) until the record takes it, and the event
// list asks to sync instead of opening last month's board.
TEST_F(TournamentTest, RefusedSeasonEndIsSentAgainWithoutPrizes) {
    host("league seed 1 1 900 100");
    boot();
    join();
    ownScore(1, 500);
    ASSERT_EQ(UserTRMRank, 2);
    host("records fail on");
    IsTournamentCompleted = true;
    completeTournament();
    frames(6);
    shortTRMMAP();
    ASSERT_TRUE(tournamentSeasonEndRecorded());
    ASSERT_EQ(GetUserTRMRunning(), 1) << "the refused write left the record running";
    EXPECT_TRUE(tournamentSeasonEndUnsent());
    EXPECT_FALSE(tournamentSeasonEndDue()) << "the end is not due a second time";
    const GiftList taken = takePendingTournamentPrizes();
    ASSERT_EQ(taken.size(), 4u);

    const std::size_t sends = asked("LBUpdateUser");
    EXPECT_EQ(tournamentEntryChoice(),
              (std::pair<int, std::string>{0, "Please sync your leaderboard progress properly!"}));
    frames(1);  // sent once the season end is on disk
    EXPECT_EQ(asked("LBUpdateUser"), sends + 1);
    EXPECT_EQ(lastUpdate().at(2), "[0,0,1,0,0,0,0,0]");
    EXPECT_FALSE(hasPendingTournamentPrizes()) << "a resend keeps no prizes";

    host("records fail off");
    EXPECT_TRUE(resendTournamentSeasonEnd());
    frames(6);
    EXPECT_EQ(GetUserTRMRunning(), 0);
    EXPECT_EQ(GetUserTRMReach(), 1);
    EXPECT_FALSE(tournamentSeasonEndUnsent());
    EXPECT_FALSE(resendTournamentSeasonEnd()) << "nothing more to send";
    EXPECT_FALSE(hasPendingTournamentPrizes());
}
