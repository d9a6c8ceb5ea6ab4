#include "game_log.h"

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
}

}  // namespace host
