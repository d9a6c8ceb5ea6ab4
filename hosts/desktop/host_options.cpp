/*
 * Reads the command line into a HostOptions and checks the paths it names, in two passes.
 * parseHostOptions works on the text alone and touches no file; checkHostPaths then asks the file
 * system about the filled options and changes none of them. Both stop at the first fault, put one
 * message in `error` and return false. An option left empty passes the path checks, so a default
 * such as defaultDataDir is for the caller to put in.
 */
#include "host_options.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace host {
namespace {

// The whole text must be one decimal number: from_chars skips no spaces and takes no "+", and for
// "12a" it stops at the "a", short of the end, so the text is refused. A number too large for T,
// or "-1" for an unsigned one, is refused as well. `out` may have been written even when this
// returns false, as 12 is for "12a".
template <class T>
bool number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Splits at the first "x": "1136x640" gives 1136 and 640, while "64x64x64" leaves "64x64" for the
// height, which number() refuses. The limits are tested only once both halves have been read, so w
// and h can hold refused values when this returns false.
bool size(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    return number(s.substr(0, x), w) && number(s.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 8192 && h <= 8192;
}

// The last second a script's clock may start at: the end of the year 9999,
// as far as the calendar functions read a date.
constexpr int64_t kLastClock = 253402300799;

// The flags that take a value.
const std::vector<std::string>& valueFlags() {
    static const std::vector<std::string> flags = {"--data",  "--assets", "--script", "--shots",
                                                   "--clock", "--seed",   "--size",   "--measure",
                                                   "--cloud", "--records"};
    return flags;
}

}  // namespace

const char* hostUsage() {
    return "usage: foodtruck [--headless] [--data DIR] [--assets DIR] [--script FILE]\n"
           "                 [--shots DIR] [--clock EPOCH] [--seed N] [--size WxH] [--demo]\n"
           "                 [--measure FILE] [--cloud FILE] [--records FILE] [--verbose]\n";
}

// The ranges and defaults in this text are typed by hand: they repeat the limits in size(),
// kLastClock and the initial values in HostOptions, and have to be changed along with them.
const char* hostHelp() {
    return "  --data DIR       writable folder (settings.db, downloads); default\n"
           "                   $XDG_DATA_HOME/foodtruck or ~/.local/share/foodtruck\n"
           "  --assets DIR     asset folder; default the build's generated assets\n"
           "  --headless       no window (also without a display): fixed 1/60 s steps\n"
           "  --script FILE    runs an automation script, then exits (0: ran to the end,\n"
           "                   1: \"script line N: ...\" on stderr)\n"
           "  --shots DIR      where a script's screenshots and dumps go (default .)\n"
           "  --clock EPOCH    start of a script's wall clock, seconds since 1970\n"
           "                   (0 to 253402300799, the end of the year 9999; default now)\n"
           "  --seed N         seeds the game's random numbers\n"
           "  --cloud FILE     the sandbox's cloud documents in this SQLite file\n"
           "                   (default in memory)\n"
           "  --records FILE   the sandbox's records service starts from this JSON fixture\n"
           "  --size WxH       frame size, 64 to 8192 each way (default 1136x640)\n"
           "  --demo           the host's own small demo scene instead of the game\n"
           "  --measure FILE   writes every frame's update time and a summary to FILE\n"
           "  --verbose        the game's own log lines on the terminal too (they always\n"
           "                   go to foodtruck.log in the data folder)\n"
           "  --help           this list\n"
           "A flag the program does not know, a missing or bad value, and a path that\n"
           "cannot serve are refused with exit status 2. hosts/desktop/README.md tells more.\n";
}

// Flags are applied to `out` as they are met, so a flag given twice keeps its last value, and
// after a false return `out` still holds what came before the fault.
bool parseHostOptions(int argc, const char* const* argv, HostOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--headless") {
            out.headless = true;
            continue;
        }
        if (flag == "--demo") {
            out.demo = true;
            continue;
        }
        if (flag == "--verbose") {
            out.verbose = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            // Reading goes on after --help, so a bad flag behind it is still reported as an error
            // and the help is not shown.
            out.help = true;
            continue;
        }
        const auto& known = valueFlags();
        if (std::find(known.begin(), known.end(), flag) == known.end()) {
            error = (flag.rfind("-", 0) == 0 ? "unknown flag " : "unknown argument ") + flag;
            return false;
        }
        // A flag's value never starts with "--": that is the next flag, and
        // taking it as the value would report the flag after it instead.
        if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
            error = flag + " needs a value";
            return false;
        }
        // Steps over the value as well: for "--seed 7" at 1 and 2, i becomes 2 here and the loop
        // goes on at 3.
        const std::string value = argv[++i];
        bool ok = true;
        if (flag == "--data") {
            out.dataDir = value;
        } else if (flag == "--assets") {
            out.assetsDir = value;
        } else if (flag == "--script") {
            out.scriptFile = value;
        } else if (flag == "--shots") {
            out.shotsDir = value;
        } else if (flag == "--measure") {
            out.measureFile = value;
        } else if (flag == "--cloud") {
            out.cloudFile = value;
        } else if (flag == "--records") {
            out.recordsFile = value;
        } else if (flag == "--clock") {
            int64_t t = 0;
            ok = number(value, t);
            // Only a value that was read as a number gets the range message: 253402300800 is
            // refused here, while "soon", or a number too large for 64 bits, falls through to the
            // general "bad value" message below.
            if (ok && (t < 0 || t > kLastClock)) {
                error = "--clock " + value + ": out of range (0 to " + std::to_string(kLastClock) +
                        ", 1970 to the end of 9999)";
                return false;
            }
            out.clockStart = t;
        } else if (flag == "--seed") {
            uint32_t s = 0;
            ok = number(value, s);
            out.seed = s;
        } else {
            // Only --size is left, as valueFlags() has already let the flag through. A name added
            // to that list without a branch of its own above would be read as a WxH size.
            ok = size(value, out.width, out.height);
        }
        if (!ok) {
            error = "bad value for " + flag + ": '" + value + "'";
            return false;
        }
    }
    return true;
}

bool checkHostPaths(const HostOptions& options, std::string& error) {
    namespace fs = std::filesystem;
    // Shared by the checks below so that the file system calls report instead of throwing. Its
    // value is not read: the file type decides, and a path whose status cannot be had is neither
    // missing nor of the wanted type, so it is refused as "not a folder" or "not a file".
    std::error_code ec;
    auto folder = [&](const char* flag, const std::string& path, bool mayBeMissing) {
        if (path.empty()) return true;
        const fs::file_status status = fs::status(path, ec);
        if (status.type() == fs::file_type::not_found) {
            if (mayBeMissing) return true;
            error = std::string(flag) + " " + path + ": no such folder";
            return false;
        }
        if (status.type() != fs::file_type::directory) {
            error = std::string(flag) + " " + path + ": not a folder";
            return false;
        }
        return true;
    };
    auto file = [&](const char* flag, const std::string& path) {
        if (path.empty()) return true;
        const fs::file_status status = fs::status(path, ec);
        if (status.type() == fs::file_type::not_found) {
            error = std::string(flag) + " " + path + ": no such file";
            return false;
        }
        // Refuses pipes and devices as well as folders; a link is judged by what it points to.
        if (status.type() != fs::file_type::regular) {
            error = std::string(flag) + " " + path + ": not a file";
            return false;
        }
        // A regular file may still be closed to this user, which its type does not tell; opening
        // it does.
        if (!std::ifstream(path)) {
            error = std::string(flag) + " " + path + ": cannot be read";
            return false;
        }
        return true;
    };
    // The cloud file is made when missing, in a folder that must be there.
    auto cloud = [&](const std::string& path) {
        if (path.empty()) return true;
        const fs::file_status status = fs::status(path, ec);
        if (status.type() == fs::file_type::not_found) {
            const fs::path parent = fs::path(path).parent_path();
            // A bare name such as "cloud.db" has no parent part and lies in the working folder.
            if (parent.empty() || fs::is_directory(parent, ec)) return true;
            error = "--cloud " + path + ": no such folder " + parent.string();
            return false;
        }
        if (status.type() != fs::file_type::regular) {
            error = "--cloud " + path + ": not a file";
            return false;
        }
        // SQLite would make any other file a database of its own, its bytes lost.
        static constexpr char kSqliteHeader[] = "SQLite format 3";  // and its '\0'
        char head[sizeof kSqliteHeader] = {};
        std::ifstream in(path, std::ios::binary);
        in.read(head, sizeof head);
        // An empty file gives 0 bytes and passes, as SQLite takes it for a new database. One of 5
        // bytes is too short for the 16 of the header and is refused.
        if (in.gcount() > 0 && (in.gcount() < std::streamsize(sizeof head) ||
                                std::memcmp(head, kSqliteHeader, sizeof head) != 0)) {
            error = "--cloud " + path + ": not an SQLite file (left as it is)";
            return false;
        }
        return true;
    };
    // The measure file is written as the run ends: a path it cannot be
    // written to would lose the whole run's numbers.
    auto writable = [&](const char* flag, const std::string& path) {
        if (path.empty()) return true;
        const fs::file_status status = fs::status(path, ec);
        if (status.type() == fs::file_type::not_found) {
            const fs::path parent = fs::path(path).parent_path();
            // The calls below need a folder's name, so the working folder is spelled out.
            const std::string folder = parent.empty() ? "." : parent.string();
            if (!fs::is_directory(folder, ec)) {
                error = std::string(flag) + " " + path + ": no such folder " + folder;
                return false;
            }
            if (::access(folder.c_str(), W_OK) != 0) {
                error = std::string(flag) + " " + path + ": its folder cannot be written";
                return false;
            }
            return true;
        }
        if (status.type() != fs::file_type::regular) {
            error = std::string(flag) + " " + path + ": not a file";
            return false;
        }
        // access() only asks: the file is neither made nor emptied by the check, so an earlier
        // run's numbers are still there if a later check fails.
        if (::access(path.c_str(), W_OK) != 0) {
            error = std::string(flag) + " " + path + ": cannot be written";
            return false;
        }
        return true;
    };
    // The data and shots folders are made when missing; the assets, the
    // script and the records must be there.
    return folder("--assets", options.assetsDir, false) &&
           folder("--data", options.dataDir, true) && folder("--shots", options.shotsDir, true) &&
           file("--script", options.scriptFile) && file("--records", options.recordsFile) &&
           cloud(options.cloudFile) && writable("--measure", options.measureFile);
}

// A variable set to an empty text counts as not set; otherwise XDG_DATA_HOME="" would give
// "/foodtruck" at the root. The last choice is relative to the working folder. The folder is only
// named here, not made.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/foodtruck";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/foodtruck";
    return "foodtruck-data";
}

}  // namespace host
