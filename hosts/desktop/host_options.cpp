#include "host_options.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace host {
namespace {

template <class T>
bool number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool size(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    return number(s.substr(0, x), w) && number(s.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 8192 && h <= 8192;
}

}  // namespace

const char* hostUsage() {
    return "usage: foodtruck [--headless] [--data DIR] [--assets DIR] [--script FILE]\n"
           "                 [--shots DIR] [--clock EPOCH] [--seed N] [--size WxH] [--demo]\n"
           "                 [--measure FILE] [--cloud FILE] [--records FILE]\n";
}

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
        if (flag == "--help" || flag == "-h") {
            out.help = true;
            continue;
        }
        const bool isFlag = flag.rfind("--", 0) == 0;
        // A flag's value never starts with "--": that is the next flag, and
        // taking it as the value would report the flag after it instead.
        if (i + 1 >= argc || (isFlag && std::string(argv[i + 1]).rfind("--", 0) == 0)) {
            error = isFlag ? flag + " needs a value" : "unknown argument " + flag;
            return false;
        }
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
            out.clockStart = t;
        } else if (flag == "--seed") {
            uint32_t s = 0;
            ok = number(value, s);
            out.seed = s;
        } else if (flag == "--size") {
            ok = size(value, out.width, out.height);
        } else {
            error = "unknown argument " + flag;
            return false;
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
        if (status.type() != fs::file_type::regular) {
            error = std::string(flag) + " " + path + ": not a file";
            return false;
        }
        if (!std::ifstream(path)) {
            error = std::string(flag) + " " + path + ": cannot be read";
            return false;
        }
        return true;
    };
    // The data and shots folders are made when missing; the assets, the
    // script and the records must be there.
    return folder("--assets", options.assetsDir, false) &&
           folder("--data", options.dataDir, true) && folder("--shots", options.shotsDir, true) &&
           file("--script", options.scriptFile) && file("--records", options.recordsFile);
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/foodtruck";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/foodtruck";
    return "foodtruck-data";
}

}  // namespace host
