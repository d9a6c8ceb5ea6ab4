#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace host {

// GAME_CHECK_LANGUAGES=FILE asks every screen check of a script to list
// the labels left in English too, the names FILE lists (one a line, "#"
// comments) aside. The host then switches the game's translation journal
// on before the game starts.
bool languageCheckRequested();

// One line per visible label on `screen` whose text the game looked up and
// the dictionary has no row for, so the other languages would show it in
// English. Numbers pass, and so do the listed names (trucks, worlds, other
// players, their chat). Empty when the journal is off.
std::vector<std::string> labelsLeftInEnglish(engine::Node* root, const engine::Rect& screen);

}  // namespace host
