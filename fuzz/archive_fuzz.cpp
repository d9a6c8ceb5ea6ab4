// Archive extraction: any bytes as a delivered pack. Whatever is accepted
// lands inside the target folder, and the staging folder is gone after.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/archive.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string root = [] {
        std::string tmpl = (fs::temp_directory_path() / "archivefuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        return tmpl + "/";
    }();
    std::error_code ec;
    fs::remove_all(root + "target", ec);
    fs::create_directories(root + "target", ec);
    std::ofstream(root + "in.zip", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::ArchiveLimits limits;
    limits.maxTotalBytes = 4u << 20;
    limits.protectedNames = {"settings.db"};
    const engine::ArchiveResult r =
        engine::extractArchive(root + "in.zip", root + "target", root + "target/.staging", limits);
    if (fs::exists(root + "target/.staging")) __builtin_trap();
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (entry.path().filename() != "target" && entry.path().filename() != "in.zip")
            __builtin_trap();
    if (r.ok && r.files.empty()) __builtin_trap();
    return 0;
}
