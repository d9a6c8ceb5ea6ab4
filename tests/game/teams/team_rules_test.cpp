// The team rules over the record maps: membership, rankings, search, the
// leave repair plans, join requests, chat kinds and heart answers.
#include "teams/team_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "core/globals.h"
#include "engine/clock.h"
#include "game/core/core_fixture.h"
#include "online/record_fields.h"
#include "teams/heart_ledger.h"
#include "teams/teams_keys.h"

namespace {

// A fixture whose tests stage records in process-wide maps through user() and team(), call a rule,
// and check the plan, list or text it returns. Many rules look players and teams up in those maps
// instead of taking them as arguments, so the records must be in place before the call. The player
// at the device is "me.1" throughout. Since user() and team() replace a whole record, one test can
// stage several situations in turn, but records it does not replace stay for the next one.
class TeamRules : public coretest::CoreTest {
protected:
    // The base goes first, so whatever its set-up leaves in the maps is dropped before a test adds
    // its own records.
    void SetUp() override {
        CoreTest::SetUp();
        clear();
        UserID = "me.1";
    }
    void TearDown() override {
        clear();
        UserID.clear();
        CoreTest::TearDown();
    }
    // Runs before and after each test: the maps outlive the fixture, and a leftover record would
    // turn up in another test's rankings, search or mailbox.
    static void clear() {
        LBUserDetailsNew.clear();
        LBTeamDetailsNew.clear();
        LBTChatHeartRequest.clear();
        MailData.clear();
    }
    // Numbers are held as text, and team "0" means no team. The display name is "N" plus the id,
    // so "a.2" is expected as "Na.2" where a rule copies a name.
    static void user(const std::string& id, const std::string& level, const std::string& team) {
        LBUserDetailsNew[id] = {{"ID", id},
                                {"DisplayName", "N" + id},
                                {"ReachLevel", level},
                                {"TeamID", team},
                                {"Country", "IN"}};
    }
    // Members are fields of the team record itself, keyed by player id with the display name as
    // value. A member needs no user record, which lets a test stage one that is missing.
    static void team(const std::string& id, const std::vector<std::string>& members,
                     const std::string& name = "Team") {
        FieldRecord r;
        // The defaults must come first: this loop run later would put "0" over the id, the name
        // and the count.
        for (const auto& f : enum_TeamDetail) r[f] = "0";
        r["TeamID"] = id;
        r["TeamName"] = name;
        r["Member"] = std::to_string(members.size());
        for (const auto& m : members) r[m] = "N" + m;
        LBTeamDetailsNew[id] = r;
    }
};

TEST_F(TeamRules, MembershipReadsTheOwnRecord) {
    EXPECT_FALSE(isUserMemberOfTeam("me.1"));  // an empty record store
    user("me.1", "5", "0");
    EXPECT_FALSE(isUserMemberOfTeam("me.1"));
    LBUserDetailsNew["me.1"]["TeamID"] = "t.1";
    EXPECT_TRUE(isUserMemberOfTeam("me.1"));
    // Only a stored "0" means no team. A record that lacks the field still counts as a member,
    // while a player without a record does not.
    LBUserDetailsNew["me.1"].erase("TeamID");
    EXPECT_TRUE(isUserMemberOfTeam("me.1"));
    EXPECT_FALSE(isUserMemberOfTeam("other"));
}

TEST_F(TeamRules, ExchangeSortKeepsTheGivenExample) {
    // Scores 2 (A), 1 (B), 2 (C), 3 (D) end as D, C, A, B.
    std::vector<int> scores = {2, 1, 2, 3};
    std::vector<std::string> ids = {"A", "B", "C", "D"};
    // Ties do not keep their order: A stood before C and ends after it. Swapping each slot with
    // any later, strictly greater score gives D B C A after the first slot, then D C B A, then D C
    // A B. A stable sort would fail here.
    teams::exchangeSortDescending(scores, ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"D", "C", "A", "B"}));
    EXPECT_EQ(scores, (std::vector<int>{3, 2, 2, 1}));
    // Levels A 4, B 4, C 6 rank C, B, A.
    scores = {4, 4, 6};
    ids = {"A", "B", "C"};
    teams::exchangeSortDescending(scores, ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"C", "B", "A"}));
}

// Team t.a sums to 10 + 20 = 30 in spite of its stored 999, and t.b to 40 + 0. The empty t.e still
// ranks, with 0. A player without a team ranks too, and a negative level is kept as it is.
TEST_F(TeamRules, RankingsSumMembersLevelsNotTheStoredScore) {
    user("a.1", "10", "t.a");
    user("a.2", "20", "t.a");
    user("b.1", "40", "t.b");
    user("c.1", "-5", "0");
    team("t.a", {"a.1", "a.2"});
    team("t.b", {"b.1", "ghost.1"});  // a member without a record adds nothing
    team("t.e", {});
    LBTeamDetailsNew["t.a"]["TeamScore"] = "999";
    FieldRecord nameless = {{"TeamName", "x"}};
    LBTeamDetailsNew["t.x"] = nameless;                 // no "TeamID": not ranked
    LBUserDetailsNew["noid"] = {{"ReachLevel", "80"}};  // no "ID": not ranked

    const teams::Rankings r = teams::rankTeamsAndPlayers();
    EXPECT_EQ(r.teamIds, (std::vector<std::string>{"t.b", "t.a", "t.e"}));
    EXPECT_EQ(r.teamScores, (std::vector<int>{40, 30, 0}));
    // The ids, scores and records are parallel lists, so one index must name the same team in each
    // of them.
    ASSERT_EQ(r.teams.size(), 3u);
    EXPECT_EQ(r.teams[0].at("TeamID"), "t.b");
    EXPECT_EQ(r.playerIds, (std::vector<std::string>{"b.1", "a.2", "a.1", "c.1"}));
    EXPECT_EQ(r.playerLevels.back(), -5);
    EXPECT_EQ(r.players.size(), r.playerIds.size());
}

TEST_F(TeamRules, MembersListByLevelAndTheirLevelsMakeTheScore) {
    user("m.a", "30", "t.m");
    user("m.b", "55", "t.m");
    user("m.c", "30", "t.m");
    user("m.d", "12", "t.m");
    team("t.m", {"m.a", "m.b", "m.c", "m.d"});
    LBTeamDetailsNew["t.m"]["TeamScore"] = "999";
    // The order in which the record yields its members is taken as the reference, so the tie check
    // below does not depend on how the map sorts its keys.
    const std::vector<std::string> given = getTeamMember(LBTeamDetailsNew["t.m"]);
    const teams::MemberLevels m = teams::membersByLevel(LBTeamDetailsNew["t.m"]);
    EXPECT_EQ(m.levels, (std::vector<int>{55, 30, 30, 12}));
    // 55 + 30 + 30 + 12 = 127; the stored 999 plays no part.
    EXPECT_EQ(m.score, 127);
    ASSERT_EQ(m.ids.size(), 4u);
    EXPECT_EQ(m.ids[0], "m.b");
    EXPECT_EQ(m.ids[3], "m.d");
    // Equal levels keep the record's order.
    const auto at = [&given](const std::string& id) {
        return std::find(given.begin(), given.end(), id) - given.begin();
    };
    EXPECT_EQ(m.ids[1], at("m.a") < at("m.c") ? "m.a" : "m.c");
}

TEST_F(TeamRules, SearchMatchesNamesAndSkipsTheOwnTeam) {
    user("me.1", "5", "own.1");
    team("x.1", {"p.a"}, "xabcx");
    team("x.2", {"p.b", "p.c"}, "Abcd");
    team("x.3", {"p.d"}, "A B C");
    team("own.1", {"me.1"}, "abc mine");
    auto names = [](const std::vector<FieldRecord>& found) {
        std::vector<std::string> out;
        for (const auto& r : found) out.push_back(r.at("TeamName"));
        return out;
    };
    // Letter case is ignored and the text may stand anywhere in the name, but spaces count, so "A
    // B C" does not match. "abc mine" matches yet is left out as the player's own team. "Abcd"
    // comes first with two members against one.
    EXPECT_EQ(names(teams::searchTeams("ABC", UserID)),
              (std::vector<std::string>{"Abcd", "xabcx"}));
    // Member counts 12, 40, 12 list 40 first; equal counts keep their order.
    LBTeamDetailsNew["x.1"]["Member"] = "12";
    LBTeamDetailsNew["x.2"]["Member"] = "12";
    LBTeamDetailsNew["x.3"]["Member"] = "40";
    // The rename makes x.3 match. Its 40 is only the "Member" field, as it holds a single member
    // entry: the search orders by the field.
    LBTeamDetailsNew["x.3"]["TeamName"] = "abc too";
    EXPECT_EQ(names(teams::searchTeams("abc", UserID)),
              (std::vector<std::string>{"abc too", "Abcd", "xabcx"}));
}

TEST_F(TeamRules, EligibleTeamsHaveRoomAndAReachableLevel) {
    // Member entries, the "Member" field (which counts for nothing), the
    // required level.
    const std::vector<std::tuple<int, std::string, std::string, bool>> cases = {
        {49, "49", "20", true}, {50, "50", "20", false}, {50, "10", "20", false},
        {10, "50", "20", true}, {10, "10", "21", false}, {10, "10", "x", true}};
    // The player's level is 20. Fifty entries bar a team even when its field says 10, while ten
    // entries leave room even when it says 50. A required level equal to the player's is enough,
    // 21 is too high, and one that is not a number bars nobody.
    for (const auto& [entries, said, required, eligible] : cases) {
        FieldRecord t = {{"Member", said}, {"RequiredLevel", required}};
        for (int i = 0; i < entries; ++i) t["m." + std::to_string(i)] = "M";
        EXPECT_EQ(teams::isEligibleTeam(t, 20), eligible)
            << entries << " " << said << " " << required;
    }
}

// The arguments are the team and the player leaving it. A team is keyed by its leader's id here,
// so the same id twice means that the leader leaves. The digit ending an update or re-create step
// is 1 when one member stays and 2 when more do.
TEST_F(TeamRules, LeaveRepairPlans) {
    // The last member leaves: the team is deleted.
    user("me.1", "9", "me.1");
    team("me.1", {"me.1"});
    teams::LeavePlan p = teams::planLeaveRepair("me.1", "me.1");
    EXPECT_EQ(p.repair, teams::Repair::RemoveTeam);
    EXPECT_EQ(p.step, "RemoveTeam1");

    // A plain member leaves a team of two: count 1, score the leader's level.
    user("lead.1", "17", "lead.1");
    // The leaver's own record still names team "me.1", which changes nothing in the plan. Their
    // level 9 is left out of the score, so only the leader's 17 remains.
    team("lead.1", {"lead.1", "me.1"});
    p = teams::planLeaveRepair("lead.1", "me.1");
    EXPECT_EQ(p.repair, teams::Repair::UpdateTeam);
    EXPECT_EQ(p.step, "UpdateTeam1");
    EXPECT_EQ(p.names, (std::vector<std::string>{"Member", "TeamScore"}));
    EXPECT_EQ(p.values, (std::vector<std::string>{"1", "17"}));

    // ... of three: the sum of both levels left.
    user("m.2", "4", "lead.1");
    team("lead.1", {"lead.1", "me.1", "m.2"});
    p = teams::planLeaveRepair("lead.1", "me.1");
    EXPECT_EQ(p.step, "UpdateTeam2");
    // 17 + 4 = 21, over the two members left.
    EXPECT_EQ(p.values, (std::vector<std::string>{"2", "21"}));

    // The leader leaves: re-created under the highest level; ties go to the
    // lowest id whatever the record's order; the score is the sum.
    user("b.2", "30", "me.1");
    user("a.2", "30", "me.1");
    user("c.2", "12", "me.1");
    // a.2 and b.2 tie at 30 and a.2 has the lower id. The score is 30 + 30 + 12 = 72, without the
    // old leader's 9.
    team("me.1", {"me.1", "c.2", "b.2", "a.2"});
    LBTeamDetailsNew["me.1"]["TeamName"] = "Cooks";
    LBTeamDetailsNew["me.1"]["TeamRequest"] = "x.9,";
    p = teams::planLeaveRepair("me.1", "me.1");
    EXPECT_EQ(p.repair, teams::Repair::RecreateTeam);
    EXPECT_EQ(p.step, "CreateNewTeam2");
    // The values are read by position, so their order is part of the plan: new leader's id, name,
    // team name and count first, the score at 7 and the join requests at 11. The assertion stops
    // the test before an index could run past the end.
    ASSERT_EQ(p.values.size(), 12u);
    EXPECT_EQ(p.values[0], "a.2");
    EXPECT_EQ(p.values[1], "Na.2");
    EXPECT_EQ(p.values[2], "Cooks");
    EXPECT_EQ(p.values[3], "3");
    EXPECT_EQ(p.values[7], "72");
    EXPECT_EQ(p.values[11], "x.9,");
    EXPECT_EQ(p.members.front(), "a.2");

    // ... of two: "CreateNewTeam1".
    team("me.1", {"me.1", "c.2"});
    p = teams::planLeaveRepair("me.1", "me.1");
    EXPECT_EQ(p.step, "CreateNewTeam1");
    EXPECT_EQ(p.values[0], "c.2");
    EXPECT_EQ(p.values[7], "12");

    EXPECT_EQ(teams::planLeaveRepair("gone", "me.1").repair, teams::Repair::TeamGone);
}

// The list is one text in which each id is followed by a comma. Both "0" and an empty text mean no
// requests, and adding an id already listed changes nothing.
TEST_F(TeamRules, JoinRequestLists) {
    EXPECT_EQ(teams::teamRequestWith("0", "me.1"), "me.1,");
    EXPECT_EQ(teams::teamRequestWith("", "me.1"), "me.1,");
    EXPECT_EQ(teams::teamRequestWith("p.aa,", "me.1"), "p.aa,me.1,");
    EXPECT_EQ(teams::teamRequestWith("p.aa,me.1,", "me.1"), "p.aa,me.1,");

    user("p.aa", "3", "0");
    user("p.bb", "3", "0");
    // Split on commas: short pieces and players without a record are not shown.
    FieldRecord t = {{"TeamRequest", "p.aa,xx,nobody.1,p.bb,"}};
    const auto shown = teams::shownTeamRequests(t);
    EXPECT_EQ(shown, (std::vector<std::string>{"p.aa", "p.bb"}));
    // The new text is built from the shown ids, so "xx" and "nobody.1" drop out of it along with
    // the removed player.
    EXPECT_EQ(teams::teamRequestWithout(shown, "p.bb"), "p.aa,");
    // Removing the last id gives "0", not an empty text, and the next check reads that "0" back as
    // no requests.
    EXPECT_EQ(teams::teamRequestWithout({"p.aa"}, "p.aa"), "0");
    EXPECT_TRUE(teams::shownTeamRequests({{"TeamRequest", "0"}}).empty());
}

TEST_F(TeamRules, ChatKindsAreExactTextsOnly) {
    using K = teams::ChatKind;
    const std::vector<std::pair<std::string, K>> cases = {
        {"joined the team....", K::Joined},
        {"Leader has left the team....", K::LeaderLeft},
        {"left the team....", K::Left},
        {"has become the new leader....", K::NewLeader},
        {"Requesting hearts....", K::HeartRequest},
        {"Heart Sent(me.1){c0000000001}[t.1]", K::HeartAnswer},
        {"Heart Sent(me.1){c0000000001}[t.1]Heart Accept", K::HeartAnswer},
        // Typed by another player: never a system line.
        {"I left the team....", K::Text},
        {"Nme.2 joined the team....", K::Text},
        {"Heart Sent", K::Text},
        {"Heart Sent(me.1){k}", K::Text},
        {"xHeart Sent(me.1){k}[t.1]", K::Text},
        {"Heart Sent(me.1){k}[t.1]and more", K::Text},
        {"%s%n", K::Text},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(teams::classifyChat(text), kind) << text;

    // The trailing dots go and the sender's name is put in: in front for a join, after the word
    // "Leader" when a leader leaves.
    EXPECT_EQ(teams::chatShownText(K::Joined, "joined the team....", "Ann"), "Ann joined the team");
    EXPECT_EQ(teams::chatShownText(K::LeaderLeft, "Leader has left the team....", "Bo"),
              "Leader Bo has left the team");
    const std::string longText(5000, 'x');
    EXPECT_EQ(teams::chatShownText(K::Text, longText, "A").size(), teams::kChatShownBytes);
    // The control byte is dropped, while the byte that is not valid UTF-8 becomes the replacement
    // character U+FFFD, three bytes long.
    EXPECT_EQ(teams::chatShownText(K::Text, "a\x01\xff", "A"), "a\xEF\xBF\xBD");
}

TEST_F(TeamRules, MailboxListsOnlyOpenGiftsFromTeammates) {
    user("me.1", "12", "t.1");
    user("m.2", "12", "t.1");
    user("x.3", "12", "t.9");
    team("t.1", {"me.1", "m.2"});
    team("t.9", {"x.3"});
    // The text carries the asker in round brackets, the request's key in braces and the team in
    // square brackets. The mailbox can therefore match an answer to its request without the
    // request line being present.
    const std::string gift = teams::heartAnswerText("me.1", "c0000000001", "t.1");
    EXPECT_EQ(gift, "Heart Sent(me.1){c0000000001}[t.1]");
    const std::string other = teams::heartAnswerText("me.1", "c0000000002", "t.1");
    LBTChatHeartRequest = {
        {"c0000000005", {"m.2", gift}},
        {"c0000000006", {"m.2", gift + "Heart Accept"}},  // m.2 again: counted once
        {"c0000000007", {"m.2", teams::heartAnswerText("other.1", "k", "t.1")}},
        {"c0000000008", {"x.3", teams::heartAnswerText("me.1", "k", "t.9")}},
        {"c0000000009", {"x.3", gift}},  // not a member of t.1
        {"c0000000010", {"m.2", teams::heartAnswerText("me.1", "k", "gone")}},
        {"c0000000011", {"m.2", gift}},   // m.2 a third time
        {"c0000000012", {"me.1", gift}},  // the asker's own answer
        {"c0000000013", {"m.2", other}},  // another request of the player
    };
    teams::CheckMailBox();
    // A giver counts once per request, so c0000000011 is a repeat of c0000000005, while
    // c0000000013 answers another request and is listed.
    ASSERT_EQ(MailData.size(), 2u);
    EXPECT_EQ(MailData[0].key, "c0000000005");
    EXPECT_EQ(MailData[1].key, "c0000000013");
    EXPECT_EQ(MailData[0].senderId, "m.2");
    // An accepted answer counts for its giver: a later one of theirs does not.
    LBTChatHeartRequest.erase("c0000000005");
    // The list is rebuilt on each call, not added to. With c0000000005 gone, the accepted
    // c0000000006 is m.2's first answer to that request, and it still shuts out c0000000011.
    teams::CheckMailBox();
    ASSERT_EQ(MailData.size(), 1u);
    EXPECT_EQ(MailData[0].key, "c0000000013");
}

// A request counts five givers at most; a gift accepted on this device is
// not listed again when the host still shows it open.
TEST_F(TeamRules, MailboxCountsGiversAndSkipsGiftsTakenHere) {
    user("me.1", "12", "t.1");
    std::vector<std::string> members = {"me.1"};
    for (int i = 1; i <= 6; ++i) {
        user("g." + std::to_string(i), "12", "t.1");
        members.push_back("g." + std::to_string(i));
    }
    team("t.1", members);
    const std::string gift = teams::heartAnswerText("me.1", "c0000000001", "t.1");
    LBTChatHeartRequest.clear();
    for (int i = 1; i <= 6; ++i)
        LBTChatHeartRequest["c000000001" + std::to_string(i)] = {"g." + std::to_string(i), gift};
    teams::CheckMailBox();
    ASSERT_EQ(MailData.size(), 5u);
    // Answers are taken in key order, so g.6, with the highest key, is the one beyond five.
    EXPECT_EQ(MailData.back().senderId, "g.5");
    // The ledger is keyed by the answer's chat key, here that of g.2. The gift leaves the list but
    // keeps its place among the five, so g.6 does not move up.
    ASSERT_TRUE(teams::heartLedgerAdd(keys::kTeamHeartsAccepted, "c0000000012"));
    teams::CheckMailBox();
    ASSERT_EQ(MailData.size(), 4u) << "g.2's gift was taken here; g.6 is still the sixth";
    EXPECT_EQ(MailData[1].senderId, "g.3");
}

// The text is what remains of 86400 seconds, with fractions cut off: half a second left reads
// 00:00:00. After 3661 seconds 82739 remain, which is 22:58:59. Past the full day it stays at zero
// instead of going negative.
TEST_F(TeamRules, HeartCountdownText) {
    EXPECT_EQ(teams::heartCountdownText(1), "23:59:59");
    EXPECT_EQ(teams::heartCountdownText(0), "24:00:00");
    EXPECT_EQ(teams::heartCountdownText(86399.5), "00:00:00");
    EXPECT_EQ(teams::heartCountdownText(3600 + 61), "22:58:59");
    EXPECT_EQ(teams::heartCountdownText(90000), "00:00:00");
}

TEST_F(TeamRules, ChatBubbleTimeAndTextHeight) {
    // Moments are built from local calendar fields, so the expected texts hold in whatever time
    // zone the test runs.
    const auto local = [](int year, int month, int day, int hour, int minute) {
        return coretest::localMoment(year, month, day, hour, minute, 0);
    };
    const std::tm openDay = engine::localTime(local(2024, 2, 5, 12, 0));
    const std::string today = std::to_string(local(2024, 2, 5, 9, 5));
    // A line from the day the chat was opened shows its hour and minute without leading zeros;
    // another day shows day-month-year, and a time that is not a number shows nothing.
    EXPECT_EQ(teams::chatTimeText(today, openDay), "9:5");
    EXPECT_EQ(teams::chatTimeText(today + ".75", openDay), "9:5") << "a fraction is dropped";
    EXPECT_EQ(teams::chatTimeText(std::to_string(local(2024, 2, 3, 9, 5)), openDay), "3-2-2024");
    EXPECT_EQ(teams::chatTimeText("soon", openDay), "");

    EXPECT_FLOAT_EQ(teams::chatTextHeight(30), 30);
    EXPECT_FLOAT_EQ(teams::chatTextHeight(45), 45);
    EXPECT_FLOAT_EQ(teams::chatTextHeight(90), 90);

    // The bubble's stretch, countered on what stands on it; a long text's
    // stretch past 1.5 keeps the text at its own height, never flipped.
    const struct {
        // Up to a stretch of 1.5 the counter is 2 minus the stretch: 1.25 gives 0.75 and 0.8 gives
        // 1.2. Beyond that it is 1 divided by the stretch, so 3 gives a third where the
        // subtraction would give -1.
        float stretch, counter;
    } counters[] = {{1, 1}, {1.25f, 0.75f}, {1.5f, 0.5f}, {0.8f, 1.2f}, {2, 0.5f}, {3, 1 / 3.0f}};
    for (const auto& c : counters)
        EXPECT_FLOAT_EQ(teams::chatCounterScale(c.stretch), c.counter) << c.stretch;
}

}  // namespace
