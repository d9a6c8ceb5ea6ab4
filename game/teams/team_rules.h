#pragma once

#include <cstddef>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"

// The rules of the team screens over the record maps, apart from any
// screen: membership, rankings, search, the leave repair, join requests, the
// chat's message kinds and the heart requests. Game thread only.

// The player is in a team: a record whose "TeamID" is not "0" (a record
// without the field counts as in a team); no record, not.
bool isUserMemberOfTeam(const std::string& user);

namespace teams {

// The user's "TeamID", "" without a record or field.
std::string teamIdOf(const std::string& user);
// The user's record, an empty one when there is none (the map is not grown).
const FieldRecord& userRecordOf(const std::string& user);
// A record's field, "" when missing.
std::string fieldOf(const FieldRecord& record, const std::string& field);
// A record's number: leading digits, 0 when none, held to the int range.
int numberOf(const FieldRecord& record, const std::string& field);

// Sorts values best first by exchanging only on strictly greater values,
// carrying ids along position by position.
template <class Id>
void exchangeSortDescending(std::vector<int>& values, std::vector<Id>& ids) {
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            if (values[j] > values[i]) {
                std::swap(values[i], values[j]);
                std::swap(ids[i], ids[j]);
            }
}

// A team's members, most levels first ("ReachLevel"; equal levels keep the
// record's order), and the team's score, the sum of their levels (never the
// stored "TeamScore"). A member without a user record has level 0.
struct MemberLevels {
    std::vector<std::string> ids;
    std::vector<int> levels;
    int score = 0;
};
MemberLevels membersByLevel(const FieldRecord& team);

// The team and player rankings, copies of the records, best first. A team's
// score is the sum of its members' "ReachLevel", never its stored
// "TeamScore". The maps are walked in key order, so equal scores rank the
// same on every device.
struct Rankings {
    std::vector<std::string> teamIds;
    std::vector<int> teamScores;
    std::vector<FieldRecord> teams;
    std::vector<std::string> playerIds;
    std::vector<int> playerLevels;
    std::vector<FieldRecord> players;
};
Rankings rankTeamsAndPlayers();

// The teams whose name holds text (A-Z folded to lower case, byte for
// byte), that user is not a member of, most members first.
std::vector<FieldRecord> searchTeams(const std::string& text, const std::string& user);

// A team the player at level may join: fewer than 50 members and a
// required level of at most level.
bool isEligibleTeam(const FieldRecord& team, int level);

// --- Leaving a team ---------------------------------------------------------
// What settles a team once the player's removal went through.
enum class Repair {
    TeamGone,      // the team is no longer known: nothing to write
    MissingData,   // a member needed for the repair has no record
    RemoveTeam,    // nobody is left: delete it
    UpdateTeam,    // the leader stayed: new count and score
    RecreateTeam,  // the leader left: the team again under a new leader
};
struct LeavePlan {
    Repair repair = Repair::TeamGone;
    std::string step;                  // the step its write names
    std::vector<std::string> names;    // UpdateTeam: the fields written
    std::vector<std::string> values;   // UpdateTeam: their values; RecreateTeam: the 12 fields
    std::vector<std::string> members;  // RecreateTeam: the members, new leader first
};
// The members left are the team's members other than leaver (the host's
// listener may not have dropped the leaver yet). The new leader has the
// highest "ReachLevel"; among equals the lowest user id, the same on every device.
LeavePlan planLeaveRepair(const std::string& team, const std::string& leaver);

// --- Join requests ----------------------------------------------------------
// "TeamRequest" with user added ("0" or empty starts a new list); unchanged
// when the user is listed already.
std::string teamRequestWith(const std::string& requests, const std::string& user);
// The shown requests without id, each followed by ","; "0" when none is left.
std::string teamRequestWithout(const std::vector<std::string>& shown, const std::string& id);
// The shown requests of a team: valid ids with a user record, text order.
std::vector<std::string> shownTeamRequests(const FieldRecord& team);

// --- The chat ----------------------------------------------------------------
enum class ChatKind { Joined, LeaderLeft, Left, NewLeader, HeartRequest, HeartAnswer, Text };
// A system line or heart message only when the text is exactly what the game
// posts; anything else another player typed is a plain bubble.
ChatKind classifyChat(const std::string& text);
// Other players' chat text is shown at most this long.
constexpr std::size_t kChatShownBytes = 150;
// What a row shows: the system line with the sender's name, or the text
// (cleaned and capped) of a bubble.
std::string chatShownText(ChatKind kind, const std::string& text, const std::string& senderName);

// A chat bubble's time: the key read as seconds since 1970 (a fraction
// dropped), in local time: "h:m" (no leading zeros) on the day the hub
// opened, else "d-m-yyyy"; "" for a key that is not a number.
std::string chatTimeText(const std::string& key, const std::tm& openDay);
// The chat bubble text's label height: one line of 30 up to 30 bytes, then
// 30 more for every further 30 bytes (in fractions).
float chatTextHeight(std::size_t bytes);
// A text bubble is its picture stretched upright by s; what stands on it
// (its labels, the avatar) takes this factor on its own upright scale.
float chatCounterScale(float stretch);

// The heart answer "Heart Sent(requester){request key}[team]".
struct HeartAnswer {
    std::string requester, requestKey, team;
    bool accepted = false;
};
std::string heartAnswerText(const std::string& requester, const std::string& key,
                            const std::string& team);
// False when the text is not in that form.
bool readHeartAnswer(const std::string& text, HeartAnswer& answer);

// A request shows at most this many hearts.
constexpr int kHeartRequestMax = 5;

// Who gave to which request, over the answers in key order: an answer counts
// once per giver, never from the request's own asker, and for at most
// kHeartRequestMax givers of a request.
class HeartGivers {
public:
    // Whether this answer from giver counts (and, when it does, notes it).
    bool count(const HeartAnswer& answer, const std::string& giver);
    // The givers counted for the request.
    int of(const std::string& requestKey) const;

private:
    std::map<std::string, std::set<std::string>> givers_;  // by request key
};
// A member asks once in this many seconds (timer slot 8).
constexpr int kHeartRequestCooldown = 86400;
// "hh:mm:ss" left of the cooldown after elapsed seconds; "00:00:00" when over.
std::string heartCountdownText(double elapsed);

// --- The mailbox -------------------------------------------------------------
// The rows live in the global MailData (text, sender id, key).
// Appends the line when it is a heart answer to the player from a member of
// the player's own team that counts among the request's givers (accepted
// answers count too), not yet accepted on the host or on this device.
void shotChat(const std::string& text, const std::string& sender, const std::string& key,
              HeartGivers& givers);
// MailData rebuilt from LBTChatHeartRequest in key order.
void CheckMailBox();

// --- Creating a team ---------------------------------------------------------
constexpr int kTeamPrice = 5;
// The 12 fields of a new team led by the player.
std::vector<std::string> newTeamValues(const std::string& name, const std::string& description,
                                       bool isPrivate, int badge);

}  // namespace teams
