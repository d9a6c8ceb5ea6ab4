/*
 * Builds the team and chat messages that go to the host and checks heart gifts against the local
 * team records. Membership lives in two places, a member entry in the team record and a team field
 * in the user's record, so LBJoinTeam, LBRemoveMemberFromTeam and LBRemoveTeam deal with both. The
 * local maps supply checks, names and member lists, while writes go out through records::sendWrite
 * and are queued there for their answers. Sending a chat line also moves the listener to that
 * team, and incoming lines gather in LBTChatTemp.
 */
#include <algorithm>

#include "bridge/host_call.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/progress.h"
#include "core/record_text.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "online/data_save.h"
#include "online/online_keys.h"
#include "online/record_fields.h"
#include "online/record_writes.h"

bool IsChatUpdateInBox = false;
bool IsLBChatListner = false;

namespace {
const StateReset kReset([] { IsChatUpdateInBox = IsLBChatListner = false; });
}  // namespace

using bridge::HostArgs;
using bridge::kAppActivity;
using namespace records;

namespace {

constexpr std::size_t kTeamFields = 12;

engine::SettingsStore* db() { return engine::SettingsStore::getInstance(); }

std::vector<std::string> teamFieldNames() {
    return {enum_TeamDetail.begin(), enum_TeamDetail.end()};
}

// Gives empty text when the user is unknown or has no name field, so a member entry can still be
// written.
std::string displayNameOf(const std::string& user) {
    auto it = LBUserDetailsNew.find(user);
    if (it == LBUserDetailsNew.end()) return "";
    auto name = it->second.find(enum_LBUserDetail[1]);
    return name == it->second.end() ? "" : name->second;
}

void submitTeam(const std::string& team, const std::vector<std::string>& names,
                const std::vector<std::string>& values) {
    records::sendWrite("LBSubmitTeam", kIdIdNamesValues,
                       HostArgs().text(team).text(team).texts(names).texts(values));
}

}  // namespace

bool IsFBTeamAvailable(const std::string& team) {
    auto it = LBTeamDetailsNew.find(team);
    if (it == LBTeamDetailsNew.end() || !it->second.count(enum_TeamDetail[3])) return false;
    // The member entries are counted, not the "Member" text: that text comes
    // from the host and may be stale or false, and a team past 50 would be
    // corrupted for every member.
    return !isTeamFull(it->second);
}

// Fewer than twelve values are refused, because the copy below would read past their end.
// values[0] is both the team id and the leader's user id: the extra pair after the twelve fields
// makes the leader the first member, with values[1] as the text of that entry.
void DataSave::LBCreateTeam(const std::vector<std::string>& values) {
    if (values.size() < kTeamFields || !isAnyLogin()) return;
    std::vector<std::string> names = teamFieldNames();
    std::vector<std::string> record(values.begin(), values.begin() + kTeamFields);
    names.push_back(values[0]);
    record.push_back(values[1]);
    LBUpdateUser(values[0], {enum_LBUserDetail[7]}, {values[0]});
    submitTeam(values[0], names, record);
}

void DataSave::LBJoinTeam(const std::string& team, const std::string& user) {
    if (team.empty() || !isAnyLogin()) return;
    auto it = LBTeamDetailsNew.find(team);
    if (it == LBTeamDetailsNew.end() || !it->second.count(enum_TeamDetail[0])) return;
    if (user.empty()) return;
    // The members after this join: the member entries, plus one (the record
    // less 11 would be wrong for a record the host sent short of fields), and
    // a join past 50 is not sent.
    const std::size_t count = teamMemberEntries(it->second) + 1;
    // With 49 entries the count is 50 and the join goes out; with 50 it is 51 and stops here,
    // before a chat line or record is written.
    if (count > kMaxTeamMembers) {
        engine::log("Team %s is full; the join is not sent", team.c_str());
        return;
    }
    LBChatSendMsg(team, "joined the team....", user);
    // The count and the new member entry travel in one write, so number and list change together.
    submitTeam(team, {enum_TeamDetail[3], user}, {std::to_string(count), displayNameOf(user)});
    records::sendWrite(
        "LBSubmitScore", kIdIdNamesValues,
        HostArgs().text(user).text(user).texts({enum_LBUserDetail[7]}).texts({team}));
}

void DataSave::LBUpdateTeam(const std::string& team, const std::vector<std::string>& names,
                            const std::vector<std::string>& values) {
    if (team.empty() || !isAnyLogin()) return;
    records::sendWrite("LBUpdateTeam", kIdNamesValues,
                       HostArgs().text(team).texts(names).texts(values));
}

// A team id equal to the user id means that the leader is leaving, as LBCreateTeam uses one id for
// both. The chat line goes to the team named in the local own record, not to the team argument;
// without that record or its team field no line is sent.
void DataSave::LBRemoveMemberFromTeam(const std::string& team, const std::string& user) {
    if (!isAnyLogin()) return;
    LBUpdateUser(user, {enum_LBUserDetail[7]}, {"0"});
    auto own = LBUserDetailsNew.find(UserID);
    if (own != LBUserDetailsNew.end()) {
        auto ownTeam = own->second.find(enum_LBUserDetail[7]);
        if (ownTeam != own->second.end()) {
            if (team == user)
                LBChatSendMsg(ownTeam->second, "Leader has left the team....", UserID);
            else if (LBTeamDetailsNew.count(ownTeam->second))
                LBChatSendMsg(ownTeam->second, "left the team....", UserID);
        }
    }
    db()->setBoolForKey(keys::kIsUserLeave, true);
    records::sendWrite("LBRemoveMemberFromTeam", kIdId, HostArgs().text(team).text(user));
}

void DataSave::LBRemoveTeam(const std::string& team) {
    if (!isAnyLogin()) return;
    if (auto it = LBTeamDetailsNew.find(team); it != LBTeamDetailsNew.end()) {
        // The loop works from a copy, so it does not lean on the global map's entry while host
        // calls go out. Members are released before the team is removed, because this record is
        // what lists them.
        const FieldRecord copy = it->second;
        for (const std::string& member : getTeamMember(copy))
            LBUpdateUser(member, {enum_LBUserDetail[7]}, {"0"});
    }
    records::sendWrite("LBRemoveTeam", kId, HostArgs().text(team));
}

// Unlike LBRemoveTeam, this leaves the team fields in the members' own records as they are.
void DataSave::LBRemoveTeamRunTime(const std::string& team) {
    if (isAnyLogin()) records::sendWrite("LBRemoveTeam", kId, HostArgs().text(team));
}

// Makes a team under values[0]: the members are pointed to that id, the chat of the team named by
// UserID is copied, and the team record goes last. Starting from twelve names, the loop stops at
// 62, which is 12 fields plus 50 members.
void DataSave::LBCreateTeamRunTime(const std::vector<std::string>& values,
                                   const std::vector<std::string>& members) {
    if (values.size() < kTeamFields || !isAnyLogin()) return;
    std::vector<std::string> names = teamFieldNames();
    std::vector<std::string> record(values.begin(), values.begin() + kTeamFields);
    for (const std::string& member : members) {
        if (names.size() >= kTeamFields + kMaxTeamMembers) break;  // never a team past 50
        LBUpdateUser(member, {enum_LBUserDetail[7]}, {values[0]});
        names.push_back(member);
        record.push_back(displayNameOf(member));
    }
    LBCopyTeamChatDoc(UserID, values[0]);
    submitTeam(values[0], names, record);
}

void DataSave::LBStartTeamChatListner(const std::string& team) {
    // The team is kept in the settings but the flag lives in memory, so after a restart the
    // listener starts again even for the same team. A change from team 5 to 7 lowers the flag and
    // starts a listener for 7; a second call for 7 returns early.
    if (db()->getStringForKey(keys::kTeamChatListner) != team) {
        IsLBChatListner = false;
        db()->setStringForKey(keys::kTeamChatListner, team);
    }
    if (IsLBChatListner) return;
    IsLBChatListner = true;
    engine::log("LBChat LBStartTeamChatListner ======");
    bridge::callHost(kAppActivity, "LBStartTeamChatListner", kId, HostArgs().text(team));
}

void DataSave::LBChatSendMsg(const std::string& team, const std::string& text,
                             const std::string& sender) {
    if (!isAnyLogin()) return;
    LBStartTeamChatListner(team);
    records::sendWrite("LBChatSendMsg", kIdIdNamesValues,
                       HostArgs().text(team).text(sender).texts({sender}).texts({text}));
}

// newTeam serves as the sender too, since a team id is its leader's user id. The line is sent to
// the old chat before the copy is requested.
void DataSave::LBCopyTeamChatDoc(const std::string& oldTeam, const std::string& newTeam) {
    if (LBTeamDetailsNew.count(oldTeam))
        LBChatSendMsg(oldTeam, "has become the new leader....", newTeam);
    records::sendWrite("LBCopyTeamChatDoc", kIdId, HostArgs().text(oldTeam).text(newTeam));
}

// Empties the local lines first, so old ones do not mix with those of the team now read.
void DataSave::LBChatReadAllMsg(const std::string& team) {
    if (!isAnyLogin()) return;
    LBTChatDetailsNew.clear();
    bridge::callHost(kAppActivity, "LBChatReadAllMsg", kId, HostArgs().text(team));
    LBStartTeamChatListner(team);
}

void DataSave::LBChatShort(ChatLines lines) {
    // An empty batch returns before the flag is raised, so it neither announces new lines nor
    // wipes waiting ones.
    if (lines.empty()) return;
    // A batch that came before the chat showed the last one joins it, so
    // neither is lost.
    if (IsChatUpdateInBox) {
        // A key present in both takes the newer line: with a and b waiting, a batch of b and c
        // leaves a, the new b, and c.
        for (auto& [key, line] : lines) LBTChatTemp.insert_or_assign(key, std::move(line));
    } else {
        LBTChatTemp = std::move(lines);
    }
    IsChatUpdateInBox = true;
    engine::log("LBChat LBChatMap===%zu", LBTChatTemp.size());
    engine::log("LBChat LBTChatDetailsNew===%zu", LBTChatDetailsNew.size());
}

void DataSave::LBChatUpdateKey(const std::string& team, const std::string& entry,
                               const std::vector<std::string>& names,
                               const std::vector<std::string>& values) {
    records::sendWrite("LBChatUpdateKey", kIdIdNamesValues,
                       HostArgs().text(team).text(entry).texts(names).texts(values));
}

void DataSave::LBChatRemoveKey(const std::string& team, const std::string& entry,
                               const std::vector<std::string>& names) {
    // The host call has one list for both, so the entry goes first and the names to remove follow
    // it.
    std::vector<std::string> entryAndKeys = {entry};
    entryAndKeys.insert(entryAndKeys.end(), names.begin(), names.end());
    records::sendWrite("LBChatRemoveKey", kIdList, HostArgs().text(team).texts(entryAndKeys));
}

void DataSave::LBRemoveTeamChat(const std::string& team) {
    if (!isAnyLogin()) return;
    std::vector<std::string> members;
    if (auto it = LBTeamDetailsNew.find(team); it != LBTeamDetailsNew.end())
        members = getTeamMember(it->second);
    records::sendWrite("LBRemoveTeamChat", kIdList, HostArgs().text(team).texts(members));
}

void DataSave::LBChatReadAllHeartReqest() {
    if (!isAnyLogin() || getReachLevelGlobal() <= 10 || !LBUserDetailsNew.count(UserID)) return;
    bridge::callHost(kAppActivity, "LBChatReadAllHeartReqest", kId, HostArgs().text(UserID));
}

// Returns the team id of a gift, or empty text when the gift is refused. The team must stand in
// the last brackets of the text, match the own record and list the sender as a member.
std::string heartGiftTeam(const std::string& sender, const std::string& text) {
    // Searching from the end passes over earlier brackets: in "a [b] [57]" open is 6 and close is
    // 9, so the two characters from 7 on give 57.
    const std::size_t open = text.rfind('[');
    const std::size_t close = text.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        engine::log("A heart gift without its team brackets is refused");
        return "";
    }
    const std::string team = text.substr(open + 1, close - open - 1);
    auto own = LBUserDetailsNew.find(UserID);
    const std::string ownTeam =
        own == LBUserDetailsNew.end() || !own->second.count(enum_LBUserDetail[7])
            ? ""
            : own->second.at(enum_LBUserDetail[7]);
    // "0" is what leaving or dissolving a team writes to the user's team field, so two players
    // without a team must not pass as team mates.
    if (team.empty() || team == "0" || team != ownTeam) {
        engine::log("A heart gift from another team is refused");
        return "";
    }
    auto record = LBTeamDetailsNew.find(team);
    if (record == LBTeamDetailsNew.end()) {
        engine::log("A heart gift from an unknown team is refused");
        return "";
    }
    const std::vector<std::string> members = getTeamMember(record->second);
    if (std::find(members.begin(), members.end(), sender) == members.end()) {
        engine::log("A heart gift from a player outside the team is refused");
        return "";
    }
    return team;
}
