// Storing the profile: the own record and team entry, locally only while the
// host is not rebuilding the maps, and nothing when nothing changed.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "game/teams/teams_fixture.h"
#include "level/results/result_hooks.h"
#include "teams/profile_save.h"

namespace {

class Profile : public teamstest::TeamsTest {
protected:
    void SetUp() override {
        TeamsTest::SetUp();
        command("record user p.one DisplayName=One AvtarPic=-1 AvtarFrame=2 TeamID=p.one");
        team("p.one", {"p.one"});
        sandbox->clearRequests();
    }
    std::size_t writes() const { return asked("LBUpdateUser") + asked("LBUpdateTeam"); }
};

TEST_F(Profile, SavesRecordTeamEntryAndLocalMaps) {
    EXPECT_EQ(storedAvatar(), 0);
    EXPECT_EQ(storedFrame(), 2);
    EXPECT_EQ(saveProfile(0, 2, "One"), ProfileSave::Saved);  // -1 stored, 0 chosen
    sandbox->clearRequests();
    EXPECT_EQ(saveProfile(0, 2, "One"), ProfileSave::Unchanged);
    EXPECT_EQ(writes(), 0u);

    EXPECT_EQ(saveProfile(4, 2, "Chef Uno"), ProfileSave::Saved);
    EXPECT_EQ(asked("LBUpdateUser"), 1u);
    EXPECT_EQ(asked("LBUpdateTeam"), 1u);
    EXPECT_EQ(LBUserDetailsNew["p.one"]["AvtarPic"], "4");
    EXPECT_EQ(LBTeamDetailsNew["p.one"]["p.one"], "Chef Uno");
    frames(4);
    EXPECT_EQ(sandbox->cloud().record("user", "p.one")->at("DisplayName"), "Chef Uno");
}

TEST_F(Profile, LeavesTheMapsAloneWhileTheyAreRebuilt) {
    isUserMAPUpdating = true;
    EXPECT_EQ(saveProfile(5, 1, "Later"), ProfileSave::Saved);
    EXPECT_EQ(LBUserDetailsNew["p.one"]["AvtarPic"], "-1");
    EXPECT_EQ(LBTeamDetailsNew["p.one"]["p.one"], "Np.one");
    isUserMAPUpdating = false;
    // The host's echo brings the stored values.
    frames(4);
    EXPECT_EQ(LBUserDetailsNew["p.one"]["AvtarPic"], "5");
    EXPECT_EQ(LBTeamDetailsNew["p.one"]["p.one"], "Later");
}

TEST_F(Profile, NoTeamNoTeamWrite) {
    command("record user p.one TeamID=0");
    frames(2);
    sandbox->clearRequests();
    EXPECT_EQ(saveProfile(3, 3, "Solo"), ProfileSave::Saved);
    EXPECT_EQ(asked("LBUpdateTeam"), 0u);
    LBUserDetailsNew.erase("p.one");
    EXPECT_EQ(saveProfile(3, 3, "Solo"), ProfileSave::NoRecord);
}

// A won level's reach goes into the player's record through the hook the
// results' registration installs; the host's echo brings it into the map.
class LeaderboardReach : public teamstest::TeamsTest {};

TEST_F(LeaderboardReach, AWonLevelWritesReachLevelAndReachTruck) {
    resultHooks().updateLeaderboardUser(57, 4);
    EXPECT_EQ(asked("LBUpdateUser"), 1u);
    frames(4);
    const auto record = sandbox->cloud().record("user", "p.one");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->at("ReachLevel"), "57");
    EXPECT_EQ(record->at("ReachTruck"), "4");
    EXPECT_EQ(LBUserDetailsNew["p.one"]["ReachLevel"], "57");
    // Signed out, nothing goes to the host.
    sandbox->clearRequests();
    isSignIn = false;
    resultHooks().updateLeaderboardUser(58, 4);
    EXPECT_EQ(asked("LBUpdateUser"), 0u);
}

}  // namespace
