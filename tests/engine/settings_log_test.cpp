// The store's write-ahead log: folded into the database file by the store's
// writer thread once it is long and nothing waits for the writer, never by a
// commit a caller waits for, unless the log has passed a hard bound.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/settings_store.h"
#include "settings_file.h"
#include "settings_files.h"
#include "support/temp_dir.h"

namespace {

using engine::SettingsStore;
using test_support::TempDir;
using namespace settings_test;
namespace sf = engine::settings_file;

// The value of `key` as the database file holds it without its log (what a
// copy of the file alone reads), or -1 when it holds no such row.
int valueInFileAlone(const std::string& file, const std::string& key, const TempDir& scratch) {
    const std::string copy = scratch.file("alone.db");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy + suffix);
    writeFile(copy, readFile(file));
    const auto rows = querySql(copy, "SELECT value FROM settings WHERE key = '" + key + "'");
    return rows.size() == 1 ? std::stoi(rows[0]) : -1;
}

// A commit, even one the caller waits for, leaves a long log as it is; past
// the hard bound the commit folds it in itself, so the log never grows
// beyond that bound.
TEST(SettingsStoreLog, ACommitFoldsTheLogOnlyPastItsHardBound) {
    TempDir d, scratch;
    const std::string file = d.file("settings.db");
    sf::Connection c;
    sf::Rows rows;
    ASSERT_EQ(c.open(file, rows).kind, sf::Outcome::Ok);
    const auto pageSize = querySql(file, "PRAGMA page_size");
    ASSERT_EQ(pageSize.size(), 1u);
    const std::uintmax_t frame = 24 + std::uintmax_t(std::stoi(pageSize[0]));  // header + page
    std::string error;
    for (int n = 1; n <= sf::kLogHardPages + 300; ++n) {
        ASSERT_TRUE(c.commit({{"n", sf::Entry{SettingsStore::Type::Int, n, 0, {}}}}, error))
            << error;
        ASSERT_LE(std::filesystem::file_size(file + "-wal"), 32 + (sf::kLogHardPages + 1) * frame)
            << "commit " << n;
        if (n == sf::kLogCheckpointPages + 10) {
            EXPECT_TRUE(c.logWantsCheckpoint());
            EXPECT_EQ(valueInFileAlone(file, "n", scratch), -1) << "no commit folded the log yet";
        }
    }
    EXPECT_GE(valueInFileAlone(file, "n", scratch), sf::kLogHardPages - 10);
}

// Flushes on the caller's thread fill the log; the writer thread folds it in
// on its own time (waited for here, at most 20 s).
TEST(SettingsStoreLog, TheWriterFoldsALongLogIntoTheFile) {
    TempDir d, scratch;
    const std::string file = d.file("settings.db");
    SettingsStore s(file);
    const int commits = sf::kLogCheckpointPages + 20;
    for (int n = 1; n <= commits; ++n) {
        s.setIntegerForKey("n", n);
        ASSERT_TRUE(s.flush());
    }
    int alone = valueInFileAlone(file, "n", scratch);
    for (int tries = 0; alone < 0 && tries < 400; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        alone = valueInFileAlone(file, "n", scratch);
    }
    EXPECT_GE(alone, sf::kLogCheckpointPages / 2) << "the file alone holds a late commit";
    EXPECT_LE(alone, commits);
}

}  // namespace
