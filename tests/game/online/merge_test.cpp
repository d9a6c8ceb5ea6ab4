#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "core/currency.h"
#include "game/online/online_fixture.h"
#include "hub/splash_screen.h"
#include "online/cloud_spending.h"

namespace onlinetest {
namespace {

// A device that has synced with the account "me" before; the documents
// delivered are an older build's (no spending counters of this device).
class Merge : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        isSignIn = true;
        UserID = "me";
        engine::SettingsStore::getInstance()->setStringForKey("CloudProgressOwner",
                                                              cloudSpending::digest("me"));
    }
    void deliver(const std::string& doc, const std::vector<std::string>& k,
                 const std::vector<int>& v, const std::string& account = "me") {
        DataSave::getDataResult(account, doc, k, v);
    }
};

// One key of an own document: what was stored (nothing: absent), what came.
struct MergeRow {
    const char* name;
    const char* document;
    const char* key;
    std::optional<int> stored;
    int delivered;
    std::optional<int> expected;  // nothing: still absent
};

class MergeTable : public Merge, public ::testing::WithParamInterface<MergeRow> {};

TEST_P(MergeTable, KeepsTheLargerValue) {
    const MergeRow& row = GetParam();
    if (row.stored) store::setInt(row.key, *row.stored);
    deliver(row.document, {row.key}, {row.delivered});
    if (row.expected) {
        EXPECT_EQ(stored(row.key), *row.expected);
    } else {
        EXPECT_FALSE(has(row.key));
    }
    EXPECT_TRUE(store::getBool(row.document)) << "the document counts as read";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, MergeTable, ::testing::Values(
    MergeRow{"LargerStoredStays",   "GlobalData", "HGameCoin",          120, 80,  120},
    MergeRow{"LargerDeliveredWins", "GlobalData", "HGameCoin",          80,  120, 120},
    MergeRow{"EqualStays",          "GlobalData", "HGameCoin",          90,  90,  90},
    MergeRow{"FlagStaysSet",        "GlobalData", "HsetTruckStatus_3",  1,   0,   1},
    MergeRow{"UnlockArrives",       "GlobalData", "HsetTruckStatus_3",  0,   1,   1},
    MergeRow{"ItemLevelNeverDrops", "TruckDoc_1", "ItemLevel_1_2",      3,   -1,  3},
    MergeRow{"AbsentTakesMinusOne", "TruckDoc_1", "ItemLevel_1_2",      {},  -1,  -1},
    MergeRow{"AbsentTakesAny",      "TruckDoc_2", "TruckSubLevels_2_4", {},  2,   2},
    // A value no play reaches is refused: the device keeps what it held.
    MergeRow{"HugeCoinsRefused",    "GlobalData", "HGameCoin",          5,   2147483647, 5},
    MergeRow{"HugeDiamondsRefused", "GlobalData", "HGameDiamond",       40,  2147483647, 40},
    MergeRow{"NegativeCoinsRefused","GlobalData", "HGameCoin",          {},  -50, {}},
    MergeRow{"ForgedStatusRefused", "GlobalData", "HsetTruckStatus_9",  0,   77,  0},
    MergeRow{"HugeBoosterRefused",  "GlobalData", "BoosterCount_5003",  2,   100001, 2},
    MergeRow{"NoCandyStorageRefused","GlobalData","HCandyStorage",      {},  0,   {}},
    MergeRow{"ForgedItemRefused",   "TruckDoc_1", "ItemLevel_1_2",      3,   101, 3},
    MergeRow{"BelowItemRefused",    "TruckDoc_1", "ItemLevel_1_2",      {},  -2,  {}},
    MergeRow{"ForgedTierRefused",   "TruckDoc_2", "TruckSubLevels_2_4", 1,   11,  1},
    MergeRow{"HugeScoreRefused",    "Truck_2_ScoreDoc", "HUDTruckScore_2_3", 70, 1000000001, 70},
    MergeRow{"NegativeCounterRefused","InAppData","d250",               1,   -1,  1},
    MergeRow{"TopOfRangeTaken",     "GlobalData", "HGameDiamond",       40,  1000000000, 1000000000},
    MergeRow{"TopBoosterTaken",     "GlobalData", "BoosterCount_5003",  2,   100000, 100000},
    MergeRow{"CounterArrives",      "InAppData",  "d250",               1,   4,   4}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Merge, TheAdsFlagTwiceMergesOnceAndHidesTheBanner) {
    deliver("GlobalData", {"NOcom.abc.game.ads", "HGameCoin", "NOcom.abc.game.ads"}, {1, 10, 1});
    EXPECT_TRUE(store::getBool("NOcom.abc.game.ads"));
    EXPECT_EQ(asked("hideAd"), 1u);
}

// Offline spending comes off the cloud's balance once: merged = max(local, cloud - pending).
TEST_F(Merge, OfflineSpendingIsSubtractedOnce) {
    store::setInt("HGameCoin", 100);  // 130 synced, 30 spent signed out
    store::setInt("HGameCoinUpdateNew1", 30);
    store::setInt("HGameDiamond", 5);
    store::setInt("HGameDiamondUpdateNew1", -20);  // 20 earned signed out
    getGlobalDataOnce = true;
    engine::clearLogRing();
    deliver("GlobalData", {"HGameCoin", "HGameDiamond"}, {50, 10});
    // What was spent is logged before it is taken off; what was earned is not.
    EXPECT_EQ(logLines("getPurchaseCoin = 30"), 1);
    EXPECT_EQ(logLines("getPurchaseDiamond"), 0);
    EXPECT_EQ(stored("HGameCoin"), 100) << "another device's spending is not taken twice";
    EXPECT_EQ(stored("HGameDiamond"), 30) << "the 20 earned signed out are kept";
    EXPECT_EQ(getPurchaseCoin(), 30) << "pending until the cloud shows it holds them";
    EXPECT_EQ(getPurchaseDiamond(), -20);
    frames(1);  // written once the merge is on disk
    ASSERT_EQ(asked("addDataToDocument"), 1u) << "the cloud learns the corrected balances";
    // The write is logged, then each of its keys with the value written.
    const std::vector<std::string> lines = engine::recentLogLines();
    const auto saved = std::find(lines.begin(), lines.end(), "Save Global Data===>");
    ASSERT_NE(saved, lines.end());
    const std::vector<std::string> written = DataSave::GlobalDocumentKeys();
    ASSERT_GE(std::size_t(lines.end() - saved), written.size() + 1);
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(saved[1 + i].rfind("Global Data :: " + written[i] + " == ", 0), 0u)
            << saved[1 + i];
    EXPECT_EQ(logLines("Global Data :: HGameCoin == 100"), 1);
    // The write carries this device's counters; a document holding them
    // settles the pending spending, and the merge takes nothing twice.
    const std::vector<std::string> keys = cloudSpending::documentKeys();
    const std::vector<int> counters = cloudSpending::documentValues();
    deliver("GlobalData", {"HGameCoin", "HGameDiamond", keys[0], keys[1]},
            {100, 30, counters[0], counters[1]});
    EXPECT_EQ(stored("HGameCoin"), 100);
    EXPECT_EQ(stored("HGameDiamond"), 30);
    EXPECT_EQ(getPurchaseCoin(), 0);
    EXPECT_EQ(getPurchaseDiamond(), 0);
    EXPECT_EQ(asked("addDataToDocument"), 1u) << "nothing left to tell the cloud";
}

TEST_F(Merge, TheLanguageStaysTheDevicesChoice) {
    store::setInt("HLanguageID", 3);
    deliver("GlobalData", {"HLanguageID"}, {5});
    EXPECT_EQ(stored("HLanguageID"), 3);
    EXPECT_EQ(LanguageID, 3);
    engine::SettingsStore::getInstance()->deleteValueForKey("HLanguageID");
    deliver("GlobalData", {"HLanguageID"}, {900});
    EXPECT_FALSE(has("HLanguageID")) << "no language of the table: refused";
    deliver("GlobalData", {"HLanguageID"}, {31});
    EXPECT_EQ(stored("HLanguageID"), 31) << "the table's last language is taken";
}

TEST_F(Merge, OnlyGlobalDataMarksTheRunAsRead) {
    isDataReadAllDone = true;
    deliver("TruckDoc_1", {"HsetReachLevel_1"}, {4});
    EXPECT_FALSE(getGlobalDataOnce);
    EXPECT_FALSE(store::getBool("isReadAllOnc"));
    deliver("GlobalData", {"HGameCoin"}, {1});
    EXPECT_TRUE(getGlobalDataOnce);
    EXPECT_TRUE(store::getBool("isReadAllOnc"));
}

TEST_F(Merge, ADocumentSetsOnlyItsOwnKeys) {
    store::setInt("HGameCoin", 10);
    engine::clearLogRing();
    // Keys of another document, a purchase flag, a key of nobody, and a value without a key.
    deliver("GlobalData",
            {"TruckSubLevels_1_1", "YEScom.tindalworks.lanternvalesupperhousedeluxe.d250",
             "HGameCoinUpdateNew1", "Whatever", "HGameCoin", "HGameDiamond"},
            {3, 1, -999, 5, 40});
    EXPECT_FALSE(has("TruckSubLevels_1_1"));
    EXPECT_FALSE(store::getBool("YEScom.tindalworks.lanternvalesupperhousedeluxe.d250"));
    EXPECT_FALSE(has("Whatever"));
    EXPECT_EQ(stored("HGameCoin"), 40);
    EXPECT_FALSE(has("HGameDiamond")) << "only the common prefix pairs";
    EXPECT_EQ(logLines("changed nothing"), 1) << "logged once";
    // A truck document carries only its own truck's keys.
    deliver("TruckDoc_2", {"HsetReachLevel_1", "ItemLevel_2_99", "HsetReachLevel_2"}, {9, 4, 5});
    EXPECT_FALSE(has("HsetReachLevel_1") && stored("HsetReachLevel_1") == 9);
    EXPECT_FALSE(has("ItemLevel_2_99"));
    EXPECT_EQ(stored("HsetReachLevel_2"), 5);
    // Unknown and misspelt document names change nothing, not even a flag.
    deliver("TruckDoc_07", {"HsetReachLevel_7"}, {3});
    deliver("HGameCoin", {"HGameCoin"}, {999});
    EXPECT_FALSE(has("TruckDoc_07"));
    EXPECT_EQ(stored("HGameCoin"), 40);
}

TEST_F(Merge, AnotherAccountsDocumentsLiveInTheirOwnNamespace) {
    store::setInt("HUDTruckScore_3_5", 7);
    deliver("Truck_3_ScoreDoc", {"HUDTruckScore_3_5"}, {40}, "peer");
    EXPECT_EQ(stored("Peer_peer_HUDTruckScore_3_5"), 40);
    deliver("Truck_3_ScoreDoc", {"HUDTruckScore_3_5"}, {10}, "peer");
    EXPECT_EQ(stored("Peer_peer_HUDTruckScore_3_5"), 10) << "overwritten on every delivery";
    EXPECT_EQ(stored("HUDTruckScore_3_5"), 7);
    // Its global or truck documents, and a hostile id, change nothing.
    deliver("GlobalData", {"HGameCoin"}, {5000}, "peer");
    deliver("TruckDoc_1", {"HsetReachLevel_1"}, {9}, "peer");
    deliver("Truck_3_ScoreDoc", {"HUDTruckScore_3_5"}, {1}, "x\n_HGameCoin");
    EXPECT_NE(stored("HGameCoin"), 5000);
    EXPECT_FALSE(store::getBool("GlobalData"));
    EXPECT_FALSE(store::getBool("Truck_3_ScoreDoc"));
}

TEST_F(Merge, MissingDocumentsOfTheOwnAccountOnly) {
    store::setInt("HGameCoin", 77);
    DataSave::readDataFailNoDocCallback("someone-else", "GlobalData");
    EXPECT_FALSE(getGlobalDataOnce);
    EXPECT_FALSE(store::getBool("GlobalData"));
    EXPECT_EQ(asked("addDataToDocument"), 0u);
    DataSave::readDataFailNoDocCallback("me", "GlobalData");
    EXPECT_TRUE(getGlobalDataOnce);
    EXPECT_FALSE(isDataRecoverFailNoDoc) << "a new account is not a failure";
    frames(1);
    ASSERT_EQ(asked("addDataToDocument"), 1u) << "the local values are the first upload";
    DataSave::readDataFailNoDocCallback("me", "TruckDoc_4");
    EXPECT_TRUE(store::getBool("TruckDoc_4"));
    EXPECT_TRUE(isDataRecoverFailNoDoc);
}

// An older host reports a missing document without the account: taken for
// the signed-in account only when this run asked it for that document.
TEST_F(Merge, AnOlderHostsMissingReportCountsOnlyForAnAwaitedRead) {
    AndroidJNI_readDataCallbackNoDocFail(std::string("GlobalData"));
    step(1);
    EXPECT_FALSE(getGlobalDataOnce) << "nothing was asked";
    EXPECT_EQ(asked("addDataToDocument"), 0u);
    DataSave::getGlobalData();
    AndroidJNI_readDataCallbackNoDocFail(std::string("GlobalData"));
    step(2);  // the callback, then the upload once it is on disk
    EXPECT_TRUE(getGlobalDataOnce);
    EXPECT_EQ(asked("addDataToDocument"), 1u) << "the account's first upload";
    // A score document may be another account's; a read asked before the
    // account changed is not this account's.
    DataSave::GetTruckScores("peer", 3);
    DataSave::getTruckData(4);
    DataSave::resetReadMarkers();
    AndroidJNI_readDataCallbackNoDocFail(std::string("Truck_3_ScoreDoc"));
    AndroidJNI_readDataCallbackNoDocFail(std::string("TruckDoc_4"));
    AndroidJNI_readDataCallbackNoDocFail(std::nullopt);
    step(1);
    EXPECT_FALSE(store::getBool("Truck_3_ScoreDoc"));
    EXPECT_FALSE(store::getBool("TruckDoc_4"));
    // The whole-account read answers for every document of the account.
    DataSave::readAllData();
    AndroidJNI_readDataCallbackNoDocFail(std::string("TruckDoc_4"));
    step(1);
    EXPECT_TRUE(store::getBool("TruckDoc_4"));
}

TEST_F(Merge, DeliveriesMergeOnTheGameThread) {
    store::setInt("HGameCoin", 10);
    std::thread host([] {
        AndroidJNI_readDataCallback(std::string("me"), std::string("GlobalData"),
                                    {std::string("HGameCoin")}, {500});
        AndroidJNI_readDataCallbackNoDocFail(std::string("me"), std::string("TruckDoc_3"));
    });
    host.join();
    EXPECT_EQ(stored("HGameCoin"), 10) << "nothing changes on the host's thread";
    step(1);
    EXPECT_EQ(stored("HGameCoin"), 500);
    EXPECT_TRUE(store::getBool("TruckDoc_3"));
    // Null texts from the host are dropped before they are posted.
    AndroidJNI_readDataCallback(std::nullopt, std::string("GlobalData"), {}, {});
    AndroidJNI_readDataCallback(std::string("me"), std::string("GlobalData"),
                                {std::nullopt, std::string("HGameDiamond")}, {3, 4});
    step(1);
    EXPECT_EQ(stored("HGameDiamond"), 4);
}

// Every read marker goes with the account, so A's progress never goes to B's cloud.
TEST_F(Merge, ReadMarkersGoWithTheAccount) {
    auto markersSet = [] {
        getGlobalDataOnce = true;
        for (const char* f : {"GlobalData", "InAppData", "TruckDoc_1", "isReadAllOnc"})
            store::setBool(f, true);
    };
    auto markersClear = [] {
        return !getGlobalDataOnce && !store::getBool("GlobalData") &&
               !store::getBool("InAppData") && !store::getBool("TruckDoc_1") &&
               !store::getBool("isReadAllOnc");
    };
    markersSet();
    AndroidJNI_SignOutSuccessfully();
    step(1);
    EXPECT_TRUE(markersClear()) << "sign-out";
    markersSet();
    UserID = "me";
    AndroidJNI_GetSignedInAccountName(std::string("other"));
    step(1);
    EXPECT_TRUE(markersClear()) << "a new account id";
    markersSet();
    isSignIn = true;
    DataSave::RestarGame();
    EXPECT_TRUE(markersClear()) << "the restart";
    EXPECT_FALSE(isSignIn);
    EXPECT_TRUE(UserID.empty());
    step(2);
    EXPECT_NE(find("class=SplashScreen"), nullptr);
}

// The device's progress belongs to the account it was first merged with;
// another account's sign-in never inherits it nor writes it to its cloud.
TEST_F(Merge, AnotherAccountOnTheDeviceStartsFromANewPlayer) {
    putCloud("acc.a", "GlobalData", {"HGameCoin"}, {5000});
    signInAs("acc.a");
    ASSERT_EQ(stored("HGameCoin"), 5000);
    setTruckStatus(2, 1);
    store::setInt("ItemLevel_1_2", 4);
    store::setInt("HLanguageID", 2);
    sandbox->clearRequests();
    signInAs("acc.c");
    EXPECT_EQ(UserID, "acc.c");
    EXPECT_EQ(stored("HGameCoin"), 200);
    EXPECT_EQ(getTruckStatus(2), 0);
    EXPECT_EQ(getTruckStatus(1), 1);
    EXPECT_FALSE(has("ItemLevel_1_2"));
    EXPECT_EQ(stored("HLanguageID"), 2) << "the device's settings stay";
    EXPECT_EQ(cloudValue("acc.c", "GlobalData", "HGameCoin"), 200) << "its first upload";
    EXPECT_EQ(cloudValue("acc.a", "GlobalData", "HGameCoin"), 5000);
    // The owner is kept as a digest, never as the id.
    const std::string owner =
        engine::SettingsStore::getInstance()->getStringForKey("CloudProgressOwner");
    EXPECT_FALSE(owner.empty());
    EXPECT_EQ(owner.find("acc"), std::string::npos);
    // Back to acc.a: its own progress returns from its cloud.
    signInAs("acc.a");
    EXPECT_EQ(stored("HGameCoin"), 5000);
}

// Coins and diamonds through the sandbox's cloud: every device's spending is
// taken once, whatever the order of writes and reads, and whether a write
// landed or not.
class Balances : public OnlineTest {
protected:
    void signOutAndIn() {
        sandbox->signOut();
        frames(3);
        sandbox->signIn();
        frames(6);
    }
    // The signed-in device writes "GlobalData" and the host applies it.
    int writtenBalance(const std::string& account, const char* key) {
        DataSave::SaveGlobalData();
        frames(2);
        return cloudValue(account, "GlobalData", key);
    }
};

TEST_F(Balances, SpendingWhileSignedInButOfflineStaysSpent) {
    putCloud("acc.a", "GlobalData", {"HGameDiamond"}, {10});
    signInAs("acc.a");
    ASSERT_EQ(stored("HGameDiamond"), 10);
    sandbox->setOnline(false);
    DECDiamond(3, true);
    frames(3);
    EXPECT_EQ(cloudValue("acc.a", "GlobalData", "HGameDiamond"), 10) << "the write was lost";
    sandbox->setOnline(true);
    signOutAndIn();
    EXPECT_EQ(stored("HGameDiamond"), 7) << "the spending does not come back";
    EXPECT_EQ(cloudValue("acc.a", "GlobalData", "HGameDiamond"), 7) << "the write is made again";
    signOutAndIn();
    EXPECT_EQ(stored("HGameDiamond"), 7);
    EXPECT_EQ(getPurchaseDiamond(), 0) << "settled once the cloud shows it";
}

TEST_F(Balances, AnOlderDeviceDoesNotUndoAnothersSpending) {
    putCloud("acc.a", "GlobalData", {"HGameCoin", "HGameDiamond"}, {100, 10});
    signInAs("acc.a");
    ASSERT_EQ(stored("HGameCoin"), 100);
    sandbox->signOut();
    frames(3);
    // Meanwhile another device spends 30 coins and 4 diamonds and writes.
    putCloud("acc.a", "GlobalData",
             {"HGameCoin", "HGameDiamond", "SpentOn_0123456789abcdef_HGameCoin"}, {70, 6, 30});
    sandbox->signIn();
    frames(6);
    EXPECT_EQ(stored("HGameCoin"), 70);
    EXPECT_EQ(stored("HGameDiamond"), 6);
    EXPECT_EQ(writtenBalance("acc.a", "HGameCoin"), 70) << "the old balance is not written back";
    EXPECT_FALSE(has("SpentOn_0123456789abcdef_HGameCoin")) << "another device's counter";
}

TEST_F(Balances, AFreshDeviceTakesTheCloudsBalancesWithItsOwnPurchases) {
    store::setInt("HGameCoin", 200);  // a new player's wallet
    store::setInt("HGameDiamond", 0);
    INCDiamond(250, false);  // bought before the first sign-in
    putCloud("acc.a", "GlobalData", {"HGameCoin", "HGameDiamond"}, {50, 4});
    signInAs("acc.a");
    EXPECT_EQ(stored("HGameCoin"), 50) << "the starting coins are no progress";
    EXPECT_EQ(stored("HGameDiamond"), 254);
    EXPECT_EQ(cloudValue("acc.a", "GlobalData", "HGameDiamond"), 254);
}

TEST_F(Balances, ADeviceWithProgressOfItsOwnKeepsTheLargerBalance) {
    store::setInt("HGameCoin", 224);
    store::setInt("HsetReachLevel_1", 2);  // a level won before the first sign-in
    putCloud("acc.a", "GlobalData", {"HGameCoin"}, {50});
    signInAs("acc.a");
    EXPECT_EQ(stored("HGameCoin"), 224);
}

TEST_F(Balances, AMergeWriteThatNeverLandsTakesNothingTwice) {
    putCloud("acc.a", "GlobalData", {"HGameDiamond"}, {10});
    signInAs("acc.a");
    sandbox->signOut();
    frames(3);
    DECDiamond(3, true);
    ASSERT_TRUE(sandbox->setCloudSwitch("drop-writes", true));
    sandbox->signIn();
    frames(6);
    EXPECT_EQ(stored("HGameDiamond"), 7);
    ASSERT_EQ(cloudValue("acc.a", "GlobalData", "HGameDiamond"), 10) << "the write was lost";
    sandbox->setCloudSwitch("drop-writes", false);
    signOutAndIn();
    EXPECT_EQ(stored("HGameDiamond"), 7) << "the spending is still owed to the cloud";
    EXPECT_EQ(cloudValue("acc.a", "GlobalData", "HGameDiamond"), 7);
    signOutAndIn();
    EXPECT_EQ(stored("HGameDiamond"), 7) << "and taken only once";
}

TEST_F(Balances, AnotherAccountKeepsTheFirstAccountsUnsentCoins) {
    putCloud("acc.a", "GlobalData", {"HGameCoin"}, {5000});
    signInAs("acc.a");
    INCCoin(24, false);  // a level's coins: coins alone write nothing
    signInAs("acc.c");
    EXPECT_EQ(stored("HGameCoin"), 200);
    EXPECT_EQ(cloudValue("acc.a", "GlobalData", "HGameCoin"), 5000);
    signInAs("acc.a");
    EXPECT_EQ(stored("HGameCoin"), 5024) << "acc.a's coins were kept for it";
    EXPECT_EQ(writtenBalance("acc.a", "HGameCoin"), 5024);
}

// A value no play reaches is refused and logged, whatever else the delivery
// holds: the sound values beside it are taken, another account's too.
TEST_F(Merge, ARefusedValueIsLoggedAndTheDeviceKeepsItsOwn) {
    store::setInt("HGameDiamond", 40);
    engine::clearLogRing();
    deliver("GlobalData", {"HGameDiamond", "HGameCoin"}, {2147483647, 300});
    EXPECT_EQ(stored("HGameDiamond"), 40);
    EXPECT_EQ(stored("HGameCoin"), 300);
    EXPECT_TRUE(
        engine::logContains("GlobalData delivered 0 keys that are not its own, 0 entries "
                            "without a partner and 1 values no play reaches, which changed "
                            "nothing"));
    deliver("Truck_3_ScoreDoc", {"HUDTruckScore_3_5", "HUDTruckScore_3_6"}, {40, -7}, "peer");
    EXPECT_EQ(stored("Peer_peer_HUDTruckScore_3_5"), 40);
    EXPECT_FALSE(has("Peer_peer_HUDTruckScore_3_6"));
    EXPECT_EQ(logLines("1 values no play reaches"), 2);
}

}  // namespace
}  // namespace onlinetest
