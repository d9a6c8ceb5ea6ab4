/*
 * Formats lines and passes each to stderr, an optional log file and a ring of recent lines kept in
 * memory. log(), hostLog() and logLine() all end in emit(), which does the three steps under one
 * mutex, so lines from several threads keep the same order in each place. A file that refuses a
 * line is closed, and the fault handler is told after the mutex is released.
 */
#include "engine/log.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogRing {
    std::mutex mutex;
    std::deque<std::string> lines;
    // The log file and what was written to it (both under the mutex).
    std::FILE* file = nullptr;
    std::size_t fileBytes = 0;
    LogFileFault onFault;
};

LogRing& ring() {
    static LogRing r;
    return r;
}

std::atomic<bool> toStderr{true};

std::string formatted(const char* format, va_list args) {
    // The first vsnprintf pass only measures and uses up its list, so it gets a copy and the
    // second pass the original. A result of zero or an error gives an empty line.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        line.resize(static_cast<std::size_t>(n));
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    return line;
}

// With the ring's mutex held. False with the reason when the file refused
// the line: it is closed then, and takes no more.
bool writeToFile(LogRing& r, const std::string& line, std::string& fault) {
    if (!r.file) return true;
    // Reaching the limit is no fault: a last notice is written, the file closes and true is
    // returned.
    if (r.fileBytes + line.size() + 1 > kLogFileLimit) {
        std::fprintf(r.file, "log: the file holds %zu MB; later lines are not written to it\n",
                     kLogFileLimit >> 20);
        std::fclose(r.file);
        r.file = nullptr;
        return true;
    }
    // Written through at each line, so the flush meets a full disk at once.
    if (std::fprintf(r.file, "%s\n", line.c_str()) < 0 || std::fflush(r.file) != 0) {
        // Read before fclose(), which may change errno.
        fault = std::strerror(errno);
        std::fclose(r.file);
        r.file = nullptr;
        return false;
    }
    r.fileBytes += line.size() + 1;
    return true;
}

void emit(const std::string& text, bool hostLine) {
    // Callers often end their format with "\n"; the ring holds bare lines.
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    LogRing& r = ring();
    std::string fault, unshown;
    LogFileFault tell;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        const bool shown = hostLine || toStderr.load(std::memory_order_relaxed);
        if (shown) std::fprintf(stderr, "%s\n", line.c_str());
        if (!writeToFile(r, line, fault)) {
            tell = r.onFault;
            if (!shown) unshown = line;
        }
        r.lines.push_back(std::move(line));
        if (r.lines.size() > kLogRingSize) r.lines.pop_front();
    }
    // Called outside the lock, since a handler that logs would lock the same mutex again. unshown
    // holds the line only when stderr did not get it.
    if (tell) tell(fault, unshown);
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    emit(line, false);
}

void hostLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    emit(line, true);
}

// The text is not a format, so a % in it stays as it is.
void logLine(const std::string& text) { emit(text, false); }

std::vector<std::string> recentLogLines() {
    LogRing& r = ring();
    std::lock_guard<std::mutex> lock(r.mutex);
    return {r.lines.begin(), r.lines.end()};
}

void clearLogRing() {
    LogRing& r = ring();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Lines already in the log file stay there.
    r.lines.clear();
}

bool logContains(const std::string& text) {
    LogRing& r = ring();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (const std::string& line : r.lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void setLogToStderr(bool on) { toStderr.store(on, std::memory_order_relaxed); }

void setLogFileFault(LogFileFault onFault) {
    LogRing& r = ring();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.onFault = std::move(onFault);
}

// Opens the new file before touching the old one, so a failure leaves the current file in use. An
// empty path just closes it.
bool setLogFile(const std::string& path, std::string& error) {
    std::FILE* file = nullptr;
    if (!path.empty()) {
        file = std::fopen(path.c_str(), "w");
        if (!file) {
            error = std::strerror(errno);
            return false;
        }
    }
    LogRing& r = ring();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.file) std::fclose(r.file);
    r.file = file;
    r.fileBytes = 0;
    return true;
}

}  // namespace engine
