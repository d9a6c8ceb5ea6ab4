#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace host {

// GAME_CHECK_LANGUAGES=FILE asks every screen check of a script to check the
// labels' language too, the names FILE lists (one a line, "#" comments)
// aside. The host then switches the game's translation journal on before the
// game starts.
bool languageCheckRequested();

// The least height, on the screen, of a label's capitals, in every language:
// a box's shrink that fits a long translation under it leaves a text no one
// reads. The English texts keep to it in their own boxes (the smallest, the
// chat's dates, stand 7.3 px tall).
inline constexpr float kLeastLabelCapital = 7.0f;

// How tall a capital of the label's font stands on the screen at the size it
// is drawn (after its box's shrink) and at its scale and its parents'.
float labelCapitalOnScreen(const engine::Label* label);

// One line per visible label on `screen` that reads wrong in the language
// shown: its text the game looked up and the dictionary has no row for, so
// the other languages would show it in English (numbers pass, and so do the
// listed names: trucks, worlds, other players, their chat); or its capitals
// drawn under kLeastLabelCapital (a label growing, moving or fading on its
// way is judged once it stands). Empty when the check is not asked for.
std::vector<std::string> languageFaults(engine::Node* root, const engine::Rect& screen);

}  // namespace host
