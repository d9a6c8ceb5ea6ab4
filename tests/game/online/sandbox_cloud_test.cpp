/*
 * Exercises the sandbox cloud from both ends: directly through a host's cloud object, and through
 * the game's DataSave calls, whose results land in the local store and in global flags. Documents
 * are put in the cloud before the sign-in, since the sign-in itself reads GlobalData. The game's
 * requests are answered over later frames, so frames are run between a call and its check.
 * Switches set by text commands make reads fail, find no document, stay silent or come late.
 */
#include <gtest/gtest.h>

#include "game/online/online_fixture.h"
#include "support/temp_dir.h"

namespace onlinetest {
namespace {

class SandboxCloudTest : public OnlineTest {
protected:
    // Runs one sandbox command and keeps its error text on failure only, so lastError still holds
    // an older message after a later success.
    bool command(const std::string& line) {
        std::string error;
        const bool ok = sandbox->command(line, error);
        if (!ok) lastError = error;
        return ok;
    }
    std::string lastError;
};

TEST_F(SandboxCloudTest, TwoHostsShareOneFileAsTwoDevices) {
    test_support::TempDir dir;
    const std::string file = dir.path() + "cloud.db";
    ASSERT_TRUE(command("host cloud file " + file));
    bridge::SandboxHost other;
    std::string error;
    ASSERT_TRUE(other.setCloudFile(file, error)) << error;
    ASSERT_TRUE(sandbox->cloud().write("acc", "GlobalData", {"HGameCoin", "HGameDiamond"}, {5, 6}));
    // The second host writes one of the two keys: 5 and 6 become 9 and 6, so a write merges into
    // the document and does not replace it whole.
    ASSERT_TRUE(other.cloud().write("acc", "GlobalData", {"HGameCoin"}, {9}));
    auto doc = sandbox->cloud().read("acc", "GlobalData", {});
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->size(), 2u) << "a key keeps its place; its value is replaced";
    EXPECT_EQ((*doc)[0], (bridge::SandboxCloud::Entry{"HGameCoin", 9}));
    EXPECT_EQ((*doc)[1], (bridge::SandboxCloud::Entry{"HGameDiamond", 6}));
    EXPECT_FALSE(sandbox->cloud().read("other", "GlobalData", {}).has_value()) << "per account";
    EXPECT_TRUE(other.cloud().remove("acc"));
    EXPECT_TRUE(sandbox->cloud().readAll("acc").empty());
}

TEST_F(SandboxCloudTest, SignInGivesTheAccountAndTheReadsAndWritesGoThroughIt) {
    putCloud("acc", "GlobalData", {"HGameCoin"}, {640});
    putCloud("acc", "TruckDoc_1", {"HsetReachLevel_1"}, {3});
    signInAs("acc");
    EXPECT_EQ(UserID, "acc");
    EXPECT_EQ(stored("HGameCoin"), 640) << "GlobalData is read at sign-in";
    EXPECT_TRUE(getGlobalDataOnce);
    DataSave::getTruckData(1);
    frames(3);
    EXPECT_EQ(stored("HsetReachLevel_1"), 3);
    store::setInt("HsetReachLevel_1", 4);
    DataSave::SaveTruckData(1);
    DataSave::SaveLevelScores(1, "HUDTruckScore_1_1", 50);  // its document was never read
    frames(3);
    EXPECT_EQ(cloudValue("acc", "TruckDoc_1", "HsetReachLevel_1"), 4);
    EXPECT_EQ(cloudValue("acc", "Truck_1_ScoreDoc", "HUDTruckScore_1_1"), -12345);
}

TEST_F(SandboxCloudTest, SwitchesMakeReadsFailMissOrFallSilent) {
    putCloud("acc", "GlobalData", {"HGameCoin"}, {640});
    signInAs("acc");
    struct Case {
        const char* line;
        bool fail, noDoc;
    };
    const Case cases[] = {
        {"cloud fail on", true, false},
        {"cloud nodoc on", false, true},
        {"cloud silent on", false, false},
        {"online off", true, false},
    };
    // Each round turns its switch on, reads a truck and then puts all four switches back, so no
    // case inherits the state of the one before it. Silence must raise neither flag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(command(c.line));
        clearCloudReports();
        DataSave::getTruckData(2);
        frames(3);
        EXPECT_EQ(isDataRecoverFail, c.fail);
        EXPECT_EQ(isDataRecoverFailNoDoc, c.noDoc);
        for (const char* off :
             {"cloud fail off", "cloud nodoc off", "cloud silent off", "online on"})
            ASSERT_TRUE(command(off));
    }
    // The answer must arrive between frame 20 and frame 35, which brackets the delay of 30.
    ASSERT_TRUE(command("cloud delay 30"));
    clearCloudReports();
    DataSave::readAllData();
    frames(20);
    EXPECT_FALSE(isDataReadAllDone);
    frames(15);
    EXPECT_TRUE(isDataReadAllDone);
    EXPECT_FALSE(command("cloud loud on"));
    EXPECT_FALSE(command("cloud delay soon"));
}

TEST_F(SandboxCloudTest, TheWholeAccountWritePullsTheGameGetters) {
    signInAs("acc");
    // Truck 2 is opened and truck 3 is not, so the write makes documents for the one and none for
    // the other.
    setTruckStatus(2, 1);
    store::setInt("ItemLevel_2_3", 2);
    DataSave::writeAllData();
    frames(3);
    EXPECT_TRUE(isWriteDataDone);
    EXPECT_EQ(cloudValue("acc", "TruckDoc_2", "ItemLevel_2_3"), 2);
    EXPECT_FALSE(sandbox->cloud().read("acc", "TruckDoc_3", {}).has_value()) << "locked truck";
    EXPECT_TRUE(sandbox->cloud().read("acc", "Truck_2_ScoreDoc", {}).has_value());
}

}  // namespace
}  // namespace onlinetest
