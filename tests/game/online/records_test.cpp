// The leaderboard and team record store: field names, the own record, the
// listeners' gates, the step counter of team writes, and records from other
// players that try to break things.
#include "bridge/android_jni.h"
#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "core/key_progress.h"
#include "core/progress.h"
#include "core/record_text.h"
#include "game/online/online_fixture.h"
#include "online/record_fields.h"
#include "online/record_writes.h"

namespace {

// Checks the leaderboard and team records from both sides: what the game sends through DataSave,
// and what it keeps when the host delivers records. Deliveries land in the global maps
// LBUserDetailsNew and LBTeamDetailsNew, and the tests read them there after running frames. An
// own record must exist before an update for it is sent, so tests either let the listener create
// one or put it in the map by hand. Team writes are also counted per named step through demoClass.
class Records : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The flags and maps are globals, so they are reset both before and after a test.
        // Otherwise one test's records would open another's writes.
        isUserMAPUpdating = isTeamMAPUpdating = isMAPValueChange = false;
        LBUserDetailsNew.clear();
        LBTeamDetailsNew.clear();
        records::forgetPendingWrites();
    }
    void TearDown() override {
        records::forgetPendingWrites();
        LBUserDetailsNew.clear();
        LBTeamDetailsNew.clear();
        OnlineTest::TearDown();
    }
    // Global level 11: truck 2's first level, truck 1 finished.
    void reachTeams() {
        // Finishing truck 1 gives ten global levels and truck 2's first level makes 11, one past
        // the level at which the listeners are still shut. A failed ASSERT here leaves only this
        // helper, not the calling test.
        setTruckStatus(2, 1);
        for (int level = 1; level <= getTruckLevels(1); ++level) setLevelKeyAnim(1, level, 3);
        setReachLevel(2, 1);
        ASSERT_EQ(getReachLevelGlobal(), 11);
    }
    // Gives the newest request's arguments, or an empty list if the method was never asked, so
    // callers check the size before indexing.
    std::vector<std::string> lastArgs(const std::string& method) const {
        auto all = argsOf(method);
        return all.empty() ? std::vector<std::string>{} : all.back();
    }
};

TEST_F(Records, FieldNamesAndTheFirstTen) {
    EXPECT_EQ(getStringForEnum(1, 17), "League5Score");
    EXPECT_EQ(getStringForEnum(0, 11), "TeamRequest");
    EXPECT_EQ(getStringForEnum(2, 5), "country");
    // An unknown group number gives an empty text instead of an error.
    EXPECT_EQ(getStringForEnum(3, 0), "");
    const auto names = DataSave::LBDataEntry();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "ID");
    EXPECT_EQ(names.back(), "AvtarFrame");
}

TEST_F(Records, ListenersOpenAtLevelElevenWhileSignedIn) {
    signInAs("p.one");
    // The player is signed in already, so the level alone keeps the gates shut here, and raising
    // it is the only change before the second attempt.
    ASSERT_LE(getReachLevelGlobal(), 10);
    DataSave::LBSetBothListener();
    DataSave::LBgetAllData();
    DataSave::LBgetAllTeam();
    EXPECT_FALSE(isUserMAPUpdating);
    // The counts are unsigned, so their sum is 0 only if none of the three requests was made.
    EXPECT_EQ(asked("LBSetBothListner") + asked("readLeaderboard") + asked("readLeaderboardTeam"),
              0u);
    reachTeams();
    DataSave::LBSetBothListener();
    EXPECT_TRUE(isUserMAPUpdating);
    EXPECT_EQ(asked("LBSetBothListner"), 1u);
}

TEST_F(Records, TheOwnRecordIsMadeThenGetsItsLeagueFields) {
    reachTeams();
    signInAs("p.one");
    FBUserDetails.erase("email");
    DataSave::LBSetBothListener();
    frames(8);
    const auto first = argsOf("LBSubmitScore");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0][0], "p.one");
    EXPECT_EQ(first[0][1], "p.one");
    // Ten fields, as many as LBDataEntry names. The sixth, 11, is the global level set by
    // reachTeams.
    EXPECT_EQ(first[0][3], "[p.one,p.one,,,IN,11,2,0,0,0]");
    // count() does not insert, whereas the [] used further down would create a missing record.
    ASSERT_TRUE(LBUserDetailsNew.count("p.one"));
    EXPECT_FALSE(isUserMAPUpdating);
    // The listener's report of the new record adds the eight league fields once.
    const auto league = lastArgs("LBUpdateUser");
    ASSERT_EQ(league.size(), 3u);
    EXPECT_EQ(league[2], "[0,0,0,0,0,0,0,0]");
    frames(4);
    EXPECT_EQ(LBUserDetailsNew["p.one"]["LeagueReach"], "0");
    // Counted before the two calls below, so that any extra request shows as a difference whatever
    // was sent earlier.
    const std::size_t sent = asked("LBUpdateUser");
    DataSave::setDefaultTRMData();
    EXPECT_EQ(asked("LBUpdateUser"), sent) << "a record with its league fields gets none";
    DataSave::LBUpdateUser("somebody.else", {"ReachLevel"}, {"5"});
    EXPECT_EQ(asked("LBUpdateUser"), sent) << "no record, nothing sent";
}

TEST_F(Records, EachWriteAdvancesTheStepItWasSentFor) {
    reachTeams();
    signInAs("p.one");
    // Put in by hand, because LBUpdateUser sends nothing for an id without a record.
    LBUserDetailsNew["p.one"] = {{"ID", "p.one"}};
    DataSave::LBDataUpdateSuccessCB();  // nobody sent this one
    // Counters are stored under the step's name, so an answer nobody waited for must not create
    // one under the empty name.
    EXPECT_FALSE(store::hasKey(""));

    demoClass::setMapUpdateCount("CreateTeam");
    DataSave::LBUpdateUser("p.one", {"TeamID"}, {"p.one"});
    DataSave::LBUpdateUser("p.one", {"AvtarPic"}, {"3"});
    demoClass::setMapUpdateCount("JoinTeam");  // the next step starts before the answers
    frames(3);
    // Both writes were sent during CreateTeam, so both answers count there, giving 2 and 0,
    // although JoinTeam was the current step when they arrived.
    EXPECT_EQ(demoClass::isMapUpdateCount("CreateTeam"), 2);
    EXPECT_EQ(demoClass::isMapUpdateCount("JoinTeam"), 0);

    // A write sent while no step is awaited counts under the empty name.
    demoClass::setMapUpdateCount("");
    DataSave::LBUpdateUser("p.one", {"AvtarPic"}, {"4"});
    frames(3);
    EXPECT_EQ(demoClass::isMapUpdateCount(""), 1);
    EXPECT_EQ(demoClass::isMapUpdateCount("CreateTeam"), 2);

    // A failed write adds nothing; the chain waits.
    demoClass::setMapUpdateCount("JoinTeam");
    // Without the method the host cannot carry out the write, so no success comes back. The
    // failure callback further down covers the other route, a host that reports the failure
    // itself.
    sandbox->removeMethod("AppActivity.LBUpdateUser");
    DataSave::LBUpdateUser("p.one", {"AvtarPic"}, {"5"});
    frames(3);
    EXPECT_EQ(demoClass::isMapUpdateCount("JoinTeam"), 0);
    AndroidJNI_LBDataUpdateFailCB();
    frames(1);
    EXPECT_EQ(demoClass::isMapUpdateCount("JoinTeam"), 0);
}

TEST_F(Records, AppleAccountAccessors) {
    EXPECT_EQ(getAppleUserID(), "");
    setAppleUserID("apple.1");
    setAppleUserEmailID("a@example.invalid");
    EXPECT_EQ(getAppleUserID(), "apple.1");
    EXPECT_EQ(getAppleEmailID(), "a@example.invalid");
}

TEST(RecordText, NumbersAreReadWithoutExceptionsAndHeld) {
    const FieldRecord r = {
        {"a", "42"},   {"b", "abc"}, {"c", "-5"},      {"d", "99999999999999999999999"},
        {"e", "+7x"},  {"f", ""},    {"g", " \t\n12"}, {"h", "  -3"},
        {"i", " 4 5"}, {"j", "+-2"}, {"k", "x 9"}};
    EXPECT_EQ(bridge::recordNumber(r, "a", 0, 50), 42);
    EXPECT_EQ(bridge::recordNumber(r, "b", 0, 50), 0);
    EXPECT_EQ(bridge::recordNumber(r, "c", 0, 50), 0);
    // Too many digits for an int: the reading stops at the upper bound instead of overflowing.
    EXPECT_EQ(bridge::recordNumber(r, "d", 0, 50), 50);
    EXPECT_EQ(bridge::recordNumber(r, "e", 0, 50), 7);
    EXPECT_EQ(bridge::recordNumber(r, "f", 0, 50), 0);
    // A missing field reads as 0 and is then raised to the lower bound, here 1.
    EXPECT_EQ(bridge::recordNumber(r, "missing", 1, 50), 1);
    // Leading blanks are skipped, as the C library's reading does.
    EXPECT_EQ(bridge::recordNumber(r, "g", 0, 50), 12);
    EXPECT_EQ(bridge::recordNumber(r, "h", -10, 50), -3);
    EXPECT_EQ(bridge::recordNumber(r, "i", 0, 50), 4);
    // A sign may not be followed by another sign, so nothing is read and the result is 0. It is
    // not the lower bound, since 0 already lies within -10 to 50.
    EXPECT_EQ(bridge::recordNumber(r, "j", -10, 50), 0);
    EXPECT_EQ(bridge::recordNumber(r, "k", 0, 50), 0);
}

TEST(RecordText, TextsAreValidUtf8AndCapped) {
    EXPECT_EQ(bridge::cleanRecordText("Chef \xc3\xa9"), "Chef \xc3\xa9");
    // The literal is split because b is a hex digit and would otherwise be taken into the \xff
    // escape. The invalid byte becomes the three-byte replacement character.
    EXPECT_EQ(bridge::cleanRecordText("a\xff"
                                      "b"),
              "a\xef\xbf\xbd"
              "b");
    // The control bytes go, but the line break and the printable rest of the escape sequence stay.
    EXPECT_EQ(bridge::cleanRecordText("a\x01\x1b[2Jb\nc"), "a[2Jb\nc");
    // Each letter takes two bytes, so a cap of 3 falls inside the second one. The cut moves back
    // to 2 bytes rather than leave half a character.
    EXPECT_EQ(bridge::cleanRecordText("\xc3\xa9\xc3\xa9", 3), "\xc3\xa9");
    EXPECT_EQ(bridge::cleanRecordText(std::string(1 << 20, 'x')).size(),
              bridge::kMaxRecordTextBytes);
    // A comma has to be refused because request lists are split at commas.
    for (const char* id : {"", "a b", "a,b", "x\x01", "\xc3\xa9"})
        EXPECT_FALSE(bridge::isValidRecordId(id)) << id;
    EXPECT_TRUE(bridge::isValidRecordId("sandbox.player.1"));
    EXPECT_FALSE(bridge::isValidRecordId(std::string(129, 'a')));
}

TEST_F(Records, HostileRecordsChangeNothingTheyShouldNot) {
    // 500 members, bad numbers, forged requests, a 1 MB name, invalid UTF-8.
    std::vector<HostText> names = {"TeamID", "Leader", "TeamName", "Member", "TeamRequest"};
    std::vector<HostText> values = {"t1", std::string(1 << 20, 'L'), "Team\xff\xfe%s%n",
                                    "99999999999999999999", "p1,,p2, bad id,../x,p1,%n,"};
    for (int i = 0; i < 500; ++i) {
        names.emplace_back("m" + std::to_string(i));
        values.emplace_back("member");
    }
    // A null name keeps its partner value, so both lists stay equally long at 506 entries.
    names.emplace_back(std::nullopt);
    values.emplace_back("orphan value");
    // The third id has 200 characters, more than isValidRecordId accepts. The first two become the
    // only user records that match members of the team.
    AndroidJNI_LBUserDetails(
        {"m1", "m2", std::string(200, 'z')}, {{"ID", "DisplayName", "ReachLevel"}, {"ID"}, {"ID"}},
        {{"m1", std::string(3 << 20, 'n'), "-99999999999999999"}, {"m2"}, {"z"}});
    AndroidJNI_LBTeamDetails({"t1"}, {names}, {values});
    // Host callbacks are posted to the game thread, so the maps change only once a frame has run.
    frames(1);
    ASSERT_EQ(LBTeamDetailsNew.size(), 1u);
    const FieldRecord& team = LBTeamDetailsNew["t1"];
    EXPECT_LE(team.at("Leader").size(), bridge::kMaxRecordTextBytes);
    EXPECT_EQ(team.at("TeamName"), "Team\xef\xbf\xbd\xef\xbf\xbd%s%n");
    EXPECT_EQ(bridge::recordNumber(team, "Member", 0, int(kMaxTeamMembers)), 50);
    EXPECT_EQ(bridge::recordNumber(LBUserDetailsNew["m1"], "ReachLevel", 0, 100000), 0);
    EXPECT_LE(LBUserDetailsNew["m1"]["DisplayName"].size(), bridge::kMaxRecordTextBytes);
    const auto members = getTeamMember(team);
    EXPECT_EQ(members.size(), 2u) << "only members with user records count";
    LBUserDetailsNew.clear();
    // Now all 500 listed members have user records, so only the cap limits the result.
    for (int i = 0; i < 500; ++i) LBUserDetailsNew["m" + std::to_string(i)] = {{"ID", "m"}};
    EXPECT_EQ(getTeamMember(team).size(), kMaxTeamMembers);
    // Empty entries, the id with blanks and the second p1 drop out. The others keep their order,
    // and odd but valid ids such as ../x remain plain text.
    EXPECT_EQ(getTeamRequests(team), (std::vector<std::string>{"p1", "p2", "../x", "%n"}));
    // A record holding only the team fields has no members.
    FieldRecord bare;
    for (const auto& field : enum_TeamDetail) bare[field] = "0";
    EXPECT_TRUE(getTeamMember(bare).empty());
    EXPECT_TRUE(getTeamRequests({}).empty());
}

}  // namespace

namespace {

TEST_F(Records, TheSandboxKeepsRecordsInTheCloudFile) {
    test_support::TempDir dir;
    std::string error;
    // Set before signing in, so that the record made below goes to the file.
    ASSERT_TRUE(sandbox->setCloudFile(dir.file("cloud.db"), error)) << error;
    reachTeams();
    signInAs("p.one");
    DataSave::LBSetBothListener();
    frames(8);
    ASSERT_TRUE(LBUserDetailsNew.count("p.one"));

    // Another device on the same file sees the record and its chat.
    bridge::SandboxHost other;
    // This host is never installed for the game, so the two share nothing but the file.
    ASSERT_TRUE(other.setCloudFile(dir.file("cloud.db"), error)) << error;
    auto record = other.cloud().record("user", "p.one");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->at("ReachLevel"), "11");
    const std::string first = other.cloud().addChat("t1", "p.one", "hello", 1767225600);
    const std::string second = other.cloud().addChat("t1", "p.two", "hi", 1767225600);
    const std::string later = other.cloud().addChat("t1", "p.one", "bye", 1767229200);
    // Keys are compared as text. The first two share their second and need a rising suffix, while
    // the third is 3600 seconds later and sorts by its leading digits.
    EXPECT_LT(first, second) << "lines of one second sort in the order of writing";
    EXPECT_LT(second, later);
    // rfind with position 0 tests only whether the text starts there.
    EXPECT_EQ(first.rfind("1767225600.", 0), 0u) << first << ": the key reads as its send time";
    const auto lines = sandbox->cloud().chat("t1");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "hi");
}

TEST_F(Records, InjectedAndHostileRecordsReachTheMapsHeld) {
    reachTeams();
    signInAs("p.one");
    DataSave::LBSetBothListener();
    frames(8);
    std::string error;
    ASSERT_TRUE(sandbox->command("record user p.two ReachLevel=abc TeamID=t1", error)) << error;
    ASSERT_TRUE(sandbox->command("records hostile t1", error)) << error;
    ASSERT_TRUE(sandbox->command("chat t1 p.two hello %s%n", error)) << error;
    frames(3);
    ASSERT_TRUE(LBUserDetailsNew.count("p.two"));
    EXPECT_EQ(bridge::recordNumber(LBUserDetailsNew["p.two"], "ReachLevel", 0, 100000), 0);
    ASSERT_TRUE(LBTeamDetailsNew.count("t1"));
    const FieldRecord& team = LBTeamDetailsNew["t1"];
    EXPECT_LE(team.at("Leader").size(), bridge::kMaxRecordTextBytes);
    EXPECT_EQ(bridge::recordNumber(team, "Member", 0, int(kMaxTeamMembers)), 50);
    // Of the members the hostile team lists, only this one has a user record.
    EXPECT_EQ(getTeamMember(team), (std::vector<std::string>{"hostile.member.0"}));
    EXPECT_EQ(getTeamRequests(team), (std::vector<std::string>{"%n", "../x"}));
    const FieldRecord& hostile = LBUserDetailsNew["hostile.member.0"];
    EXPECT_LE(hostile.at("DisplayName").size(), bridge::kMaxRecordTextBytes);
    EXPECT_EQ(bridge::recordNumber(hostile, "ReachLevel", 0, 100000), 0);
    // Other players' records start no write of the game's.
    for (const auto& args : argsOf("LBUpdateUser")) EXPECT_EQ(args[0], "p.one");
}

TEST_F(Records, AFailedWriteAdvancesNoStep) {
    reachTeams();
    signInAs("p.one");
    LBUserDetailsNew["p.one"] = {{"ID", "p.one"}};
    std::string error;
    // Unlike a removed method, this switch lets the host take the write and answer with a failure,
    // which the log line below confirms.
    ASSERT_TRUE(sandbox->command("records fail on", error)) << error;
    demoClass::setMapUpdateCount("UpdateTeam1");
    DataSave::LBUpdateUser("p.one", {"AvtarPic"}, {"2"});
    frames(3);
    EXPECT_EQ(demoClass::isMapUpdateCount("UpdateTeam1"), 0);
    EXPECT_TRUE(engine::logContains("LBDataUpdateFailCB"));
    ASSERT_TRUE(sandbox->command("records fail off", error)) << error;
    // The step is still the awaited one, so repeating the write is enough to bring its count from
    // 0 to 1.
    DataSave::LBUpdateUser("p.one", {"AvtarPic"}, {"2"});
    frames(3);
    EXPECT_EQ(demoClass::isMapUpdateCount("UpdateTeam1"), 1);
}

}  // namespace
