#pragma once

#include <string>

namespace host {

// The desktop stands in for the phone's host with the bridge's sandbox host
// when the game has one; without it these do nothing and commands fail.
void installSandboxHost();
void startSandboxHost();
void tickSandboxHost(float dt);
bool sandboxCommand(const std::string& line, std::string& error);

}  // namespace host
