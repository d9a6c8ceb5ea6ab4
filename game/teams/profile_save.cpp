/*
 * Reads the avatar, frame and name from the player's own user record and writes a new choice back.
 * A save sends the user record first and then the member entry of the team, and mirrors both in
 * the local maps unless those are being rebuilt. The login details take the name in either case.
 */
#include "teams/profile_save.h"

#include "core/globals.h"
#include "engine/log.h"
#include "online/data_save.h"
#include "teams/team_rules.h"

namespace {

const std::string& userField(int i) { return enum_LBUserDetail[i]; }

int storedNumber(const std::string& field) {
    auto own = LBUserDetailsNew.find(UserID);
    if (own == LBUserDetailsNew.end()) return 0;
    const int n = teams::numberOf(own->second, field);
    return n < 0 ? 0 : n;
}

}  // namespace

int storedAvatar() { return storedNumber(userField(8)); }
int storedFrame() { return storedNumber(userField(9)); }

std::string storedName() {
    auto own = LBUserDetailsNew.find(UserID);
    return own == LBUserDetailsNew.end() ? std::string()
                                         : teams::fieldOf(own->second, userField(1));
}

ProfileSave saveProfile(int avatar, int frame, const std::string& name) {
    auto own = LBUserDetailsNew.find(UserID);
    if (own == LBUserDetailsNew.end()) return ProfileSave::NoRecord;
    const std::string a = std::to_string(avatar), f = std::to_string(frame);
    FieldRecord& record = own->second;
    // Compared as text: a missing avatar or frame reads as empty and differs from "0", so saving 0
    // is still sent.
    if (teams::fieldOf(record, userField(8)) == a && teams::fieldOf(record, userField(9)) == f &&
        teams::fieldOf(record, userField(1)) == name)
        return ProfileSave::Unchanged;
    const std::vector<std::string> names = {userField(8), userField(9), userField(1)};
    DataSave::LBUpdateUser(UserID, names, {a, f, name});
    const bool rebuilding = isUserMAPUpdating || isTeamMAPUpdating;
    if (rebuilding)
        engine::log("Profile: the records are being rebuilt; the host's echo brings it");
    const std::string team = teams::fieldOf(record, userField(7));
    if (!rebuilding) {
        record[names[0]] = a;
        record[names[1]] = f;
        record[names[2]] = name;
    }
    // Both an empty id and "0" mean no team. The count check keeps the update from adding a member
    // entry that the local team record does not have.
    if (!team.empty() && team != "0") {
        auto t = LBTeamDetailsNew.find(team);
        if (t != LBTeamDetailsNew.end() && t->second.count(UserID)) {
            DataSave::LBUpdateTeam(team, {UserID}, {name});
            if (!rebuilding) t->second[UserID] = name;
        }
    }
    if (auto login = FBUserDetails.find(enum_UserLoginInfo[1]); login != FBUserDetails.end())
        login->second = name;
    return ProfileSave::Saved;
}
