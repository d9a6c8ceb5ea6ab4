#pragma once

#include <string>

// Bonus coins of a serving combo of that length.
int getComboPrice(int comboLength);
bool isAnyLogin();
int getUserBaseCountry();
void checkUserBaseCountry();
void PrintDataForTesting();
// Loads the leaderboard sheet once per process.
void loadLeaderBoardTexturePack();
