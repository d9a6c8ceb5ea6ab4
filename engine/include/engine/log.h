#pragma once

#include <string>
#include <vector>

namespace engine {

// The game's one log function: free text, no levels. Goes to stderr and to a
// ring of the most recent lines that tests can read.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

// The most recent lines (oldest first), at most kLogRingSize of them.
constexpr std::size_t kLogRingSize = 512;
std::vector<std::string> recentLogLines();
void clearLogRing();
// Whether any recent line contains `text`.
bool logContains(const std::string& text);
// Silences stderr output (tests); the ring still records.
void setLogToStderr(bool on);

}  // namespace engine
