#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <string>

// Small helpers over the SQLite C interface for the settings store's files.
namespace engine::settings_file::sql {

inline std::string text(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, col))) : "";
}

// Runs `query`, calling `row` for each result row; SQLITE_OK when it ran to
// the end, else the failing result code (rows before the failure were seen).
template <typename F>
int each(sqlite3* db, const char* query, F row) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, query, -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        row(st);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// "file:" URI of a path, so options can follow it ('%', '?' and '#' in the
// path are escaped).
inline std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace engine::settings_file::sql
