// Gives every fuzz target a scratch writable path before the first input, so
// nothing a target stores (the settings store, unpacked packs) lands in the
// folder the fuzzer was started from.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/file_utils.h"

namespace {

std::string& scratchDir() {
    static std::string dir;
    return dir;
}

void removeScratch() {
    std::error_code ec;
    std::filesystem::remove_all(scratchDir(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    std::string dir = (std::filesystem::temp_directory_path() / "fuzz-writable-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) return 0;
    scratchDir() = dir;
    std::atexit(removeScratch);
    engine::FileUtils::getInstance()->setWritablePath(dir);
    return 0;
}
