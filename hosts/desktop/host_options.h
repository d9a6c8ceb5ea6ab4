#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

// The desktop program's command line.
struct HostOptions {
    std::string dataDir;    // writable path; "" = the per-user default
    std::string assetsDir;  // "" = the build's asset dir, else ./assets beside the binary
    std::string scriptFile;
    std::string shotsDir = ".";
    std::string measureFile;  // --measure: every frame's update time is written here
    std::string recordsFile;  // the sandbox's record fixture (users, teams, chat); "" = none
    std::string cloudFile;    // the sandbox cloud's SQLite file; "" = in memory
    bool headless = false;
    bool demo = false;  // the built-in demo scene instead of the game
    bool help = false;
    bool verbose = false;  // the game's log lines on the terminal too
    int width = 1136;
    int height = 640;
    std::optional<int64_t> clockStart;
    std::optional<uint32_t> seed;
};

// False with a message on an unknown flag or a bad value.
bool parseHostOptions(int argc, const char* const* argv, HostOptions& out, std::string& error);
const char* hostUsage();
// What each flag does, for --help (after the usage line).
const char* hostHelp();
// False with a message naming the flag when a path given cannot serve: an
// asset folder, script or records file that is missing or of another kind, a
// data or shots folder that exists as something else than a folder, a cloud
// file that is no file or whose folder is missing, a measure file that
// cannot be written (no such folder, a folder or file the program may not
// write, no file). Checked before the game starts, so a typo is not a blank game or a late failure.
bool checkHostPaths(const HostOptions& options, std::string& error);

// $XDG_DATA_HOME/foodtruck, else $HOME/.local/share/foodtruck, else ./foodtruck-data.
std::string defaultDataDir();

}  // namespace host
