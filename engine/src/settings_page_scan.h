#pragma once

// The settings rows found by reading a damaged SQLite file page by page,
// without SQLite: for a file whose header, first page or tail is gone, so
// that SQLite cannot walk its tree at all. Every page that parses as a
// b-tree page holding records (table leaf, index leaf, index interior) gives
// the records on it, spilled ones read from their overflow chains; only
// records that look like settings rows (text key, a known type name, a value
// of that type) are kept.
#include <cstdint>
#include <map>
#include <string>

namespace engine::settings_file {

// One column as a record stores it.
struct Cell {
    enum Kind { Null, Int, Real, Text, Blob } kind = Null;
    int64_t i = 0;
    double d = 0;
    std::string bytes;  // Text and Blob

    bool operator==(const Cell& o) const {
        return kind == o.kind && i == o.i && d == o.d && bytes == o.bytes;
    }
};

// Whether a row of the stored type name `type` holds a value that reads as
// that type: the game writes each type as one kind (a whole number for int
// and bool, a real or whole one for float and double, text for string), so
// any other kind, or a type name it does not know, is a damaged row.
bool fits(const Cell& type, const Cell& value);

struct ScannedRow {
    Cell type;
    Cell value;
    uint32_t page = 0;     // where the row's cell lies
    bool inTree = false;   // an interior page names that page as a child
    bool fromLog = false;  // the page came from the write-ahead log
};

struct PageScan {
    std::map<std::string, ScannedRow> rows;
    uint32_t pageSize = 0;
    bool pageSizeGuessed = false;  // the header did not give a usable one
    std::size_t pages = 0;         // pages looked at
    std::size_t recordPages = 0;   // pages that parsed as b-tree pages with records
    std::size_t freePages = 0;     // pages on the free list, not read
    std::size_t duplicates = 0;    // keys found on more than one page
    std::size_t conflicts = 0;     // ... with different contents
};

// Scans the bytes of a database file. A write-ahead log left beside it is
// not read: SQLite folds its committed pages into the file when the
// connection that found the file corrupt closes, before the salvage.
PageScan scanPages(const std::string& file);

// Reads "<path>" (at most kMaxScanBytes) and scans it.
constexpr std::size_t kMaxScanBytes = std::size_t{256} << 20;
PageScan scanFile(const std::string& path);

}  // namespace engine::settings_file
