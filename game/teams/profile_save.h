#pragma once

#include <string>

// Storing the player's profile choice: the own leaderboard record, the own
// member entry of the team record, and the local copies. Game thread only.
enum class ProfileSave { NoRecord, Unchanged, Saved };

// The avatar and frame the own record holds (-1 and missing read as 0).
int storedAvatar();
int storedFrame();
std::string storedName();

// Sends the writes; the local maps take the values unless the host is
// rebuilding them (its echo brings the values then).
ProfileSave saveProfile(int avatar, int frame, const std::string& name);
