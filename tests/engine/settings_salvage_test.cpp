// Salvage of a damaged settings file reaches every row that lies on intact
// pages, also when SQLite cannot walk the file at all (a damaged header,
// first page, root page or tail), and keeps no row with a wrong value.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "engine/log.h"
#include "engine/settings_store.h"
#include "settings_damage.h"
#include "settings_files.h"
#include "support/temp_dir.h"

namespace {

using engine::SettingsStore;
using test_support::TempDir;
using namespace settings_damage;
using namespace settings_test;

TEST(SettingsSalvage, EveryRowOnIntactPagesIsKeptWithItsValue) {
    const std::vector<SavedRow> rows = savedRows(3000);
    TempDir made;
    const std::string intact = made.file("intact.db");
    saveRows(intact, rows);
    const std::string bytes = readFile(intact);
    const uint32_t pageSize = pageSizeOf(bytes);
    const uint32_t root = rootPageOf(intact);
    ASSERT_GT(root, 1u);
    const auto pages = pagesOfRows(bytes, rows);
    for (const SavedRow& r : rows) ASSERT_FALSE(pages.at(r.key).empty()) << r.key;

    std::cout << "damage | seed | rows | on intact pages | kept\n";
    for (const Damage& damage : damages()) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(damage.what) + ", seed " + std::to_string(seed));
            TempDir d;
            const std::string file = d.file("settings.db");
            std::string damaged = bytes;
            std::mt19937 rng(seed);
            const std::set<uint32_t> touched = damage.apply(damaged, pageSize, root, rng);
            writeFile(file, damaged);
            const auto expected = rowsOnIntactPages(rows, pages, touched);

            engine::clearLogRing();
            SettingsStore s(file);
            EXPECT_TRUE(s.isWritable());
            std::size_t kept = 0, wrong = 0, lost = 0;
            for (const SavedRow& r : rows) {
                if (!s.hasKey(r.key)) continue;
                ++kept;
                if (!holds(s, r)) ++wrong;
            }
            for (const SavedRow* r : expected) lost += s.hasKey(r->key) ? 0 : 1;
            EXPECT_EQ(wrong, 0u) << "a kept row has a value that was never saved";
            EXPECT_EQ(lost, 0u) << "of " << expected.size() << " rows on intact pages";
            EXPECT_LE(s.size(), rows.size()) << "nothing that was never saved";
            std::cout << damage.what << " | " << seed << " | " << rows.size() << " | "
                      << expected.size() << " | " << kept << "\n";
        }
    }
}

// Rows deleted before the damage stay deleted, and an old value of a row
// never comes back: pages on the free list are not read.
TEST(SettingsSalvage, FreePagesBringBackNoDeletedRowAndNoOldValue) {
    TempDir d;
    const std::string file = d.file("settings.db");
    const std::vector<SavedRow> rows = savedRows(3000);
    saveRows(file, rows);
    // Behind the store's back, with the freed pages left as they were.
    ASSERT_EQ(execSql(file,
                      "PRAGMA secure_delete=OFF; PRAGMA journal_mode=DELETE;"
                      "DELETE FROM settings WHERE key < 'SalvageKey_02000';"
                      "UPDATE settings SET value = value + 100000 WHERE type = 'int';"),
              "");
    const std::vector<std::string> free = querySql(file, "PRAGMA freelist_count");
    ASSERT_EQ(free.size(), 1u);
    ASSERT_GT(std::stoi(free[0]), 0) << "the deletes freed pages";
    const std::vector<std::string> leaves =
        querySql(file, "SELECT pageno FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf'");
    if (leaves.size() < 3) GTEST_SKIP() << "this SQLite has no page statistics";

    std::string bytes = readFile(file);
    std::mt19937 rng(3);
    overwritePage(bytes, pageSizeOf(bytes), uint32_t(std::stoi(leaves[leaves.size() / 2])),
                  nullptr);
    writeFile(file, bytes);

    engine::clearLogRing();
    SettingsStore s(file);
    ASSERT_TRUE(engine::logContains("page-by-page read"));
    std::size_t deletedBack = 0, oldValues = 0, kept = 0;
    for (const SavedRow& r : rows) {
        if (!s.hasKey(r.key)) continue;
        if (r.key < "SalvageKey_02000") {
            ++deletedBack;
            continue;
        }
        ++kept;
        if (r.kind == 0 && s.getIntegerForKey(r.key) != r.i + 100000) ++oldValues;
    }
    EXPECT_EQ(deletedBack, 0u);
    EXPECT_EQ(oldValues, 0u);
    EXPECT_GT(kept, 900u);
}

// A crash leaves the last commits in the write-ahead log: with the file's
// header gone, the newest values still come back (SQLite folds the log's
// committed pages into the file when the connection that found it corrupt
// closes, and the page-by-page read finds them there).
TEST(SettingsSalvage, ALogLeftByACrashGivesTheNewestValues) {
    TempDir d;
    const std::string file = d.file("settings.db");
    std::vector<SavedRow> rows = savedRows(1000);
    saveRows(file, rows);
    TempDir crash;
    const std::string copy = crash.file("settings.db");
    {
        SettingsStore s(file);
        for (SavedRow& r : rows) {
            if (r.kind != 0) continue;
            r.i += 5;
            s.setIntegerForKey(r.key, r.i);
        }
        ASSERT_TRUE(s.flush());
        // The files as a crash now would leave them.
        ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0u);
        writeFile(copy, readFile(file));
        writeFile(copy + "-wal", readFile(file + "-wal"));
    }
    std::string bytes = readFile(copy);
    for (int k = 0; k < 100; ++k) bytes[std::size_t(k)] = char(0x5a);
    writeFile(copy, bytes);

    engine::clearLogRing();
    SettingsStore s(copy);
    std::size_t held = 0;
    for (const SavedRow& r : rows) held += holds(s, r) ? 1 : 0;
    EXPECT_EQ(held, rows.size()) << "every row with its newest value";
}

// With the header gone the page size is found from the pages themselves.
TEST(SettingsSalvage, ThePageSizeIsFoundWithoutTheHeader) {
    for (int pageSize : {512, 1024, 8192, 65536}) {
        SCOPED_TRACE(pageSize);
        TempDir d;
        const std::string file = d.file("settings.db");
        const std::vector<SavedRow> rows = savedRows(400);
        saveRows(file, rows);
        ASSERT_EQ(execSql(file, "PRAGMA journal_mode=DELETE; PRAGMA page_size=" +
                                    std::to_string(pageSize) + "; VACUUM;"),
                  "");
        std::string bytes = readFile(file);
        ASSERT_EQ(pageSizeOf(bytes), uint32_t(pageSize));
        std::fill(bytes.begin(), bytes.begin() + 100, '\0');
        writeFile(file, bytes);

        engine::clearLogRing();
        SettingsStore s(file);
        std::size_t held = 0;
        for (const SavedRow& r : rows) held += holds(s, r) ? 1 : 0;
        EXPECT_EQ(held, rows.size());
        EXPECT_TRUE(
            engine::logContains("pages of " + std::to_string(pageSize) + " bytes, size guessed"));
    }
}

}  // namespace
