#pragma once

#include <string>

namespace host {

// The game's log on the desktop, in the data folder: every line the game
// logs, written anew at each start (the run before's is kept beside it as
// kPreviousLogFileName).
inline constexpr const char* kLogFileName = "foodtruck.log";
inline constexpr const char* kPreviousLogFileName = "foodtruck.log.1";

// Sends every line to the log file in `dataDir` (made when missing); the
// terminal then shows the host's own lines (engine::hostLog), and every line
// with `verbose`. A log file that cannot be written, at the start or later
// (a full disk), leaves every line from then on the terminal, which the
// host says in one line.
void routeGameLog(const std::string& dataDir, bool verbose);

}  // namespace host
