#pragma once

#include <string>

#include "core/hub_keys.h"
#include "core/store_keys.h"

// Settings-store keys and document names of the cloud documents. They are
// on players' devices and in their cloud accounts: never rename one.
namespace keys {

constexpr const char* kGlobalDoc = "GlobalData";
constexpr const char* kInAppDoc = "InAppData";
constexpr const char* kShareInfoDoc = "User_Share_Info";
constexpr const char* kEnergyDoc = "EnergyGET";
inline std::string truckScoreDoc(int truck) { return format("Truck_%d_ScoreDoc", truck); }
// truckDoc(n) ("TruckDoc_%d") lives with the start-up keys that reset it.

// Keys that travel only in the documents.
constexpr const char* kLoginRewardGiven = "HUDFBLoginReward_";
constexpr const char* kTopLevel = "HUDTopLevel";
constexpr const char* kReachTruck = "HUDReachTruck";
constexpr const char* kReachTruckLevel = "HUDReachTruckLevel";
inline std::string truckScore(int truck, int level) {
    return format("HUDTruckScore_%d_%d", truck, level);
}

// Set on every delivered document; nothing reads it.
constexpr const char* kLoadedDataFromDocument = "isLoadedDataFromDocument";
// Our own: a digest of the account whose progress the device holds, so a
// different account's documents never mix with it (never the id itself).
constexpr const char* kProgressOwner = "CloudProgressOwner";
// Our own: this device's name in the documents (a digest, made once), the
// running spending counters per account ("CloudSpent_<account digest>_<key>")
// and this device's entries of them in "GlobalData" ("SpentOn_<device>_<key>").
constexpr const char* kDeviceTag = "CloudDeviceTag";
constexpr const char* kAccountSpentPrefix = "CloudSpent_";
constexpr const char* kDeviceSpentPrefix = "SpentOn_";
// Our own: another account's values live under this prefix, then the
// account id, "_" and the key.
constexpr const char* kPeerPrefix = "Peer_";

// The leaderboard records' own keys.
constexpr const char* kAppleUserID = "AppleUserID";
constexpr const char* kAppleUserEmail = "AppleUserEmail";
constexpr const char* kTeamChatListner = "TeamChatListner";
constexpr const char* kIsUserLeave = "isUserLeave";

}  // namespace keys
