#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "settings_page_scan.h"

// Small helpers over the SQLite C interface for the settings store's files.
namespace engine::settings_file::sql {

inline std::string text(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, col))) : "";
}

// A value as SQLite holds it, kind and bytes.
inline Cell cell(sqlite3_value* v) {
    Cell c;
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            c.kind = Cell::Int;
            c.i = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            c.kind = Cell::Real;
            c.d = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            c.kind = sqlite3_value_type(v) == SQLITE_TEXT ? Cell::Text : Cell::Blob;
            const auto* p = static_cast<const char*>(
                c.kind == Cell::Text ? static_cast<const void*>(sqlite3_value_text(v))
                                     : sqlite3_value_blob(v));
            if (p) c.bytes.assign(p, std::size_t(sqlite3_value_bytes(v)));
            break;
        }
        default:
            break;
    }
    return c;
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
