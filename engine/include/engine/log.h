#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The game's one log function: free text, no levels. Every line goes to a
// ring of the most recent lines that tests can read, to the log file when
// one is set, and to stderr unless that is switched off.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);
// A host's own line for the person at its terminal (a sound device missing,
// a picture it cannot load): on stderr even while the game's lines are kept
// off it, and in the ring and the log file as every line.
void hostLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The most recent lines (oldest first), at most kLogRingSize of them.
constexpr std::size_t kLogRingSize = 512;
std::vector<std::string> recentLogLines();
void clearLogRing();
// Whether any recent line contains `text`.
bool logContains(const std::string& text);
// Keeps the game's lines off stderr (false) or puts them back (true); the
// ring and the log file still record them, and a host's own lines still show.
void setLogToStderr(bool on);

// From now on every line also goes to the file at `path`, written through at
// each line so a run that ends abruptly keeps what it logged; "" closes it.
// False with the reason when it cannot be opened (the lines go on as
// before). A file that reaches kLogFileLimit takes no more lines, saying so
// in its last one: a runaway log never fills the disk the progress is
// saved on.
bool setLogFile(const std::string& path, std::string& error);
constexpr std::size_t kLogFileLimit = 64u << 20;

// Told when a write to the log file fails (a full disk, an I/O fault): the
// file is closed first, so this comes once a file. `reason` says why;
// `unshown` is the line the file did not take when stderr did not show it
// either ("" when it did). Runs outside the log's lock, so it may log; null
// for none.
using LogFileFault = std::function<void(const std::string& reason, const std::string& unshown)>;
void setLogFileFault(LogFileFault onFault);

}  // namespace engine
