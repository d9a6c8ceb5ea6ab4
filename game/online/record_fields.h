#pragma once

#include <string>

// Field name `index` of record table 0 (team), 1 (leaderboard user) or
// 2 (login profile); any other table, or an index outside it, gives "".
std::string getStringForEnum(int table, int index);
