#pragma once

#include "online/online_keys.h"

// The team screens' stored keys: the step counters (settings-store integers
// named by "MapValueUpdate" while a record write is awaited) and the heart
// ledgers. Other players' devices never see them, but a running install
// keeps them: never rename one.
namespace keys {

constexpr const char* kStepCreateTeam = "CreateTeam";
constexpr const char* kStepJoinTeam = "JoinTeam";
constexpr const char* kStepJoinTeamChange = "JoinTeamC";
constexpr const char* kStepRemoveMemberLeave = "RemoveMemberL";
constexpr const char* kStepRemoveMemberChange = "RemoveMemberCH";
constexpr const char* kStepRemoveTeam1 = "RemoveTeam1";
constexpr const char* kStepRemoveTeam2 = "RemoveTeam2";
constexpr const char* kStepCreateNewTeam1 = "CreateNewTeam1";
constexpr const char* kStepCreateNewTeam2 = "CreateNewTeam2";
constexpr const char* kStepUpdateTeam1 = "UpdateTeam1";
constexpr const char* kStepUpdateTeam2 = "UpdateTeam2";
// Our own: the private join request names its own step, so its answer never
// counts for another screen's write.
constexpr const char* kStepTeamRequest = "TeamRequestWrite";

// The heart ledgers (chat keys joined by commas, newest last). Mailbox gifts
// accepted here, so a gift the host lists again (its "accepted" write lost)
// is never paid twice:
constexpr const char* kTeamHeartsAccepted = "TeamHeartsAccepted";
// Heart requests this player gave to, so a request costs one heart and pays
// 500 coins once, also before the host echoes the answer:
constexpr const char* kTeamHeartsSent = "TeamHeartsSent";

}  // namespace keys

// The chat's fixed texts: other devices post and read exactly these.
namespace chattext {

constexpr const char* kJoined = "joined the team....";
constexpr const char* kLeaderLeft = "Leader has left the team....";
constexpr const char* kLeft = "left the team....";
constexpr const char* kNewLeader = "has become the new leader....";
constexpr const char* kHeartRequest = "Requesting hearts....";
constexpr const char* kHeartSent = "Heart Sent";
constexpr const char* kHeartAccept = "Heart Accept";

}  // namespace chattext
