#pragma once

#include <string>

#include "engine/node.h"

// The toast of the team screens: one notice at a time over everything,
// gone after 2 s. The text is translated, shown as plain text.
constexpr int kTeamToastTag = 1515151515;
void showTeamMSG(engine::Node* node, const std::string& text);
