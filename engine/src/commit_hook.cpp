/*
 * Counts commits and ends the process at a limit taken from the environment; both variables are
 * read once, on first use, so later changes to them have no effect.
 */
#include "commit_hook.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine::commit_hook {
namespace {

// -1: no hook; 0: count only; N: end after the Nth commit.
long readLimit() {
    const char* text = std::getenv("GAME_ABORT_AFTER_COMMIT");
    if (!text || !*text) return -1;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    // The whole text must be a number: "3x" stops at the x and gives -1.
    return *end == '\0' && n >= 0 ? n : -1;
}

std::atomic<long> commits{0};

long limit() {
    static const long n = readLimit();
    return n;
}

}  // namespace

bool active() { return limit() >= 0; }

bool queued() {
    static const bool on = [] {
        const char* text = std::getenv("GAME_ABORT_QUEUED");
        return text && std::string(text) == "1";
    }();
    return active() && on;
}

void committed() {
    const long limit = commit_hook::limit();
    if (limit < 0) return;
    const long k = ++commits;
    std::printf("settings commit %ld\n", k);
    std::fflush(stdout);
    // Counting starts at 1, so a limit of 0 never matches.
    if (k == limit) std::_Exit(kCommitAbortStatus);
}

}  // namespace engine::commit_hook
