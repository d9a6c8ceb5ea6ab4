#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/record_maps.h"

// Field name `index` of record table 0 (team), 1 (leaderboard user) or
// 2 (login profile); any other table, or an index outside it, gives "".
std::string getStringForEnum(int table, int index);

// A team holds at most this many members.
constexpr std::size_t kMaxTeamMembers = 50;

// The member ids of a team record: every key that is none of the 12 team
// field names, is a valid id and has a user record, at most kMaxTeamMembers
// of them (a longer list from the host is cut, with a log line).
std::vector<std::string> getTeamMember(FieldRecord team);
// The member entries of a team record (every key that is none of the 12
// team field names), whatever its "Member" field says: the one count the
// cap, the join and the screens go by, as the host keeps one entry a seat.
std::size_t teamMemberEntries(const FieldRecord& team);
// The team has no free seat: kMaxTeamMembers entries or more.
bool isTeamFull(const FieldRecord& team);
// The pending join requests of a team ("TeamRequest", ids each followed by
// a comma): each valid id once, at most kMaxTeamMembers.
std::vector<std::string> getTeamRequests(const FieldRecord& team);
