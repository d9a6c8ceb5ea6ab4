/*
 * Pins down which keys each cloud document holds, in what order, and how the save and load calls
 * reach the host. The key lists, the values beside them and the one-key-at-a-time lookup are
 * compared with each other and with a table of kitchen and dish ranges per truck. The later tests
 * watch the traffic: method names, signatures and the order of calls, then the flags that decide
 * whether a save is dropped, turned into a read or written. Writes leave in a later frame, so a
 * test steps one before it counts them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bridge/host_call.h"
#include "core/progress.h"
#include "core/store_keys.h"
#include "core/truck_dispatch.h"
#include "core/truck_registry.h"
#include "game/bridge/bridge_fixture.h"
#include "game/online/online_fixture.h"
#include "online/cloud_documents.h"
#include "online/online_keys.h"

namespace onlinetest {
namespace {

class Documents : public OnlineTest {};

TEST_F(Documents, GlobalDataHas51EntriesWithTheAdsFlagTwice) {
    const auto names = DataSave::GlobalDataEntry();
    // Five leading names, 9 boosters, 35 trucks, the ads flag again and the candy storage make 51.
    // Truck n is at index 13 + n. Positions matter because the values come in a parallel list.
    ASSERT_EQ(names.size(), 51u);
    EXPECT_EQ(names[0], "HGameCoin");
    EXPECT_EQ(names[1], "HGameDiamond");
    EXPECT_EQ(names[2], "HLanguageID");
    EXPECT_EQ(names[3], "HUDFBLoginReward_");
    EXPECT_EQ(names[4], "NOcom.abc.game.ads");
    EXPECT_EQ(names[5], "BoosterCount_5000");
    EXPECT_EQ(names[13], "BoosterCount_5008");
    EXPECT_EQ(names[14], "HsetTruckStatus_1");
    EXPECT_EQ(names[48], "HsetTruckStatus_35");
    EXPECT_EQ(names[49], "NOcom.abc.game.ads");
    EXPECT_EQ(names[50], "HCandyStorage");
    store::setBool("NOcom.abc.game.ads", true);
    store::setInt("HGameCoin", 120);
    // Values stand at the index of their name, so one stored flag shows up twice, as 1 at both 4
    // and 49.
    const auto values = DataSave::GlobalDataValue();
    EXPECT_EQ(values[4], 1);
    EXPECT_EQ(values[49], 1);
    EXPECT_EQ(values[0], 120);
}

// The document's ranges per truck: kitchen items 0..items-1, dishes 501..lastDish.
struct Ranges {
    int truck, items, lastDish;
};
// clang-format off
const Ranges kDocumentTable[] = {
    {1, 9, 506},   {2, 15, 507},  {3, 14, 509},  {4, 12, 509},  {5, 10, 508},  {6, 15, 510},
    {7, 14, 510},  {8, 15, 510},  {9, 14, 508},  {10, 15, 511}, {11, 13, 511}, {12, 13, 511},
    {13, 16, 510}, {14, 15, 509}, {15, 17, 516}, {16, 18, 513}, {17, 16, 518}, {18, 16, 518},
    {19, 15, 514}, {20, 14, 508}, {21, 13, 517}, {22, 18, 509}, {23, 17, 521}, {24, 14, 510},
    {25, 15, 510}, {26, 16, 510}, {27, 17, 516}, {28, 17, 513}, {29, 17, 514}, {30, 17, 516},
    {31, 17, 523}, {32, 16, 510}, {33, 15, 510}, {34, 19, 514}, {35, 16, 513},
};
// clang-format on

TEST_F(Documents, EveryTruckDocumentFollowsTheTableAndTheTrucksConfiguration) {
    for (const Ranges& row : kDocumentTable) {
        SCOPED_TRACE("truck " + std::to_string(row.truck));
        const cloud::TruckRanges table = cloud::truckRanges(row.truck);
        EXPECT_EQ(table.items, row.items);
        // dishEnd is one past the last dish: 507 for truck 1, whose row says 506.
        EXPECT_EQ(table.dishEnd, row.lastDish + 1);
        // A built truck's own kitchen and menu are the row's: nothing it owns
        // falls outside its document.
        int lastItem = 0, lastDish = 0;
        // When this answers false, only the table is checked for the truck. lastItem is the last
        // number itself, so one is added to compare it with the row's count.
        if (CMNGetDocumentRanges(row.truck, lastItem, lastDish)) {
            EXPECT_EQ(lastItem + 1, row.items);
            EXPECT_EQ(lastDish, row.lastDish);
        }
        const auto keys = DataSave::Truck_DataEntry(row.truck);
        const int dishes = row.lastDish - 500;
        const int levels = getTruckLevels(row.truck);
        // Two single keys, the dishes, the kitchen items, then two keys for each level. Truck 1
        // has 506 - 500 = 6 dishes and 9 items, so 17 keys come before its levels. The size is
        // asserted because the indexes below would otherwise read outside a list that is too
        // short.
        ASSERT_EQ(keys.size(), std::size_t(2 + dishes + row.items + 2 * levels));
        const std::string n = std::to_string(row.truck);
        EXPECT_EQ(keys[0], "Truck_" + n + "_InitOnce");
        EXPECT_EQ(keys[1], "HsetReachLevel_" + n);
        // For truck 1 the dishes fill 2 to 7, the items 8 to 16, and the level keys start at 17 in
        // pairs, TruckSubLevels before TruckLevelKeyAnim. Dishes stand before items although their
        // numbers are higher.
        EXPECT_EQ(keys[2], "ItemLevel_" + n + "_501");
        EXPECT_EQ(keys[1 + dishes], "ItemLevel_" + n + "_" + std::to_string(row.lastDish));
        EXPECT_EQ(keys[2 + dishes], "ItemLevel_" + n + "_0");
        EXPECT_EQ(keys[1 + dishes + row.items],
                  "ItemLevel_" + n + "_" + std::to_string(row.items - 1));
        EXPECT_EQ(keys[2 + dishes + row.items], "TruckSubLevels_" + n + "_1");
        EXPECT_EQ(keys[3 + dishes + row.items], "TruckLevelKeyAnim_" + n + "_1");
        EXPECT_EQ(keys.back(), "TruckLevelKeyAnim_" + n + "_" + std::to_string(levels));
    }
    EXPECT_NE(findTruckConfig(1), nullptr) << "the built trucks take part";
    EXPECT_NE(findTruckConfig(2), nullptr);
}

TEST_F(Documents, UnknownTrucksUseTheFallbackAndNoStoredLevelsMeansNoLevelKeys) {
    // 0 and 36 lie just outside 1 to 35. Both get the fallback of six dishes, 501 to 506, and nine
    // items, 0 to 8. With the level count at 0 the list ends at the last item.
    for (int truck : {0, 36}) {
        setTruckLevels(truck, 0);
        const auto keys = DataSave::Truck_DataEntry(truck);
        const std::string n = std::to_string(truck);
        ASSERT_EQ(keys.size(), 2u + 6 + 9);
        EXPECT_EQ(keys[2], "ItemLevel_" + n + "_501");
        EXPECT_EQ(keys[7], "ItemLevel_" + n + "_506");
        EXPECT_EQ(keys[8], "ItemLevel_" + n + "_0");
        EXPECT_EQ(keys.back(), "ItemLevel_" + n + "_8");
    }
    // A stored -1 has to come out as it is, while a key that was never stored reads as 0; the two
    // must not be mixed up.
    store::setInt("ItemLevel_1_3", -1);
    const auto keys = DataSave::Truck_DataEntry(1);
    const auto values = DataSave::Truck_KeyValue(1);
    ASSERT_EQ(keys.size(), values.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "ItemLevel_1_3") {
            EXPECT_EQ(values[i], -1);
        } else if (!store::hasKey(keys[i])) {
            EXPECT_EQ(values[i], 0) << keys[i];
        }
    }
}

TEST_F(Documents, SmallDocumentsAndNames) {
    const auto suffixes = DataSave::InAppDataEntry(false);
    ASSERT_EQ(suffixes.size(), 18u);
    EXPECT_EQ(suffixes.front(), "d250");
    EXPECT_EQ(suffixes.back(), "heartpopup1");
    EXPECT_EQ(DataSave::InAppDataEntry(true)[0],
              "YEScom.tindalworks.lanternvalesupperhousedeluxe.d250");
    const auto scores = DataSave::getTruckScoresKey(3);
    ASSERT_EQ(scores.size(), std::size_t(getTruckLevels(3)));
    EXPECT_EQ(scores[4], "HUDTruckScore_3_5");
    const auto all = DataSave::getAllDocumentName();
    // The two shared documents come first, then one for each of the 35 trucks, so truck n is at
    // index n + 1. That fills the list, which leaves no room for the score documents.
    ASSERT_EQ(all.size(), 37u);
    EXPECT_EQ(all[0], "GlobalData");
    EXPECT_EQ(all[1], "InAppData");
    EXPECT_EQ(all[36], "TruckDoc_35");
    EXPECT_EQ(DataSave::getTruckScoreDocName(7), "Truck_7_ScoreDoc");
    EXPECT_EQ(AndroidJNI_getTotalTrucksNum(), 35);
    EXPECT_EQ(AndroidJNI_getGlobalDocumentName(), "GlobalData");
    // The score check asks only whether the truck is open.
    setTruckStatus(4, 1);
    EXPECT_TRUE(AndroidJNI_checkTruckScoreLoadedOnce(4));
    EXPECT_FALSE(DataSave::isTruckScoreLoadedOnce(4));
    EXPECT_FALSE(AndroidJNI_checkTruckLoadedOnce(5));
}

// Asked one key at a time, a document allows exactly the keys and ranges of
// its whole list: every key of the list, and none of the keys beside them
// (the next truck's, one level or item past the end, a number written with
// a leading zero, another document's keys), for trucks with fewer, the
// default and more levels stored than their default.
TEST_F(Documents, KeysAskedOneAtATimeAreTheDocumentsWholeList) {
    setTruckLevels(3, 45);
    setTruckLevels(4, 0);
    std::vector<std::string> documents = {keys::kGlobalDoc, keys::kInAppDoc, keys::kShareInfoDoc,
                                          "Other"};
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        documents.push_back(DataSave::getTruckDocName(truck));
        documents.push_back(DataSave::getTruckScoreDocName(truck));
    }
    // Keys beside every truck's own: its neighbours' and numbers at the edges.
    std::vector<std::string> beside = {"",
                                       "HGameCoin",
                                       "Truck__InitOnce",
                                       "HsetReachLevel_",
                                       "ItemLevel_3",
                                       "ItemLevel_3_1_1",
                                       "ItemLevel_3_99999999"};
    // 0 and 36 are outside the range. 3 with 34 and 35, and 1 with 10, share leading digits, so a
    // lookup that compares only the start of a key would be caught.
    for (int truck : {0, 1, 2, 3, 4, 5, 9, 10, 34, 35, 36}) {
        const std::string t = std::to_string(truck);
        for (const std::string& name :
             {"Truck_" + t + "_InitOnce", "Truck_0" + t + "_InitOnce", "HsetReachLevel_" + t,
              "HsetReachLevel_0" + t, "Truck_" + t + "_InitOnce_1", "HsetTruckStatus_" + t})
            beside.push_back(name);
        // Many of these are neighbours around the end of a range: 8 and 9, 506 and 507 for truck
        // 1's items and dishes, 45 and 46 for the levels set for truck 3.
        for (int n : {-1, 0,  1,  8,  9,  10, 12,  13,  14,  15,  16,  19,  20,  29, 30,
                      31, 39, 40, 41, 45, 46, 500, 501, 506, 507, 510, 511, 523, 524}) {
            beside.push_back(keys::itemLevel(truck, n));
            beside.push_back(keys::truckSubLevels(truck, n));
            beside.push_back(keys::levelKeyAnim(truck, n));
            beside.push_back(keys::truckScore(truck, n));
            beside.push_back(keys::itemUnlockAt(truck, n));
            beside.push_back("ItemLevel_" + t + "_0" + std::to_string(n));
        }
    }
    for (const std::string& document : documents) {
        SCOPED_TRACE(document);
        const auto list = cloud::allowedKeys(document);
        const cloud::AllowedKeys allowed(document);
        // This half proves that each listed key is found with the same low and high; the next loop
        // catches keys that the lookup accepts and the list doesn't have.
        for (const auto& [key, range] : list) {
            const auto found = allowed.find(key);
            ASSERT_TRUE(found) << key;
            EXPECT_EQ(found->low, range.low) << key;
            EXPECT_EQ(found->high, range.high) << key;
        }
        for (const std::string& key : beside)
            EXPECT_EQ(allowed.find(key).has_value(), list.count(key) == 1) << key;
    }
    // A truck's keys one at a time are its two documents' lists.
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        SCOPED_TRACE(truck);
        std::set<std::string> lists;
        for (const auto& [key, range] : cloud::allowedKeys(DataSave::getTruckDocName(truck)))
            lists.insert(key);
        for (const auto& [key, range] : cloud::allowedKeys(DataSave::getTruckScoreDocName(truck)))
            lists.insert(key);
        // The set alone would hide a key visited twice, so the result of insert() is checked as
        // well. Comparing the two sets then shows that none is left out or added.
        std::set<std::string> visited;
        cloud::forEachTruckDocumentKey(truck, [&](const std::string& key) {
            EXPECT_TRUE(visited.insert(key).second) << key << " twice";
        });
        EXPECT_EQ(visited, lists);
    }
}

// The host methods with their exact names and signatures.
TEST_F(Documents, HostCallsCarryTheWireNamesAndSignatures) {
    auto host = std::make_shared<bridgetest::RecordingHost>();
    engine::HostCalls::install(host);
    isSignIn = true;
    UserID = "acc";
    // The type of the value vector picks the overload: integers go out without the account id,
    // strings with it.
    DataSave::DataSaveOnServer("acc", "GlobalData", {"a"}, std::vector<int>{1});
    DataSave::DataSaveOnServer("acc", "X", {"a"}, std::vector<std::string>{"v"});
    DataSave::DataGetFromServer("acc", "GlobalData", {"a"});
    DataSave::UpdateScoreOnServer("acc", "Truck_1_ScoreDoc", "k", 3);
    DataSave::UpdateDocumentOnServer("peer", "EnergyGET", "acc", 2);
    DataSave::DataGetFromServerAll("acc");
    DataSave::DataSaveOnFromServerAll("acc");
    step(1);  // the writes go once the saved state is on disk, the rest behind them
    const char* S = "Ljava/lang/String;";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"addDataToDocument", std::string("(") + S + "[" + S + "[I)V"},
        {"addDataToDocument", std::string("(") + S + S + "[" + S + "[" + S + ")V"},
        {"readDataFromDocument", std::string("(") + S + S + "[" + S + ")V"},
        {"updateLevelScroe", std::string("(") + S + S + S + "I)V"},
        {"updateDocument", std::string("(") + S + S + S + "I)V"},
        {"readDataFromAllDocument", std::string("(") + S + ")V"},
        {"addDataToDocumentAll", std::string("(") + S + ")V"},
    };
    ASSERT_EQ(host->calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host->calls[i].method, expected[i].first);
        EXPECT_EQ(host->calls[i].signature, expected[i].second);
        EXPECT_EQ(host->calls[i].cls, bridge::kAppActivity);
    }
    // The integer write sends the document first: the host knows the account.
    EXPECT_EQ(host->calls[0].args[0].s, "GlobalData");
    // Empty ids or names send nothing.
    host->calls.clear();
    DataSave::DataSaveOnServer("", "GlobalData", {"a"}, std::vector<int>{1});
    DataSave::DataGetFromServer("acc", "", {"a"});
    DataSave::DataGetFromServerAll("");
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(Documents, OperationsKeepTheirGates) {
    // Signed out: nothing at all.
    DataSave::SaveGlobalData();
    DataSave::getTruckData(1);
    DataSave::SaveInAppData();
    EXPECT_TRUE(sandbox->requests().empty());

    isSignIn = true;
    UserID = "acc";
    // "GlobalData" before it was read: a read request, no write.
    DataSave::SaveGlobalData();
    // SaveGlobalData() asks for the document instead, so a device that hasn't read the cloud copy
    // yet doesn't write over it.
    EXPECT_EQ(asked("readDataFromDocument"), 1u);
    EXPECT_EQ(asked("addDataToDocument"), 0u);
    // A truck document before its read: dropped.
    DataSave::SaveTruckData(1);
    EXPECT_EQ(asked("addDataToDocument"), 0u);
    // "InAppData" is read before it is ever written.
    DataSave::SaveInAppData();
    // Index 1, because a read sends the account first and the document second.
    EXPECT_EQ(argsOf("readDataFromDocument").back()[1], "InAppData");
    EXPECT_EQ(asked("addDataToDocument"), 0u);

    // These open the gates. The global document has a variable of its own, while the other two use
    // a stored flag under the document's name.
    getGlobalDataOnce = true;
    store::setBool("TruckDoc_1", true);
    store::setBool("InAppData", true);
    DataSave::SaveGlobalData();
    DataSave::SaveTruckData(1);
    DataSave::SaveInAppData();
    frames(1);  // the writes go once the saved state is on disk
    const auto writes = argsOf("addDataToDocument");
    // The three writes must come in the order of the saves. The document is at index 0 here, as
    // integer writes leave out the account.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0][0], "GlobalData");
    EXPECT_EQ(writes[1][0], "TruckDoc_1");
    EXPECT_EQ(writes[2][0], "InAppData");
}

}  // namespace
}  // namespace onlinetest
