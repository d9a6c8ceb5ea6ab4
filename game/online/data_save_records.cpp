/*
 * Sends the player's records to the host and keeps track of which upload step an answer belongs
 * to. sendWrite queues the name of the current step when the host accepts a write, and the data
 * callbacks take names from the front, so the pairing rests on answers arriving in the order of
 * the writes. A success raises the counter stored under that name, while a failure is counted in
 * memory until it is cleared. The DataSave methods check their conditions and build the field
 * lists first; reads go straight to the host and queue nothing.
 */
#include <algorithm>
#include <deque>
#include <map>

#include "bridge/bridge_globals.h"
#include "bridge/host_call.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/progress.h"
#include "core/store_keys.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "online/data_save.h"
#include "online/online_keys.h"
#include "online/record_fields.h"
#include "online/record_writes.h"

using bridge::HostArgs;
using bridge::kAppActivity;
using namespace records;

namespace {

constexpr int kTeamsFromLevel = 11;  // the online team features open here

engine::SettingsStore* db() { return engine::SettingsStore::getInstance(); }

// Step names of writes still awaiting an answer, oldest first. A function-local static is built on
// first use, so code that runs while other statics are being set up can reach it.
std::deque<std::string>& pendingSteps() {
    static std::deque<std::string> steps;
    return steps;
}

std::map<std::string, int>& failures() {
    static std::map<std::string, int> counts;
    return counts;
}

// Level 10 is refused and level 11 passes, and a login is needed as well.
bool teamsOpen() { return isAnyLogin() && getReachLevelGlobal() >= kTeamsFromLevel; }

std::string profileField(const char* name) {
    auto it = FBUserDetails.find(name);
    return it == FBUserDetails.end() ? std::string() : it->second;
}

}  // namespace

namespace records {

// Reads the step before the call, so the name queued is the one in force when the write went out.
// A refused write returns false and queues nothing; otherwise a later answer would be matched to a
// write that never left.
bool sendWrite(const char* method, const char* signature, const HostArgs& args) {
    const std::string step = db()->getStringForKey(keys::kMapValueUpdate);
    if (!bridge::callHost(kAppActivity, method, signature, args)) return false;
    pendingSteps().push_back(step);
    return true;
}

bool takeAnsweredStep(std::string& step) {
    if (pendingSteps().empty()) return false;
    step = std::move(pendingSteps().front());
    pendingSteps().pop_front();
    return true;
}

void forgetPendingWrites() {
    pendingSteps().clear();
    failures().clear();
}

namespace {
const StateReset kReset(&forgetPendingWrites);
}  // namespace

// Drops the entries of one step and leaves the others in their order. With A, B, A queued,
// forgetting A leaves B and logs 2.
void forgetPendingWritesOf(const std::string& step) {
    auto& steps = pendingSteps();
    const auto before = steps.size();
    steps.erase(std::remove(steps.begin(), steps.end(), step), steps.end());
    if (steps.size() != before)
        engine::log("%zu unanswered writes of %s taken as lost", before - steps.size(),
                    step.c_str());
}

void noteFailedWrite(const std::string& step) {
    if (!step.empty()) ++failures()[step];
}

// Looks up with find, since operator[] would add a zero entry for a step that never failed.
int failedWrites(const std::string& step) {
    auto it = failures().find(step);
    return it == failures().end() ? 0 : it->second;
}

void clearFailedWrites(const std::string& step) { failures().erase(step); }

}  // namespace records

std::vector<std::string> DataSave::LBDataEntry() {
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) names.push_back(getStringForEnum(1, i));
    return names;
}

// The ten values must line up with the ten names of LBDataEntry: five profile fields, level, truck
// and three zeros. An absent profile field goes out as empty text, and with an empty UserID
// nothing is sent.
void DataSave::LBSaveUserFirstTime() {
    const std::vector<std::string> values = {profileField("id"),
                                             profileField("name"),
                                             profileField("email"),
                                             profileField("photo_url"),
                                             profileField("country"),
                                             std::to_string(getReachLevelGlobal()),
                                             std::to_string(getReachTruck()),
                                             "0",
                                             "0",
                                             "0"};
    LBDataSaveOnServer(UserID, UserID, LBDataEntry(), values);
}

void DataSave::LBDataSaveOnServer(const std::string& id, const std::string& id2,
                                  const std::vector<std::string>& names,
                                  const std::vector<std::string>& values) {
    if (id.empty() || id2.empty()) return;
    records::sendWrite("LBSubmitScore", kIdIdNamesValues,
                       HostArgs().text(id).text(id2).texts(names).texts(values));
}

// A user without an entry in LBUserDetailsNew is skipped silently, so callers can loop over
// members without checking them first.
void DataSave::LBUpdateUser(const std::string& user, const std::vector<std::string>& names,
                            const std::vector<std::string>& values) {
    if (user.empty() || !isAnyLogin() || !LBUserDetailsNew.count(user)) return;
    records::sendWrite("LBUpdateUser", kIdNamesValues,
                       HostArgs().text(user).texts(names).texts(values));
}

// Field 12 speaks for the whole group: if the own record has it, nothing is sent. Otherwise the
// eight fields 10 to 17 go out as "0".
void DataSave::setDefaultTRMData() {
    auto own = LBUserDetailsNew.find(UserID);
    if (own == LBUserDetailsNew.end() || own->second.count(getStringForEnum(1, 12))) return;
    std::vector<std::string> names;
    for (int i = 10; i <= 17; ++i) names.push_back(getStringForEnum(1, i));
    LBUpdateUser(UserID, names, std::vector<std::string>(names.size(), "0"));
}

void DataSave::LBSetBothListener() {
    if (!teamsOpen()) return;
    // Raised before the host call, so it is already up if an answer comes back at once.
    isUserMAPUpdating = true;
    bridge::callHost(kAppActivity, "LBSetBothListner", "()V");
}

void DataSave::LBgetAllData() {
    if (teamsOpen()) bridge::callHost(kAppActivity, "readLeaderboard", "()V");
}

void DataSave::LBgetAllTeam() {
    if (teamsOpen()) bridge::callHost(kAppActivity, "readLeaderboardTeam", "()V");
}

void DataSave::LBDataUpdateSuccessCB() {
    std::string step;
    // The answer counts for the step its write was sent under, not the one
    // awaited now: a late answer would let the next step go on before its
    // own write landed, and an answer to no write would advance a step that
    // sent nothing.
    if (!records::takeAnsweredStep(step)) {
        engine::log("A record write succeeded that the game did not send; no step advances");
        return;
    }
    db()->setIntegerForKey(step, db()->getIntegerForKey(step) + 1);
}

void DataSave::LBDataUpdateFailCB() {
    std::string step;
    if (records::takeAnsweredStep(step)) records::noteFailedWrite(step);
    engine::log("readLeaderboard LBDataUpdateFailCB");
}

void DataSave::LBUserUpdateSuccessCB() { engine::log("readLeaderboard LBUserUpdateSuccessCB"); }

void DataSave::LBUserUpdateFailCB() { engine::log("readLeaderboard LBUserUpdateFailCB"); }

std::string getAppleUserID() { return db()->getStringForKey(keys::kAppleUserID); }

std::string getAppleEmailID() { return db()->getStringForKey(keys::kAppleUserEmail); }

void setAppleUserID(const std::string& id) { db()->setStringForKey(keys::kAppleUserID, id); }

void setAppleUserEmailID(const std::string& email) {
    db()->setStringForKey(keys::kAppleUserEmail, email);
}

void saveLBUserProfilePic(const std::string&) {}
