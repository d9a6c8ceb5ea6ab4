// Writes the page reader's seed inputs: a settings file the engine's own store
// saves, and a copy whose header is zeroed. The store is written in a
// temporary data folder made for this run, so no settings file lands in the
// source tree; only the two seed files are written to the folder named.
//
//   seed_settings_page_scan OUT_DIR
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/settings_store.h"

namespace fs = std::filesystem;

namespace {

// A few rows of every type, one long enough to need an overflow page.
void saveRows(const std::string& file) {
    engine::SettingsStore store(file);
    for (int k = 0; k < 24; ++k) {
        const std::string key = "Key_" + std::string(k < 10 ? "0" : "") + std::to_string(k);
        switch (k % 4) {
            case 0:
                store.setIntegerForKey(key, 3 * k);
                break;
            case 1:
                store.setBoolForKey(key, true);
                break;
            case 2:
                store.setDoubleForKey(key, k + 0.5);
                break;
            default: {
                std::string text = "text" + std::to_string(k);
                if (k == 7)
                    for (int n = 0; n < 5; ++n) text += text;
                store.setStringForKey(key, text);
            }
        }
    }
    store.flush();
}

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    std::string scratch = (fs::temp_directory_path() / "settings-seeds-XXXXXX").string();
    if (::mkdtemp(scratch.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string file = (fs::path(scratch) / "settings.db").string();
    saveRows(file);  // closed here, its log folded into the file
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ec;
    fs::remove_all(scratch, ec);
    if (bytes.size() < 100) {
        std::fprintf(stderr, "the store wrote no file\n");
        return 1;
    }
    const fs::path out(argv[1]);
    fs::create_directories(out, ec);
    std::string damaged = bytes;
    std::fill(damaged.begin(), damaged.begin() + 100, '\0');  // the file's header
    return writeFile(out / "store.db", bytes) && writeFile(out / "header-damaged.db", damaged) ? 0
                                                                                               : 1;
}
