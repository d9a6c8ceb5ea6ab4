#include "bridge/android_jni.h"
#include "engine/log.h"
#include "game/bridge/bridge_fixture.h"

namespace bridgetest {
namespace {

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

TEST_F(RecordCallbacks, LongTextsFromOtherPlayersAreCutAndLoggedByLengthOnly) {
    // 'é' is two bytes: the cut must not split one.
    std::string secret = "SECRET";
    for (int i = 0; i < 500000; ++i) secret += "\xc3\xa9";
    engine::clearLogRing();
    AndroidJNI_LBChatDetails({"p1"}, {{"k1"}}, {{secret}});
    AndroidJNI_LBUserDetails({"p9"}, {{"ID", "Name"}}, {{"p9", secret}});
    AndroidJNI_LBChatReadAllHeartReqest({"p1"}, {{"h1"}}, {{secret}});
    step(1);
    const std::string& line = LBTChatDetailsNew["k1"].second;
    EXPECT_LE(line.size(), 1024u);
    EXPECT_GE(line.size(), 1023u);
    EXPECT_EQ(line.size() % 2, 0u);  // "SECRET" and whole two-byte letters
    EXPECT_EQ(LBUserDetailsNew["p9"]["Name"], line);
    EXPECT_EQ(LBTChatHeartRequest["h1"].second, line);
    EXPECT_TRUE(engine::logContains("A 1000006-byte text from the host is cut to 1024 bytes"));
    EXPECT_FALSE(engine::logContains("SECRET"));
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
    frames(2);  // behind the cloud write still waiting for the disk, then answered
    EXPECT_EQ(LBTChatDetailsNew.size(), 2u);
    EXPECT_EQ(LBUserDetailsNew["p2"]["Country"], "FR");
}

// The fixture reader: what a fixture holds comes through as written, and a
// broken or hostile text is refused with the line it went wrong on.
TEST(SandboxJson, ReadsFixturesAndRefusesBrokenText) {
    std::string error;
    auto ok = bridge::Json::parse(
        "{\"name\": \"caf\\u00e9\", \"n\": 3, \"x\": 2.5, \"l\": [true, null]}", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ((*ok)["name"].asString(), "caf\xc3\xa9");
    EXPECT_EQ((*ok)["n"].asText(), "3");
    EXPECT_EQ((*ok)["x"].asText(), "2.5");
    EXPECT_TRUE((*ok)["l"].items().at(0).asBool());
    EXPECT_TRUE((*ok)["missing"].isNull());

    const struct {
        std::string text;
        std::string errorStart;
    } broken[] = {
        {"{\n\"a\": 1,\n\"b\": }", "line 3: "},
        {"[1, 2] extra", "line 1: "},
        {"\"\xff\"", "line 1: "},
        {std::string(200, '[') + std::string(200, ']'), "nested too deeply"},
    };
    for (const auto& c : broken) {
        error.clear();
        EXPECT_FALSE(bridge::Json::parse(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
}

}  // namespace
}  // namespace bridgetest
