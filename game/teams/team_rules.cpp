/*
 * Works out what the team screens show and send, from the local user and team maps: rankings,
 * searches, the repair after a leave, join requests, chat lines and heart gifts. Plans, field
 * values and request texts are returned for the caller to send. Heart answers take one path:
 * heartAnswerText writes them, readHeartAnswer parses them, and CheckMailBox passes the stored
 * lines through shotChat into MailData.
 */
#include "teams/team_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "core/lookups.h"
#include "core/progress.h"
#include "core/record_text.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "online/data_save.h"
#include "online/record_fields.h"
#include "teams/heart_ledger.h"
#include "teams/teams_keys.h"

namespace {

const std::string& teamField(int i) { return enum_TeamDetail[i]; }
const std::string& userField(int i) { return enum_LBUserDetail[i]; }

const std::string kTeamID = "TeamID";

// Bytes outside A to Z stay as they are, so UTF-8 letters beyond ASCII match only in the same
// case.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The level of a member: "ReachLevel" of its user record, 0 without one.
int levelOf(const std::string& user) {
    auto it = LBUserDetailsNew.find(user);
    return it == LBUserDetailsNew.end() ? 0 : teams::numberOf(it->second, userField(5));
}

// Text between the first `open` and the first `close` after it (to the end
// without one).
std::string between(const std::string& text, char open, char close, bool& complete) {
    // The flag is cleared on a missing bracket and not set to true here, so one flag can gather
    // the result of several calls. In "(ab)" a is 0 and b is 3, which takes two characters from
    // index 1.
    const std::size_t a = text.find(open);
    if (a == std::string::npos) {
        complete = false;
        return "";
    }
    const std::size_t b = text.find(close, a + 1);
    if (b == std::string::npos) complete = false;
    return text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

}  // namespace

// A record without the TeamID field counts as a member; the answer is no for a missing record or
// the value "0".
bool isUserMemberOfTeam(const std::string& user) {
    if (LBUserDetailsNew.empty()) return false;
    auto it = LBUserDetailsNew.find(user);
    if (it == LBUserDetailsNew.end()) return false;
    auto team = it->second.find(kTeamID);
    return team == it->second.end() || team->second != "0";
}

namespace teams {

// Gives a reference into the map, or to one shared empty record for an unknown user. It is valid
// only while the map entry exists, so it must not be kept across a rebuild.
const FieldRecord& userRecordOf(const std::string& user) {
    static const FieldRecord none;
    auto it = LBUserDetailsNew.find(user);
    return it == LBUserDetailsNew.end() ? none : it->second;
}

std::string fieldOf(const FieldRecord& record, const std::string& field) {
    auto it = record.find(field);
    return it == record.end() ? std::string() : it->second;
}

int numberOf(const FieldRecord& record, const std::string& field) {
    // The limits are a 64th of the int range, 33554431 at the top, so 64 numbers within them still
    // add up without overflow.
    return bridge::recordNumber(record, field, INT_MIN / 64, INT_MAX / 64);
}

std::string teamIdOf(const std::string& user) {
    auto it = LBUserDetailsNew.find(user);
    return it == LBUserDetailsNew.end() ? std::string() : fieldOf(it->second, kTeamID);
}

// Ids and levels are filled in step and sorted as a pair, so an index means the same member in
// both. Members without a user record stay in the list at level 0.
MemberLevels membersByLevel(const FieldRecord& team) {
    MemberLevels m;
    m.ids = getTeamMember(team);
    for (const std::string& member : m.ids) {
        m.levels.push_back(levelOf(member));
        m.score += m.levels.back();
    }
    exchangeSortDescending(m.levels, m.ids);
    return m;
}

Rankings rankTeamsAndPlayers() {
    Rankings r;
    // Both maps are visited in key order, then exchange-sorted: equal scores
    // keep one order on every pass, where the hash map's own order changes
    // whenever a listener rebuilds it.
    const std::map<std::string, FieldRecord> teamsByKey(LBTeamDetailsNew.begin(),
                                                        LBTeamDetailsNew.end());
    for (const auto& [key, record] : teamsByKey) {
        if (!record.count(kTeamID)) continue;
        int score = 0;
        // The score is summed from the members' current levels, not read from the team record,
        // which may lag behind.
        for (const std::string& member : getTeamMember(record)) score += levelOf(member);
        r.teamIds.push_back(fieldOf(record, kTeamID));
        r.teamScores.push_back(score);
    }
    exchangeSortDescending(r.teamScores, r.teamIds);
    // The ids come from the record's field, not from the map key, so an id without an entry of its
    // own is skipped. The records can therefore be fewer than the ids, and an index into one list
    // need not fit the other.
    for (const std::string& id : r.teamIds)
        if (auto it = LBTeamDetailsNew.find(id); it != LBTeamDetailsNew.end())
            r.teams.push_back(it->second);
    const std::map<std::string, FieldRecord> usersByKey(LBUserDetailsNew.begin(),
                                                        LBUserDetailsNew.end());
    for (const auto& [key, record] : usersByKey) {
        if (!record.count(userField(0))) continue;
        r.playerIds.push_back(fieldOf(record, userField(0)));
        r.playerLevels.push_back(numberOf(record, userField(5)));
    }
    exchangeSortDescending(r.playerLevels, r.playerIds);
    for (const std::string& id : r.playerIds)
        if (auto it = LBUserDetailsNew.find(id); it != LBUserDetailsNew.end())
            r.players.push_back(it->second);
    return r;
}

std::vector<FieldRecord> searchTeams(const std::string& text, const std::string& user) {
    const std::string wanted = lowerAscii(text);
    const std::map<std::string, FieldRecord> byKey(LBTeamDetailsNew.begin(),
                                                   LBTeamDetailsNew.end());
    std::vector<FieldRecord> found;
    std::vector<int> members;
    for (const auto& [key, record] : byKey) {
        // An empty search text is found in any name, so it lists the teams without filtering by
        // name.
        if (lowerAscii(fieldOf(record, teamField(2))).find(wanted) == std::string::npos) continue;
        if (!user.empty() && record.count(user)) continue;  // the player's own team
        found.push_back(record);
        members.push_back(numberOf(record, teamField(3)));
    }
    exchangeSortDescending(members, found);
    return found;
}

bool isEligibleTeam(const FieldRecord& team, int level) {
    return !isTeamFull(team) && level >= numberOf(team, teamField(8));
}

// Decides by who remains. With nobody left the team is deleted, and with its leader still there
// just the count and score are rewritten. A team's id is its leader's user id, so when the leader
// goes the team has to be re-created under another id.
LeavePlan planLeaveRepair(const std::string& team, const std::string& leaver) {
    LeavePlan plan;
    auto it = LBTeamDetailsNew.find(team);
    if (it == LBTeamDetailsNew.end()) return plan;
    const FieldRecord record = it->second;
    std::vector<std::string> members;
    // The local record may or may not show the removal yet; filtering out the leaver gives the
    // same members in both cases.
    for (const std::string& m : getTeamMember(record))
        if (m != leaver) members.push_back(m);
    // Sorting by id first gives equal levels one fixed order before the level sort, so the choice
    // of leader does not depend on the map's order.
    std::sort(members.begin(), members.end());
    if (members.empty()) {
        plan.repair = Repair::RemoveTeam;
        plan.step = keys::kStepRemoveTeam1;
        return plan;
    }
    std::vector<int> levels;
    int sum = 0;
    for (const std::string& m : members) {
        levels.push_back(levelOf(m));
        sum += levels.back();
    }
    const bool one = members.size() == 1;
    const std::string count = std::to_string(members.size());
    if (std::find(members.begin(), members.end(), team) != members.end()) {
        plan.repair = Repair::UpdateTeam;
        plan.step = one ? keys::kStepUpdateTeam1 : keys::kStepUpdateTeam2;
        plan.names = {teamField(3), teamField(7)};
        plan.values = {count, std::to_string(sum)};
        return plan;
    }
    // When "7" leaves team "7" with "8" at level 20 and "9" at level 30, "9" moves to the front as
    // new leader, the count is 2 and the sum 50.
    exchangeSortDescending(levels, members);
    auto leader = LBUserDetailsNew.find(members.front());
    if (leader == LBUserDetailsNew.end() || !leader->second.count(userField(0))) {
        plan.repair = Repair::MissingData;
        return plan;
    }
    const FieldRecord& l = leader->second;
    plan.repair = Repair::RecreateTeam;
    plan.step = one ? keys::kStepCreateNewTeam1 : keys::kStepCreateNewTeam2;
    // The order is that of the team fields 0 to 11, as in newTeamValues. Id, name and field 4 come
    // from the new leader, count and score are worked out afresh, and the rest is carried over
    // from the old record.
    plan.values = {fieldOf(l, userField(0)),       fieldOf(l, userField(1)),
                   fieldOf(record, teamField(2)),  count,
                   fieldOf(l, userField(4)),       fieldOf(record, teamField(5)),
                   fieldOf(record, teamField(6)),  std::to_string(sum),
                   fieldOf(record, teamField(8)),  fieldOf(record, teamField(9)),
                   fieldOf(record, teamField(10)), fieldOf(record, teamField(11))};
    plan.members = members;
    return plan;
}

std::string teamRequestWith(const std::string& requests, const std::string& user) {
    // The stored "0" stands for no requests. Adding "1009" to "0" gives "1009,", and adding it to
    // "1007," gives "1007,1009,".
    const std::string base = requests == "0" ? std::string() : requests;
    // A record holding just this field lets getTeamRequests do the splitting, so a repeated id is
    // recognised by the same reading used elsewhere.
    FieldRecord probe{{teamField(11), base}};
    for (const std::string& id : getTeamRequests(probe))
        if (id == user) return base;
    return base + user + ",";
}

// The text is rebuilt from the shown ids, so a stored request that was not shown drops out as
// well. Once the last id is gone the text is empty and "0" is returned.
std::string teamRequestWithout(const std::vector<std::string>& shown, const std::string& id) {
    std::string text;
    for (const std::string& s : shown)
        if (s != id) text += s + ",";
    return text.size() < 2 ? "0" : text;
}

std::vector<std::string> shownTeamRequests(const FieldRecord& team) {
    std::vector<std::string> shown;
    for (const std::string& id : getTeamRequests(team))
        if (id.size() >= 4 && LBUserDetailsNew.count(id)) shown.push_back(id);
    return shown;
}

ChatKind classifyChat(const std::string& text) {
    using namespace chattext;
    // The fixed lines must match in full, so a player's message that merely contains one of them
    // stays plain text.
    if (text == kJoined) return ChatKind::Joined;
    if (text == kLeaderLeft) return ChatKind::LeaderLeft;
    if (text == kLeft) return ChatKind::Left;
    if (text == kNewLeader) return ChatKind::NewLeader;
    if (text == kHeartRequest) return ChatKind::HeartRequest;
    HeartAnswer answer;
    if (readHeartAnswer(text, answer)) return ChatKind::HeartAnswer;
    return ChatKind::Text;
}

std::string chatShownText(ChatKind kind, const std::string& text, const std::string& senderName) {
    const std::string name = bridge::cleanRecordText(senderName, 40);
    // Without a dot find gives npos, and substr then keeps the whole text.
    auto upToDot = [](const std::string& t) { return t.substr(0, t.find('.')); };
    switch (kind) {
        case ChatKind::Joined:
        case ChatKind::Left:
        case ChatKind::NewLeader:
            return name + " " + upToDot(text);
        case ChatKind::LeaderLeft: {
            const std::string head = upToDot(text);
            // The name goes in after the first six bytes, and the byte after them is skipped: a
            // text like "Leader left the team." from Ann becomes "Leader Ann left the team". The
            // size check keeps substr from throwing on a short text.
            return text.substr(0, 6) + " " + name + " " + (head.size() > 7 ? head.substr(7) : "");
        }
        case ChatKind::HeartRequest:
            return upToDot(text);
        default:
            return bridge::cleanRecordText(text, kChatShownBytes);
    }
}

std::string heartAnswerText(const std::string& requester, const std::string& key,
                            const std::string& team) {
    // Requester 1007, key 12.5 and team 1009 end the text in "(1007){12.5}[1009]". readHeartAnswer
    // looks for these same brackets, so the two must change together.
    return std::string(chattext::kHeartSent) + "(" + requester + "){" + key + "}[" + team + "]";
}

// The answer may be partly filled when this returns false, so its fields count only after true.
bool readHeartAnswer(const std::string& text, HeartAnswer& answer) {
    const std::string sent = chattext::kHeartSent;
    if (text.compare(0, sent.size() + 1, sent + "(") != 0) return false;
    bool complete = true;
    answer.requester = between(text, '(', ')', complete);
    answer.requestKey = between(text, '{', '}', complete);
    answer.team = between(text, '[', ']', complete);
    if (!complete) return false;
    // After the square bracket comes either nothing, for a gift not yet accepted, or exactly the
    // accept mark; other endings are refused.
    const std::string tail = text.substr(text.find(']') + 1);
    if (!tail.empty() && tail != chattext::kHeartAccept) return false;
    answer.accepted = !tail.empty();
    return bridge::isValidRecordId(answer.requester) && bridge::isValidRecordId(answer.team);
}

std::string chatTimeText(const std::string& key, const std::tm& openDay) {
    char* end = nullptr;
    const long long seconds = std::strtoll(key.c_str(), &end, 10);
    // The key has to begin with whole seconds, and a fraction may follow: "1700000000.25" is read
    // as 1700000000, while "12ab" gives an empty text.
    if (key.empty() || end == key.c_str() || (*end != '\0' && *end != '.')) return "";
    const std::tm sent = engine::localTime(seconds);
    char buf[32];
    // A message of the same calendar day shows its time, an older one its date. tm_mon counts from
    // 0 and tm_year from 1900, so 4 and 124 print as 5 and 2024.
    if (sent.tm_mday == openDay.tm_mday && sent.tm_mon == openDay.tm_mon &&
        sent.tm_year == openDay.tm_year)
        std::snprintf(buf, sizeof buf, "%d:%d", sent.tm_hour, sent.tm_min);
    else
        std::snprintf(buf, sizeof buf, "%d-%d-%d", sent.tm_mday, sent.tm_mon + 1,
                      sent.tm_year + 1900);
    return buf;
}

float chatTextHeight(std::size_t bytes) {
    // Above 30 bytes the formula comes to the byte count itself: 90 bytes give 30 * (3 - 1) + 30 =
    // 90.
    return bytes < 31 ? 30.0f : 30.0f * (float(bytes) / 30.0f - 1.0f) + 30.0f;
}

float chatCounterScale(float stretch) {
    // Mirrors the stretch around 1: 1.25 gives 0.75 and 0.8 gives 1.2. A stretch of 2 takes the
    // branch below and gives 0.5.
    const float counter = stretch > 1 ? 1 - std::fabs(1 - stretch) : 1 + std::fabs(1 - stretch);
    // Past a stretch of 1.5 that factor would squash a long text below 3/4
    // of its height, and from 2 on flip it: there it keeps its own height.
    if (stretch > 1.5f) return 1 / stretch;
    return counter;
}

std::string heartCountdownText(double elapsed) {
    const long long left = elapsed >= kHeartRequestCooldown
                               ? 0
                               : static_cast<long long>(kHeartRequestCooldown - elapsed);
    char buf[64];  // room for any long long, though the cooldown keeps it to 8
    // With 3725 seconds left this prints 01:02:05; from the end of the cooldown on it prints
    // 00:00:00.
    std::snprintf(buf, sizeof buf, "%.2lld:%.2lld:%.2lld", left / 3600, left / 60 % 60, left % 60);
    return buf;
}

// True just when the giver is new for this request. An empty giver, the requester, a repeated
// giver and one beyond kHeartRequestMax are refused, so a request cannot collect more hearts than
// that.
bool HeartGivers::count(const HeartAnswer& answer, const std::string& giver) {
    if (giver.empty() || giver == answer.requester) return false;
    std::set<std::string>& givers = givers_[answer.requestKey];
    if (givers.count(giver) || givers.size() >= std::size_t(kHeartRequestMax)) return false;
    givers.insert(giver);
    return true;
}

int HeartGivers::of(const std::string& requestKey) const {
    auto it = givers_.find(requestKey);
    return it == givers_.end() ? 0 : int(it->second.size());
}

void shotChat(const std::string& text, const std::string& sender, const std::string& key,
              HeartGivers& givers) {
    HeartAnswer answer;
    if (!readHeartAnswer(text, answer)) return;
    if (UserID.empty() || answer.requester != UserID) return;
    if (heartGiftTeam(sender, text).empty()) return;
    // Counted before the accepted and ledger tests on purpose of the limit: a gift already taken
    // still uses up one of the request's places, so later answers cannot push it past the maximum.
    if (!givers.count(answer, sender)) return;
    if (answer.accepted || heartLedgerHas(keys::kTeamHeartsAccepted, key)) return;
    MailData.push_back({text, sender, key});
}

void CheckMailBox() {
    // The mail is rebuilt from nothing with fresh giver counts, so repeated calls do not double an
    // entry.
    MailData.clear();
    HeartGivers givers;
    for (const auto& [key, line] : LBTChatHeartRequest)
        shotChat(line.second, line.first, key, givers);
}

std::vector<std::string> newTeamValues(const std::string& name, const std::string& description,
                                       bool isPrivate, int badge) {
    std::string leader;
    // The name in the own user record comes first; the login details serve only when that record
    // is missing, and with neither the name stays empty.
    if (auto own = LBUserDetailsNew.find(UserID); own != LBUserDetailsNew.end())
        leader = fieldOf(own->second, userField(1));
    else if (auto it = FBUserDetails.find(enum_UserLoginInfo[1]); it != FBUserDetails.end())
        leader = it->second;
    std::string country;
    if (auto it = FBUserDetails.find(enum_UserLoginInfo[5]); it != FBUserDetails.end())
        country = it->second;
    const std::string level = std::to_string(getReachLevelGlobal());
    // The founder's id doubles as the team id. The level stands twice: as the score of a team with
    // one member, and as the lowest level isEligibleTeam lets in.
    return {UserID,
            leader,
            name,
            "1",
            country,
            std::to_string(badge),
            isPrivate ? "Private" : "Public",
            level,
            level,
            "0",
            description,
            "0"};
}

}  // namespace teams
