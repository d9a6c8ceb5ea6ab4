#pragma once

#include <string>
#include <vector>

#include "core/globals.h"

// The cloud documents that mirror the settings store while the player is
// signed in: their key lists, the writes and requests with their gates, the
// host calls, and the merge of what the host delivers; and the leaderboard
// and team records (data_save_records.cpp). Static operations only; every
// merge runs on the game thread (the host's callbacks post it).
class DataSave {
public:
    DataSave() = delete;

    // --- Key and value lists (no condition, no host call) -----------------
    static std::vector<std::string> GlobalDataEntry();
    static std::vector<int> GlobalDataValue();
    // "GlobalData" as it is written, read and pulled by the host: the 51
    // keys, then this device's spending counters (cloud_spending.h).
    static std::vector<std::string> GlobalDocumentKeys();
    static std::vector<int> GlobalDocumentValues();
    static std::vector<std::string> Truck_DataEntry(int truck);
    static std::vector<int> Truck_KeyValue(int truck);
    static std::vector<std::string> getTruckScoresKey(int truck);
    static std::vector<int> getTruckScoresValue(int truck);
    // full: the 18 purchase flags ("YES" + product id); else the 18 suffixes.
    static std::vector<std::string> InAppDataEntry(bool full);
    static std::vector<std::string> ShareInfoEntry();

    static std::string getTruckDocName(int truck);
    static std::string getTruckScoreDocName(int truck);
    static std::string getGlobalDocName();
    static int getTotalNumberOfTrucks();
    // "GlobalData", "InAppData", then the kTruckCount truck documents.
    static std::vector<std::string> getAllDocumentName();
    static bool isTruckOpen(int truck);
    static bool isTruckLoadedOnce(int truck);
    static bool isTruckScoreLoadedOnce(int truck);

    // --- Transport to the host (nothing when user or document is empty) ---
    static void DataSaveOnServer(const std::string& user, const std::string& document,
                                 const std::vector<std::string>& keys,
                                 const std::vector<int>& values);
    static void DataSaveOnServer(const std::string& user, const std::string& document,
                                 const std::vector<std::string>& keys,
                                 const std::vector<std::string>& values);
    static void DataGetFromServer(const std::string& user, const std::string& document,
                                  const std::vector<std::string>& keys);
    static void UpdateScoreOnServer(const std::string& user, const std::string& document,
                                    const std::string& key, int value);
    static void UpdateDocumentOnServer(const std::string& user, const std::string& document,
                                       const std::string& key, int value);
    static void DataGetFromServerAll(const std::string& user);
    static void DataSaveOnFromServerAll(const std::string& user);

    // --- Document operations (nothing while signed out) ---------------------
    // A write before the document was read in this run becomes a read request.
    static void SaveGlobalData();
    static void getGlobalData();
    static void SaveTruckData(int truck);  // only once that truck's document was read
    static void getTruckData(int truck);
    static void SaveInAppData();  // a read request until "InAppData" was read
    static void getInAppData();
    static void SaveTruckScores(int truck);
    static void SaveLevelScores(int truck, const std::string& key, int value);
    static void GetTruckScores(const std::string& user, int truck);
    static void SaveShareInfo();
    static void GetShareInfo(const std::string& user);
    static void SendEnergyTo(const std::string& user, int amount);
    static void readAllData();
    // Flushes the store first: the host pulls the values it writes.
    static void writeAllData();
    // Asks the host to delete every document of the account; the answer
    // comes as AndroidJNI_deleteDataCallbackDone / Fail. False when signed
    // out or the host cannot delete (nothing was asked).
    static bool RemoveAllDataFromServer();
    static void CheckEnergyRecieved(const std::string&) {}
    static void DataGetFromServerDocument(const std::string&, const std::string&) {}
    static void SaveUserData() {}

    // --- Answers ----------------------------------------------------------
    static void writeDataCallback();
    static void writeDataFailCallback();
    static void readDataFailCallback();
    static void readDataAllDoneCalback();
    // The merge of one delivered document.
    static void getDataResult(const std::string& account, const std::string& document,
                              const std::vector<std::string>& keys, const std::vector<int>& values);
    // The host found no such document of that account.
    static void readDataFailNoDocCallback(const std::string& account, const std::string& document);
    // An older host's missing-document report names no account: it is the
    // signed-in account's when this run asked that account for the document
    // (or for the whole account) since it signed in and had no answer yet;
    // else it is ignored (logged). A report that may be another account's
    // never marks, nor uploads, the signed-in account's document.
    static void readDataFailNoDocCallback(const std::string& document);

    // The signed-in account's answer to a read of the document came.
    static void readAnswered(const std::string& document);
    static void forgetAwaitedReads();

    // --- Account ------------------------------------------------------------
    // Forgets what was read in this run (and which reads of the account are
    // awaited): the next writes wait for new reads.
    static void resetReadMarkers();
    // The local progress back to a new player's (the documents' keys and the
    // offline counters); the sign-in and the settings stay.
    static void resetLocalProgress();
    // Drops the account and starts the game over at the splash.
    static void RestarGame();

    // --- Leaderboard and team records ---------------------------------------
    // The first ten user-record field names, "ID" to "AvtarFrame".
    static std::vector<std::string> LBDataEntry();
    // The signed-in player's first user record, from the login profile.
    static void LBSaveUserFirstTime();
    static void LBDataSaveOnServer(const std::string& id, const std::string& id2,
                                   const std::vector<std::string>& names,
                                   const std::vector<std::string>& values);
    // Any player's known record; the change comes back through the listener.
    static void LBUpdateUser(const std::string& user, const std::vector<std::string>& names,
                             const std::vector<std::string>& values);
    // The eight league fields as "0" on the own record that has none.
    static void setDefaultTRMData();
    // Signed in and past global level 10 only.
    static void LBSetBothListener();
    static void LBgetAllData();
    static void LBgetAllTeam();
    // A host write's result: a success advances the step that was awaited
    // when that write was sent ("MapValueUpdate" then), never a later one.
    static void LBDataUpdateSuccessCB();
    static void LBDataUpdateFailCB();
    static void LBUserUpdateSuccessCB();
    static void LBUserUpdateFailCB();

    // --- Team operations (data_save_teams.cpp); signed in only, never waiting
    // The 12 team fields in table order; values[0] is the creator's id.
    static void LBCreateTeam(const std::vector<std::string>& values);
    static void LBJoinTeam(const std::string& team, const std::string& user);
    static void LBUpdateTeam(const std::string& team, const std::vector<std::string>& names,
                             const std::vector<std::string>& values);
    static void LBRemoveMemberFromTeam(const std::string& team, const std::string& user);
    static void LBRemoveTeam(const std::string& team);
    static void LBRemoveTeamRunTime(const std::string& team);
    // Re-creates a team whose leader left under values[0] with these members.
    static void LBCreateTeamRunTime(const std::vector<std::string>& values,
                                    const std::vector<std::string>& members);

    // --- Team chat senders (data_save_teams.cpp) --------------------------------
    static void LBStartTeamChatListner(const std::string& team);
    static void LBChatSendMsg(const std::string& team, const std::string& text,
                              const std::string& sender);
    static void LBCopyTeamChatDoc(const std::string& oldTeam, const std::string& newTeam);
    static void LBChatReadAllMsg(const std::string& team);
    // A batch of new lines for the chat display (LBTChatTemp, IsChatUpdateInBox).
    static void LBChatShort(ChatLines lines);
    static void LBChatUpdateKey(const std::string& team, const std::string& entry,
                                const std::vector<std::string>& names,
                                const std::vector<std::string>& values);
    // The host takes the team id and one array: the entry id, then the keys.
    static void LBChatRemoveKey(const std::string& team, const std::string& entry,
                                const std::vector<std::string>& names);
    static void LBRemoveTeamChat(const std::string& team);
    static void LBChatReadAllHeartReqest();
};

// The chat display's batch is waiting; the chat listener was started in this
// process for the team named by "TeamChatListner".
extern bool IsChatUpdateInBox;
extern bool IsLBChatListner;

// The team a heart-gift line ("Heart Sent(..){..}[team]") was sent from,
// when it may be accepted: both brackets there, the team is the player's
// own, and the sender is one of its members; else "" (logged).
std::string heartGiftTeam(const std::string& sender, const std::string& text);

// The team is known and has room: its "Member" count is below 50.
bool IsFBTeamAvailable(const std::string& team);

// The Apple account's id and e-mail, kept in the settings store.
std::string getAppleUserID();
std::string getAppleEmailID();
void setAppleUserID(const std::string& id);
void setAppleUserEmailID(const std::string& email);
void saveLBUserProfilePic(const std::string&);
