#pragma once

#include <string>
#include <vector>

// The gameplay tips the loading overlay picks from, by the level the player
// is on and where they come from (LoadingTextStep: 0 title, 2 after a
// completed level, 1 otherwise). Never empty.
std::vector<std::string> loadingTips(int whichLevel, int textStep);
