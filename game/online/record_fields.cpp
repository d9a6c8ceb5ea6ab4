/*
 * Turns raw team records into what the team screens use: field names, member ids, seat counts and
 * join requests. A team record mixes its own fields with one entry per member in the same map, so
 * isTeamField is the test that tells the two apart. getTeamMember and getTeamRequests filter what
 * the host sent, while teamMemberEntries and isTeamFull count it unfiltered.
 */
#include "online/record_fields.h"

#include <algorithm>
#include <set>

#include "core/globals.h"
#include "core/record_text.h"
#include "engine/log.h"

namespace {
template <std::size_t N>
std::string pick(const std::array<std::string, N>& table, int index) {
    // The array's operator [] does no range check, so a bad index has to be stopped here.
    if (index < 0 || index >= static_cast<int>(N)) {
        engine::log("getStringForEnum: index %d outside a table of %zu", index, N);
        return "";
    }
    return table[index];
}
}  // namespace

std::string getStringForEnum(int table, int index) {
    switch (table) {
        case 0:
            return pick(enum_TeamDetail, index);
        case 1:
            return pick(enum_LBUserDetail, index);
        case 2:
            return pick(enum_UserLoginInfo, index);
        default:
            return "";
    }
}

namespace {
bool isTeamField(const std::string& key) {
    return std::find(enum_TeamDetail.begin(), enum_TeamDetail.end(), key) != enum_TeamDetail.end();
}
}  // namespace

std::vector<std::string> getTeamMember(FieldRecord team) {
    std::vector<std::string> members;
    std::size_t dropped = 0;
    for (const auto& [key, name] : team) {
        if (isTeamField(key)) continue;
        // A host's record is input: an entry that is no usable id, names no
        // player the game knows or goes past the team's 50 is left out, so
        // the team screens never read a player that is not there.
        if (!bridge::isValidRecordId(key) || !LBUserDetailsNew.count(key) ||
            members.size() >= kMaxTeamMembers) {
            ++dropped;
            continue;
        }
        members.push_back(key);
    }
    if (dropped > 0)
        engine::log("Team record: %zu member entries left out (no user record, bad id or over %zu)",
                    dropped, kMaxTeamMembers);
    return members;
}

// Can exceed what getTeamMember returns: with three member entries, one of them lacking a user
// record, this gives 3 and getTeamMember gives 2. The unusable entry still takes a seat.
std::size_t teamMemberEntries(const FieldRecord& team) {
    return std::size_t(std::count_if(team.begin(), team.end(),
                                     [](const auto& entry) { return !isTeamField(entry.first); }));
}

bool isTeamFull(const FieldRecord& team) { return teamMemberEntries(team) >= kMaxTeamMembers; }

std::vector<std::string> getTeamRequests(const FieldRecord& team) {
    std::vector<std::string> ids;
    auto it = team.find(enum_TeamDetail[11]);
    if (it == team.end()) return ids;
    std::set<std::string> seen;
    const std::string& text = it->second;
    std::size_t bad = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string id = text.substr(start, end - start);
        // Without a closing comma, end is the text's size, so start lands one past it and the loop
        // stops.
        start = end + 1;
        if (id.empty()) continue;
        // The cap is tested before the duplicate check, so once the list is full even a repeated
        // id counts as left out.
        if (!bridge::isValidRecordId(id) || ids.size() >= kMaxTeamMembers) {
            ++bad;
            continue;
        }
        // Keeps the order of first appearance: valid ids in "a1,,b2,a1," give a1, b2, and the
        // repeat is not counted as bad.
        if (seen.insert(id).second) ids.push_back(id);
    }
    if (bad > 0) engine::log("Team requests: %zu entries left out", bad);
    return ids;
}
