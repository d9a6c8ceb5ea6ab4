// Archive extraction: any bytes as a delivered pack. Whatever is accepted
// lands inside the target folder, and the staging folder is gone after; the
// run's own folder goes when the fuzzer exits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/archive.h"

namespace fs = std::filesystem;

namespace {

// The run's scratch folder, made once and removed when the fuzzer exits.
// Never freed: the exit handler may run after the statics are gone.
const std::string& scratchRoot() {
    static const std::string* root = [] {
        std::string tmpl = (fs::temp_directory_path() / "archivefuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        auto* made = new std::string(tmpl + "/");
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(scratchRoot(), ec);
        });
        return made;
    }();
    return *root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& root = scratchRoot();
    std::error_code ec;
    fs::remove_all(root + "target", ec);
    fs::create_directories(root + "target", ec);
    std::ofstream(root + "in.zip", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::ArchiveLimits limits;
    limits.maxTotalBytes = 4u << 20;
    limits.protectedNames = {"settings.db"};
    limits.picturesMustDecode = true;  // as the game unpacks its world packs
    const engine::ArchiveResult r =
        engine::extractArchive(root + "in.zip", root + "target", root + "target/.staging", limits);
    if (fs::exists(root + "target/.staging")) __builtin_trap();
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (entry.path().filename() != "target" && entry.path().filename() != "in.zip")
            __builtin_trap();
    if (r.ok && r.files.empty()) __builtin_trap();
    return 0;
}
