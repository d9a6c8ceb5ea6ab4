// The page-by-page reader of a damaged settings file: any bytes as the file.
// It never reads outside them, and every row it keeps looks like a settings
// row (a key, a known type name, a value of that type).
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings_page_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using engine::settings_file::Cell;
    const auto scan =
        engine::settings_file::scanPages(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, row] : scan.rows) {
        if (key.empty() || row.type.kind != Cell::Text) __builtin_trap();
        if (row.type.bytes == "string" && row.value.kind != Cell::Text) __builtin_trap();
    }
    return 0;
}
