// Team operations on the sandbox's records service: create, join, leave,
// re-create and delete give their host calls and step counts.
#include <functional>

#include "bridge/demo_class.h"
#include "core/key_progress.h"
#include "core/progress.h"
#include "game/online/online_fixture.h"
#include "online/record_fields.h"
#include "online/record_writes.h"

namespace {

// Each test starts signed in as p.one, with p.two known from the records service. The game's
// copies of the user and team records are globals, so they are emptied before and after each test.
class Teams : public onlinetest::OnlineTest {
protected:
    // The order matters: leftovers go before the sign-in, the listener is set before p.two's
    // record is made so that the record reaches the game, and the requests are cleared last so
    // that methods() lists what the test itself caused.
    void SetUp() override {
        OnlineTest::SetUp();
        LBUserDetailsNew.clear();
        LBTeamDetailsNew.clear();
        records::forgetPendingWrites();
        setTruckStatus(2, 1);
        for (int level = 1; level <= getTruckLevels(1); ++level) setLevelKeyAnim(1, level, 3);
        setReachLevel(2, 1);
        signInAs("p.one");
        DataSave::LBSetBothListener();
        frames(10);
        std::string error;
        ASSERT_TRUE(sandbox->command("record user p.two DisplayName=Two ReachLevel=30", error));
        frames(2);
        sandbox->clearRequests();
    }
    void TearDown() override {
        records::forgetPendingWrites();
        LBUserDetailsNew.clear();
        LBTeamDetailsNew.clear();
        OnlineTest::TearDown();
    }
    // Runs one step as a team screen does and returns the writes counted.
    int step(const std::string& name, const std::function<void()>& operation) {
        // The name has to be set before the operation, because the writes are counted under it.
        // Four frames then give the host time to answer before the count is read back.
        demoClass::setMapUpdateCount(name);
        store::setInt(name, 0);  // as the screen does when it goes on
        operation();
        frames(4);
        return demoClass::isMapUpdateCount(name);
    }
    // The team's values in their fixed order, starting with the id and the leader's display name.
    // The other ten are constant, so two calls differ in those two alone.
    static std::vector<std::string> teamValues(const std::string& id, const std::string& leader) {
        return {id, leader, "Cooks", "1", "IN", "3", "Public", "0", "5", "0", "desc", ""};
    }
    // Keeps the order and the repeats of the calls, so a comparison also fails on an extra or a
    // swapped request.
    std::vector<std::string> methods() const {
        std::vector<std::string> out;
        for (const auto& r : sandbox->requests()) out.push_back(r.method);
        return out;
    }
};

TEST_F(Teams, CreateJoinLeaveAndRecreate) {
    EXPECT_EQ(step("CreateTeam", [] { DataSave::LBCreateTeam(teamValues("p.one", "One")); }), 2);
    EXPECT_EQ(methods(), (std::vector<std::string>{"LBUpdateUser", "LBSubmitTeam"}));
    ASSERT_TRUE(LBTeamDetailsNew.count("p.one"));
    EXPECT_EQ(LBTeamDetailsNew["p.one"]["p.one"], "One");
    EXPECT_EQ(LBUserDetailsNew["p.one"]["TeamID"], "p.one");
    EXPECT_TRUE(IsFBTeamAvailable("p.one"));

    sandbox->clearRequests();
    // Four calls but three steps: starting the chat listener is not counted. It comes first
    // because no listener runs for p.one's chat yet.
    EXPECT_EQ(step("JoinTeam", [] { DataSave::LBJoinTeam("p.one", "p.two"); }), 3);
    EXPECT_EQ(methods(), (std::vector<std::string>{"LBStartTeamChatListner", "LBChatSendMsg",
                                                   "LBSubmitTeam", "LBSubmitScore"}));
    EXPECT_EQ(LBTeamDetailsNew["p.one"]["Member"], "2");
    EXPECT_EQ(LBTeamDetailsNew["p.one"]["p.two"], "Two");
    EXPECT_EQ(LBUserDetailsNew["p.two"]["TeamID"], "p.one");
    EXPECT_EQ(getTeamMember(LBTeamDetailsNew["p.one"]).size(), 2u);

    sandbox->clearRequests();
    EXPECT_EQ(step("RemoveMemberL", [] { DataSave::LBRemoveMemberFromTeam("p.one", "p.two"); }), 3);
    EXPECT_EQ(methods(), (std::vector<std::string>{"LBUpdateUser", "LBChatSendMsg",
                                                   "LBRemoveMemberFromTeam"}));
    EXPECT_TRUE(store::getBool("isUserLeave"));
    EXPECT_FALSE(LBTeamDetailsNew["p.one"].count("p.two"));
    EXPECT_EQ(LBUserDetailsNew["p.two"]["TeamID"], "0");
    const auto chat = sandbox->cloud().chat("p.one");
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[0].text, "joined the team....");
    EXPECT_EQ(chat[1].text, "left the team....");

    // The leader hands the team to p.two: re-created under p.two's id.
    ASSERT_EQ(step("JoinTeam", [] { DataSave::LBJoinTeam("p.one", "p.two"); }), 3);
    sandbox->clearRequests();
    // The announcement goes to the old chat before that is copied, so it ends up as the last line
    // of p.two's chat. The old team is removed afterwards, in a step of its own.
    EXPECT_EQ(step("CreateNewTeam1",
                   [] { DataSave::LBCreateTeamRunTime(teamValues("p.two", "Two"), {"p.two"}); }),
              4);
    // The old team's chat listener already runs.
    EXPECT_EQ(methods(), (std::vector<std::string>{"LBUpdateUser", "LBChatSendMsg",
                                                   "LBCopyTeamChatDoc", "LBSubmitTeam"}));
    ASSERT_TRUE(LBTeamDetailsNew.count("p.two"));
    EXPECT_EQ(LBUserDetailsNew["p.two"]["TeamID"], "p.two");
    EXPECT_EQ(sandbox->cloud().chat("p.two").back().text, "has become the new leader....");
    EXPECT_EQ(step("RemoveTeam2", [] { DataSave::LBRemoveTeamRunTime("p.one"); }), 1);
    EXPECT_FALSE(LBTeamDetailsNew.count("p.one"));
}

TEST_F(Teams, AvailabilityAndRefusedOperations) {
    // The member entries count, whatever the "Member" field says.
    LBTeamDetailsNew["t"] = {{"TeamID", "t"}, {"Member", "49"}};
    // TeamID and Member are fields, not members, so these 49 entries leave one of the 50 places
    // free. The field texts tried next, one too large for an int and one no number at all, must
    // not change the answer.
    for (int i = 0; i < 49; ++i) LBTeamDetailsNew["t"]["m" + std::to_string(i)] = "m";
    for (const char* said : {"49", "50", "99999999999999999999", "abc-"}) {
        LBTeamDetailsNew["t"]["Member"] = said;
        EXPECT_TRUE(IsFBTeamAvailable("t")) << said;
    }
    // The entry m49 is the fiftieth and fills the team, even where the field claims 0 or 3.
    LBTeamDetailsNew["t"]["m49"] = "m";
    for (const char* said : {"0", "3", "49"}) {
        LBTeamDetailsNew["t"]["Member"] = said;
        EXPECT_FALSE(IsFBTeamAvailable("t")) << said;
    }
    LBTeamDetailsNew["t"].erase("Member");
    EXPECT_FALSE(IsFBTeamAvailable("t"));
    EXPECT_FALSE(IsFBTeamAvailable("nobody"));

    // No user id, no team, or a full team: nothing at all is sent.
    DataSave::LBJoinTeam("t", "");
    DataSave::LBJoinTeam("missing", "p.two");
    FieldRecord full = {{"TeamID", "big"}};
    // emplace leaves an existing key alone, so TeamID stays "big" while the remaining fields get a
    // value. The 50 entries added next are what makes the team full.
    for (const auto& field : enum_TeamDetail) full.emplace(field, "0");
    for (int i = 0; i < 50; ++i) full["m" + std::to_string(i)] = "m";
    LBTeamDetailsNew["big"] = full;
    DataSave::LBJoinTeam("big", "p.two");
    frames(2);
    EXPECT_TRUE(sandbox->requests().empty());

    // Deleting a team the game does not know still asks the host.
    DataSave::LBRemoveTeam("ghost");
    EXPECT_EQ(methods(), std::vector<std::string>{"LBRemoveTeam"});

    // Signed out, nothing is sent.
    sandbox->signOut();
    // The sign-out takes frames to reach the game. Clearing the requests afterwards leaves out
    // anything sent during the sign-out.
    frames(3);
    ASSERT_FALSE(isSignIn);
    sandbox->clearRequests();
    DataSave::LBCreateTeam(teamValues("p.one", "One"));
    DataSave::LBUpdateTeam("p.one", {"Help"}, {"1"});
    DataSave::LBRemoveMemberFromTeam("p.one", "p.one");
    EXPECT_TRUE(sandbox->requests().empty());
}

}  // namespace

namespace {

TEST_F(Teams, TheChatListenerStartsOncePerTeamAndBatchesReachTheDisplay) {
    ASSERT_EQ(step("CreateTeam", [] { DataSave::LBCreateTeam(teamValues("p.one", "One")); }), 2);
    // Joining starts the listener for p.one, so the two messages after it add no second start. The
    // message to the other team does, and the stored name moves to that team.
    ASSERT_EQ(step("JoinTeam", [] { DataSave::LBJoinTeam("p.one", "p.two"); }), 3);
    DataSave::LBChatSendMsg("p.one", "hello", "p.one");
    DataSave::LBChatSendMsg("p.one", "again", "p.one");
    EXPECT_EQ(asked("LBStartTeamChatListner"), 1u);
    EXPECT_EQ(argsOf("LBChatSendMsg").back(),
              (std::vector<std::string>{"p.one", "p.one", "[p.one]", "[again]"}));
    DataSave::LBChatSendMsg("other", "hi", "p.one");
    EXPECT_EQ(asked("LBStartTeamChatListner"), 2u);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("TeamChatListner"), "other");
    frames(3);

    // Lowered first, so that a true flag proves this read's batch arrived. The line sent to the
    // other team must not be among the three.
    IsChatUpdateInBox = false;
    DataSave::LBChatReadAllMsg("p.one");
    frames(3);
    EXPECT_TRUE(IsChatUpdateInBox);
    ASSERT_EQ(LBTChatTemp.size(), 3u);  // joined, hello, again in key order
    EXPECT_EQ(LBTChatTemp.begin()->second.second, "joined the team....");
    EXPECT_EQ(LBTChatTemp.rbegin()->second.second, "again");
}

TEST_F(Teams, ChatKeysAreReplacedRemovedAndTheChatDeleted) {
    ASSERT_EQ(step("CreateTeam", [] { DataSave::LBCreateTeam(teamValues("p.one", "One")); }), 2);
    DataSave::LBChatSendMsg("p.one", "hello", "p.one");
    DataSave::LBChatSendMsg("p.one", "again", "p.one");
    frames(4);
    const auto lines = sandbox->cloud().chat("p.one");
    ASSERT_EQ(lines.size(), 2u);
    const std::string hello = lines[0].key, again = lines[1].key;

    // Keys and texts are parallel lists. The edited line keeps its place and its key, which the
    // later check against hello relies on.
    DataSave::LBChatUpdateKey("p.one", "p.one", {hello}, {"hello, edited"});
    frames(4);
    EXPECT_EQ(sandbox->cloud().chat("p.one")[0].text, "hello, edited");

    // Another entry's key is left alone; the entry's own goes.
    DataSave::LBChatRemoveKey("p.one", "p.two", {again});
    frames(4);
    EXPECT_EQ(sandbox->cloud().chat("p.one").size(), 2u);
    DataSave::LBChatRemoveKey("p.one", "p.one", {again});
    frames(4);
    ASSERT_EQ(sandbox->cloud().chat("p.one").size(), 1u);
    EXPECT_EQ(sandbox->cloud().chat("p.one").back().key, hello);

    DataSave::LBRemoveTeamChat("p.one");
    frames(4);
    EXPECT_TRUE(sandbox->cloud().chat("p.one").empty());
}

TEST_F(Teams, AHeartGiftCountsOnlyFromAMemberOfTheOwnTeam) {
    ASSERT_EQ(step("CreateTeam", [] { DataSave::LBCreateTeam(teamValues("p.one", "One")); }), 2);
    ASSERT_EQ(step("JoinTeam", [] { DataSave::LBJoinTeam("p.one", "p.two"); }), 3);
    // t9 is a known team that p.one is not in, and p.three is a known user without a team, so
    // these cases test membership and not just whether the id exists.
    LBTeamDetailsNew["t9"] = {{"TeamID", "t9"}};
    LBUserDetailsNew["p.three"] = {{"ID", "p.three"}};
    struct Case {
        const char* sender;
        const char* text;
        const char* team;
    };
    // The gift's team id stands in square brackets at the end of the text. The result is empty
    // when a bracket is missing, when the two are reversed or hold nothing, when the id is another
    // team's, or when the sender is not in the team. The player's own id is accepted as sender.
    const Case cases[] = {
        {"p.two", "Heart Sent(a){b}[p.one]", "p.one"},
        {"p.one", "Heart Sent(a){b}[p.one]", "p.one"},
        {"p.two", "Heart Sent(a){b}p.one]", ""},
        {"p.two", "Heart Sent(a){b}[p.one", ""},
        {"p.two", "Heart Sent(a){b}]p.one[", ""},
        {"p.two", "Heart Sent(a){b}[t9]", ""},
        {"p.three", "Heart Sent(a){b}[p.one]", ""},
        {"p.two", "Heart Sent(a){b}[]", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(heartGiftTeam(c.sender, c.text), c.team) << c.sender << " " << c.text;
}

}  // namespace
