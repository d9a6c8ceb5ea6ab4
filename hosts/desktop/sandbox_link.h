#pragma once

#include <string>

namespace host {

// The desktop stands in for the phone's host with the bridge's sandbox host
// when the game has one; without it these do nothing and commands fail.
void installSandboxHost();
void startSandboxHost();
void tickSandboxHost(float dt);
// Waits for the work on the sandbox's own thread (a purchase report under way
// uses the settings store): before the store closes.
void finishSandboxWork();
bool sandboxCommand(const std::string& line, std::string& error);
// Where the sandbox keeps its cloud documents (shared by processes).
bool setSandboxCloudFile(const std::string& path, std::string& error);
// Where the sandbox's downloads come from (the build's world packs).
void setSandboxPacksFolder(const std::string& folder);

}  // namespace host
