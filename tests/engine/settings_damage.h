#pragma once

// A saved store, the kinds of damage a settings file meets, and which rows
// lie wholly on the pages a damage left intact (found in the intact file's
// bytes), for the salvage tests and the salvage benchmark.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/settings_store.h"

namespace settings_damage {

// One saved row: an int, a double or a string (some long enough to spill).
struct SavedRow {
    std::string key;
    int kind = 0;  // 0 int, 1 double, 2 string
    int32_t i = 0;
    double d = 0;
    std::string s;
    std::string token;  // a mark only this row's long value holds, "" for short rows
};

inline std::vector<SavedRow> savedRows(int count) {
    std::vector<SavedRow> rows;
    for (int n = 0; n < count; ++n) {
        SavedRow r;
        char key[32];
        std::snprintf(key, sizeof key, "SalvageKey_%05d", n);
        r.key = key;
        r.kind = n % 10 == 9 ? 2 : n % 10 == 5 ? 1 : 0;
        r.i = n * 7 - 3000;
        r.d = n + 0.25;
        if (r.kind == 2) {
            char token[16];
            std::snprintf(token, sizeof token, "V%05d:", n);
            // Every fiftieth string spills over several overflow pages.
            const int repeat = n % 50 == 49 ? 1500 : 4;
            for (int k = 0; k < repeat; ++k) r.s += token;
            if (repeat > 4) r.token = token;
        }
        rows.push_back(r);
    }
    return rows;
}

// Writes the rows through the store and closes it (the log is folded in).
inline void saveRows(const std::string& path, const std::vector<SavedRow>& rows) {
    engine::SettingsStore s(path);
    for (const SavedRow& r : rows) {
        if (r.kind == 0) s.setIntegerForKey(r.key, r.i);
        if (r.kind == 1) s.setDoubleForKey(r.key, r.d);
        if (r.kind == 2) s.setStringForKey(r.key, r.s);
    }
    s.flush();
}

// Whether the store holds the row with its saved value.
inline bool holds(const engine::SettingsStore& s, const SavedRow& r) {
    if (!s.hasKey(r.key)) return false;
    if (r.kind == 0) return s.getIntegerForKey(r.key) == r.i;
    if (r.kind == 1) return s.getDoubleForKey(r.key) == r.d;
    return s.getStringForKey(r.key) == r.s;
}

inline uint32_t pageSizeOf(const std::string& bytes) {
    const uint32_t raw = uint32_t(uint8_t(bytes[16])) << 8 | uint8_t(bytes[17]);
    return raw == 1 ? 65536 : raw;
}

// The pages (from 1) each row's bytes lie on: where its key is, and for a
// long value every page its mark appears on.
inline std::map<std::string, std::set<uint32_t>> pagesOfRows(const std::string& bytes,
                                                             const std::vector<SavedRow>& rows) {
    const uint32_t pageSize = pageSizeOf(bytes);
    std::map<std::string, std::set<uint32_t>> out;
    auto each = [&](const std::string& needle, std::set<uint32_t>& pages) {
        for (std::size_t at = bytes.find(needle); at != std::string::npos;
             at = bytes.find(needle, at + 1))
            pages.insert(uint32_t(at / pageSize) + 1);
    };
    for (const SavedRow& r : rows) {
        std::set<uint32_t>& pages = out[r.key];
        each(r.key, pages);
        if (!r.token.empty()) each(r.token, pages);
    }
    return out;
}

// The settings table's root page, read with SQLite from the intact file.
inline uint32_t rootPageOf(const std::string& path) {
    sqlite3* db = nullptr;
    uint32_t root = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'settings'", -1,
                               &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            root = uint32_t(sqlite3_column_int(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return root;
}

struct Damage {
    const char* what;
    // Damages the bytes; returns the pages it touched (all of them from the
    // first page a cut reaches).
    std::function<std::set<uint32_t>(std::string& bytes, uint32_t pageSize, uint32_t root,
                                     std::mt19937& rng)>
        apply;
};

inline std::set<uint32_t> overwritePage(std::string& b, uint32_t pageSize, uint32_t page,
                                        std::mt19937* rng) {
    const std::size_t at = std::size_t(page - 1) * pageSize;
    for (std::size_t k = at; k < at + pageSize && k < b.size(); ++k)
        b[k] = rng ? char((*rng)() % 256) : '\0';
    return {page};
}

inline uint32_t middlePage(const std::string& b, uint32_t pageSize, std::mt19937& rng) {
    const uint32_t pages = uint32_t(b.size() / pageSize);
    return 2 + uint32_t(rng() % (pages - 2));
}

// clang-format off
inline const std::vector<Damage>& damages() {
    static const std::vector<Damage> kDamages = {
        {"random bytes over a page", [](std::string& b, uint32_t ps, uint32_t, std::mt19937& rng) {
             return overwritePage(b, ps, middlePage(b, ps, rng), &rng); }},
        {"a zeroed page", [](std::string& b, uint32_t ps, uint32_t, std::mt19937& rng) {
             return overwritePage(b, ps, middlePage(b, ps, rng), nullptr); }},
        {"random header bytes", [](std::string& b, uint32_t, uint32_t, std::mt19937& rng) {
             for (int k = 0; k < 100; ++k) b[std::size_t(k)] = char(rng() % 256);
             return std::set<uint32_t>{1}; }},
        {"page 1 zeroed", [](std::string& b, uint32_t ps, uint32_t, std::mt19937&) {
             return overwritePage(b, ps, 1, nullptr); }},
        {"the table's root page zeroed", [](std::string& b, uint32_t ps, uint32_t root, std::mt19937&) {
             return overwritePage(b, ps, root, nullptr); }},
        {"a cut-off tail", [](std::string& b, uint32_t ps, uint32_t, std::mt19937& rng) {
             const std::size_t cut = b.size() * (55 + rng() % 30) / 100 + rng() % ps;
             std::set<uint32_t> gone;
             for (uint32_t p = uint32_t(cut / ps) + 1; p <= b.size() / ps; ++p) gone.insert(p);
             b.resize(cut);
             return gone; }},
    };
    return kDamages;
}
// clang-format on

// The rows none of whose pages a damage touched.
inline std::vector<const SavedRow*> rowsOnIntactPages(
    const std::vector<SavedRow>& rows, const std::map<std::string, std::set<uint32_t>>& pages,
    const std::set<uint32_t>& damaged) {
    std::vector<const SavedRow*> out;
    for (const SavedRow& r : rows) {
        const std::set<uint32_t>& on = pages.at(r.key);
        if (on.empty()) continue;
        if (std::none_of(on.begin(), on.end(), [&](uint32_t p) { return damaged.count(p); }))
            out.push_back(&r);
    }
    return out;
}

}  // namespace settings_damage
