#include "game_log.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace host {

void routeGameLog(const std::string& dataDir, bool verbose) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    const fs::path file = fs::path(dataDir) / kLogFileName;
    if (fs::exists(file, ec)) fs::rename(file, fs::path(dataDir) / kPreviousLogFileName, ec);
    std::string error;
    if (!engine::setLogFile(file.string(), error)) {
        engine::hostLog(
            "host: cannot write the log file %s (%s); the game's lines go to the "
            "terminal",
            file.c_str(), error.c_str());
        return;
    }
    engine::setLogToStderr(verbose);
    // A disk that fills up later (or a file that turns unwritable): said
    // once, and the game's lines go on on the terminal, from the one the
    // file refused.
    engine::setLogFileFault(
        [path = file.string()](const std::string& reason, const std::string& unshown) {
            engine::hostLog(
                "host: cannot write the log file %s any more (%s); the game's lines go "
                "to the terminal",
                path.c_str(), reason.c_str());
            if (!unshown.empty()) std::fprintf(stderr, "%s\n", unshown.c_str());
            engine::setLogToStderr(true);
        });
}

}  // namespace host
