#include <thread>

#include "bridge/android_jni.h"
#include "game/bridge/bridge_fixture.h"

namespace bridgetest {
namespace {

// The online services' side of the record callbacks, as seen by a test.
class RecordCallbacks : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        bridge::RecordHooks h;
        h.LBSaveUserFirstTime = [this] { firstTimeSaves++; };
        h.LBUpdateUser = [this](const std::string& user, const std::vector<std::string>& f,
                                const std::vector<std::string>& v) {
            userUpdates.push_back(user + ":" + f.at(0) + "=" + v.at(0));
        };
        h.setDefaultTRMData = [this] { busyDuringTournamentSetUp = isUserMAPUpdating; };
        h.LBChatShort = [this](const ChatLines& lines) { chatHandedOn.push_back(lines); };
        bridge::recordHooks() = h;
    }

    int firstTimeSaves = 0;
    std::vector<std::string> userUpdates;
    bool busyDuringTournamentSetUp = false;
    std::vector<ChatLines> chatHandedOn;
};

TEST_F(RecordCallbacks, PlayerListFromAnotherThreadIsAppliedOnTheNextFrame) {
    std::thread host([] {
        AndroidJNI_LBUserDetails({"p1", "p2", std::nullopt, "p4"},
                                 {{"ID", "Name", "Name"}, {"Name"}, {"ID"}, {"ID"}},
                                 {{"p1", "Ann", "Later"}, {"NoId"}, {"p3"}, {"p4"}});
    });
    host.join();
    EXPECT_TRUE(LBUserDetailsNew.empty());  // nothing before the frame
    step(1);
    ASSERT_EQ(LBUserDetailsNew.size(), 1u);            // p2 has no ID; the missing id ends the list
    EXPECT_EQ(LBUserDetailsNew["p1"]["Name"], "Ann");  // the first value of a name stays
    EXPECT_TRUE(busyDuringTournamentSetUp);
    EXPECT_FALSE(isUserMAPUpdating);
}

TEST_F(RecordCallbacks, OwnPlayerCheck) {
    struct Case {
        const char* name;
        std::string userId;
        std::string accountCountry;          // "" = the account has none
        std::vector<std::string> ownRecord;  // {"ID", id, "Country", c} or empty
        int firstTimeSaves;
        std::vector<std::string> updates;
    };
    const std::vector<Case> cases = {
        {"no account id", "", "IN", {}, 0, {}},
        {"not on the board", "me", "IN", {}, 1, {}},
        {"same country", "me", "IN", {"ID", "me", "Country", "IN"}, 0, {}},
        {"other country", "me", "IN", {"ID", "me", "Country", "FR"}, 0, {"me:Country=IN"}},
        {"no filed country", "me", "IN", {"ID", "me"}, 0, {"me:Country=IN"}},
        {"account without country", "me", "", {"ID", "me", "Country", "FR"}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        firstTimeSaves = 0;
        userUpdates.clear();
        UserID = c.userId;
        FBUserDetails.clear();
        if (!c.accountCountry.empty()) FBUserDetails["country"] = c.accountCountry;
        HostTextArray names, values;
        for (std::size_t i = 0; i + 1 < c.ownRecord.size(); i += 2) {
            names.emplace_back(c.ownRecord[i]);
            values.emplace_back(c.ownRecord[i + 1]);
        }
        AndroidJNI_LBUserDetails({"x", "other"}, {names, {"ID"}}, {values, {"other"}});
        step(1);
        EXPECT_EQ(firstTimeSaves, c.firstTimeSaves);
        EXPECT_EQ(userUpdates, c.updates);
    }
}

TEST_F(RecordCallbacks, ListenerUpdatesMergePlayersAndReplaceTeams) {
    UserID = "me";
    AndroidJNI_LBUserDetails({"p1"}, {{"ID", "Name", "Country"}}, {{"p1", "Ann", "IN"}});
    AndroidJNI_LBTeamDetails({"t1"}, {{"TeamID", "TeamName", "Badge"}}, {{"t1", "Chefs", "3"}});
    step(1);
    AndroidJNI_LBUserUpdateDetails({"p1"}, {{"Country", "Country"}}, {{"FR", "DE"}});
    AndroidJNI_LBTeamUpdateDetails({"t1"}, {{"TeamID", "TeamName"}}, {{"t1", "Cooks"}});
    step(1);
    EXPECT_EQ(LBUserDetailsNew["p1"],
              (FieldRecord{{"ID", "p1"}, {"Name", "Ann"}, {"Country", "DE"}}));
    EXPECT_EQ(LBTeamDetailsNew["t1"], (FieldRecord{{"TeamID", "t1"}, {"TeamName", "Cooks"}}));
    EXPECT_TRUE(isMAPValueChange);
    EXPECT_EQ(firstTimeSaves, 2);  // the whole list, then the first listener delivery
    AndroidJNI_LBUserUpdateDetails({"p1"}, {{"Name"}}, {{"Bo"}});
    step(1);
    EXPECT_EQ(firstTimeSaves, 2);  // only the first listener delivery checks again

    AndroidJNI_LBTeamRemoveDetails({"t1", std::nullopt, "t2"});
    step(1);
    EXPECT_TRUE(LBTeamDetailsNew.empty());
    EXPECT_FALSE(isTeamMAPUpdating);
}

TEST_F(RecordCallbacks, ChatKeepsTheFirstLineOfAKeyAndHandsOnWhatIsNew) {
    AndroidJNI_LBChatDetails({"p1", "p2"}, {{"k1", std::nullopt}, {"k1", "k2"}},
                             {{"hello", "skipped"}, {"again", "hi"}});
    step(1);
    EXPECT_EQ(LBTChatDetailsNew, (ChatLines{{"k1", {"p1", "hello"}}, {"k2", {"p2", "hi"}}}));
    ASSERT_EQ(chatHandedOn.size(), 1u);
    EXPECT_EQ(chatHandedOn[0], LBTChatDetailsNew);

    AndroidJNI_LBChatUpdateDetails({"p3"}, {{"k2", "k3"}}, {{"changed", "new"}});
    AndroidJNI_LBChatUpdateDetails({"p3"}, {{"k3"}}, {{"again"}});
    step(1);
    ASSERT_EQ(chatHandedOn.size(), 2u);  // the second delivery added nothing
    EXPECT_EQ(chatHandedOn[1], (ChatLines{{"k3", {"p3", "new"}}}));
    EXPECT_EQ(LBTChatDetailsNew["k2"].second, "hi");

    AndroidJNI_LBChatReadAllHeartReqest({"p1"}, {{"h1"}}, {{"Requesting hearts...."}});
    AndroidJNI_LBChatReadAllHeartReqest({"p1"}, {{"h1"}}, {{"changed"}});
    step(1);
    EXPECT_EQ(LBTChatHeartRequest["h1"].second, "Requesting hearts....");
}

TEST_F(RecordCallbacks, AccountDetailsFillTheAccountTexts) {
    UserCountry = "kept";
    AndroidJNI_FBUserDetails({"id", "name", std::nullopt, "id"}, {"a.b.c", "Ann", "x", "other"});
    step(1);
    EXPECT_EQ(UserID, "a.b.c");
    EXPECT_EQ(LBUserID, "a");
    EXPECT_EQ(FirstName, "Ann");
    EXPECT_EQ(LastName, "Ann");
    EXPECT_EQ(UserCountry, "kept");
    AndroidJNI_FBUserDetails({"id"}, {"plain"});
    step(1);
    EXPECT_EQ(LBUserID, "plain");
    EXPECT_EQ(FBUserDetails.size(), 1u);
}

TEST_F(RecordCallbacks, SandboxEchoesRecordsFromItsFixture) {
    std::string error;
    auto fixture = bridge::Json::parse(R"({
        "users": [{"ID": "sandbox.player.1", "Country": "IN", "Score": 120}, {"ID": "p2"}],
        "teams": [{"TeamID": "t1", "TeamName": "Chefs"}],
        "chat": {"t1": [{"key": "0001", "sender": "p2", "text": "hello"}]}
    })",
                                       error);
    ASSERT_TRUE(fixture) << error;
    ASSERT_TRUE(sandbox->applyRecords(*fixture, error)) << error;
    sandbox->signIn();
    frames(1);
    const std::string S = "Ljava/lang/String;";
    bridge::callHost(bridge::kAppActivity, "LBSetBothListner", "()V");
    bridge::callHost(bridge::kAppActivity, "LBChatReadAllMsg", ("(" + S + ")V").c_str(),
                     bridge::HostArgs().text("t1"));
    frames(1);
    EXPECT_EQ(LBUserDetailsNew.size(), 2u);
    EXPECT_EQ(LBUserDetailsNew["sandbox.player.1"]["Score"], "120");
    EXPECT_EQ(firstTimeSaves, 0);
    EXPECT_EQ(LBTeamDetailsNew["t1"]["TeamName"], "Chefs");
    EXPECT_EQ(LBTChatDetailsNew["0001"], std::make_pair(std::string("p2"), std::string("hello")));

    bridge::callHost(bridge::kAppActivity, "LBChatSendMsg",
                     ("(" + S + S + "[" + S + "[" + S + ")V").c_str(),
                     bridge::HostArgs().text("t1").text("p2").texts({"p2"}).texts({"again"}));
    bridge::callHost(bridge::kAppActivity, "LBUpdateUser",
                     ("(" + S + "[" + S + "[" + S + ")V").c_str(),
                     bridge::HostArgs().text("p2").texts({"Country"}).texts({"FR"}));
    frames(1);
    EXPECT_EQ(LBTChatDetailsNew.size(), 2u);
    EXPECT_EQ(LBUserDetailsNew["p2"]["Country"], "FR");
}

}  // namespace
}  // namespace bridgetest
