#include "engine/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogRing {
    std::mutex mutex;
    std::deque<std::string> lines;
};

LogRing& ring() {
    static LogRing r;
    return r;
}

std::atomic<bool> toStderr{true};

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        line.resize(static_cast<std::size_t>(n));
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    va_end(args);
    logLine(line);
}

void logLine(const std::string& text) {
    // Callers often end their format with "\n"; the ring holds bare lines.
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    LogRing& r = ring();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (toStderr.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    r.lines.push_back(std::move(line));
    if (r.lines.size() > kLogRingSize) r.lines.pop_front();
}

std::vector<std::string> recentLogLines() {
    LogRing& r = ring();
    std::lock_guard<std::mutex> lock(r.mutex);
    return {r.lines.begin(), r.lines.end()};
}

void clearLogRing() {
    LogRing& r = ring();
    std::lock_guard<std::mutex> lock(r.mutex);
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

}  // namespace engine
