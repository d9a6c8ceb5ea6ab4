// The settings store under faults at open: only a file SQLite reports as
// corrupt is replaced (by what can still be read of it); no space, I/O,
// permission and lock trouble leave the file alone and keep the progress.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "engine/log.h"
#include "engine/settings_store.h"
#include "settings_files.h"
#include "support/temp_dir.h"

using engine::SettingsStore;
using settings_test::execSql;
using settings_test::querySql;
using settings_test::readFile;
using settings_test::writeFile;
using test_support::TempDir;

namespace {

// A player's saved progress.
void savePlayer(const std::string& path) {
    SettingsStore s(path);
    s.setIntegerForKey("HGameCoin", 500);
    s.setIntegerForKey("TruckReachLevel_1", 7);
    ASSERT_TRUE(s.flush());
}

// Frames until the store has its file again (at most `limit`).
int framesUntilWritable(SettingsStore& s, int limit) {
    int frames = 0;
    while (!s.isWritable() && frames < limit) {
        s.commitFrame();
        ++frames;
    }
    return frames;
}

class SettingsStoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override { engine::clearLogRing(); }
    std::string path() const { return dir.file("settings.db"); }
    bool movedAside() const { return std::filesystem::exists(path() + ".corrupt-1"); }
    TempDir dir;
};

}  // namespace

TEST_F(SettingsStoreFaultTest, ExtraColumnKeepsTheStoreInPlace) {
    savePlayer(path());
    ASSERT_EQ(execSql(path(), "ALTER TABLE settings ADD COLUMN note TEXT"), "");
    {
        SettingsStore s(path());
        EXPECT_TRUE(s.isWritable());
        EXPECT_EQ(s.getIntegerForKey("HGameCoin"), 500);
        s.setIntegerForKey("HGameCoin", 600);
        EXPECT_TRUE(s.flush());
    }
    EXPECT_FALSE(movedAside());
    EXPECT_EQ(querySql(path(), "SELECT value FROM settings WHERE key = 'HGameCoin'"),
              std::vector<std::string>{"600"});
}

TEST_F(SettingsStoreFaultTest, DirectoryInPlaceOfTheFileIsLeftAlone) {
    std::filesystem::create_directory(path());
    SettingsStore s(path());
    EXPECT_FALSE(s.isWritable());
    EXPECT_TRUE(engine::logContains("cannot be opened"));
    s.setIntegerForKey("HGameCoin", 5);
    EXPECT_EQ(s.getIntegerForKey("HGameCoin"), 5);
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(std::filesystem::is_directory(path()));
    EXPECT_FALSE(movedAside());
}

// No space at start (a file size limit of 0 makes every growth fail, even
// for root): the file stays, its progress is read, the game's changes wait
// in memory, and the frame commit stores them once the space is back.
TEST_F(SettingsStoreFaultTest, FullDiskAtStartKeepsTheProgress) {
    savePlayer(path());
    const std::string before = readFile(path());
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit none = old;
    none.rlim_cur = 0;
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    auto s = std::make_unique<SettingsStore>(path());
    const bool writableWhenFull = s->isWritable();
    s->setIntegerForKey("HGameCoin", 650);
    s->setStringForKey("LastTruck", "Donut");
    const bool flushedWhenFull = s->flush();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(writableWhenFull);
    EXPECT_FALSE(flushedWhenFull);
    // Not the folder's permissions: the folder has room, the limit is the process's.
    EXPECT_EQ(s->writeFault(), SettingsStore::WriteFault::Other);
    EXPECT_TRUE(engine::logContains("cannot be written"));
    EXPECT_FALSE(movedAside());
    EXPECT_EQ(readFile(path()), before);
    EXPECT_EQ(s->getIntegerForKey("TruckReachLevel_1"), 7);
    EXPECT_EQ(s->getIntegerForKey("HGameCoin"), 650);

    EXPECT_LE(framesUntilWritable(*s, 1000), 200);
    EXPECT_TRUE(engine::logContains("writable again: 2 change(s) made meanwhile are kept"));
    EXPECT_EQ(s->pendingChanges(), 0u);
    s.reset();
    SettingsStore reopened(path());
    EXPECT_EQ(reopened.getIntegerForKey("HGameCoin"), 650);
    EXPECT_EQ(reopened.getIntegerForKey("TruckReachLevel_1"), 7);
    EXPECT_EQ(reopened.getStringForKey("LastTruck"), "Donut");
}

namespace {

// Runs `body` in a child process as an unprivileged user (root passes every
// permission check); answers what the body reports, "" when all held.
std::string runUnprivileged(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        close(fds[0]);
        std::string report;
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            report = "cannot drop privileges";
        else
            report = body();
        if (write(fds[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    std::string report;
    char buf[512];
    ssize_t got;
    while ((got = read(fds[0], buf, sizeof buf)) > 0) report.append(buf, std::size_t(got));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child failed)";
    return report;
}

struct PermissionCase {
    const char* what;
    mode_t folder;
    mode_t file;
    bool progressReadable;
    const char* logLine;
    SettingsStore::WriteFault fault;  // the cause the store gives
};

const PermissionCase kPermissionCases[] = {
    {"read-only folder", 0555, 0666, true, "cannot be written",
     SettingsStore::WriteFault::ReadOnly},
    {"read-only file", 0777, 0444, true, "cannot be written", SettingsStore::WriteFault::ReadOnly},
    {"unreadable file", 0777, 0000, false, "cannot be opened", SettingsStore::WriteFault::ReadOnly},
};

}  // namespace

// The file is never moved aside or changed; what can be read is read, and
// the game's changes stay in memory.
TEST_F(SettingsStoreFaultTest, PermissionTroubleKeepsTheProgress) {
    for (const PermissionCase& c : kPermissionCases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        const std::string file = d.file("settings.db");
        savePlayer(file);
        const std::string before = readFile(file);
        ASSERT_EQ(chmod(file.c_str(), c.file), 0);
        ASSERT_EQ(chmod(d.path().c_str(), c.folder), 0);
        const std::string report = runUnprivileged([&]() -> std::string {
            engine::clearLogRing();
            SettingsStore s(file);
            std::string r;
            if (s.isWritable()) r += "writable; ";
            if (s.isReadable() != c.progressReadable) r += "readable is wrong; ";
            if (s.writeFault() != c.fault) r += "the cause is wrong; ";
            const int coins = s.getIntegerForKey("HGameCoin");
            if (coins != (c.progressReadable ? 500 : 0))
                r += "coins read as " + std::to_string(coins) + "; ";
            if (!engine::logContains(c.logLine))
                r += std::string("no log line '") + c.logLine + "'; ";
            s.setIntegerForKey("HGameCoin", 900);
            if (s.flush()) r += "a flush claimed to be durable; ";
            if (s.getIntegerForKey("HGameCoin") != 900) r += "the change was lost in memory; ";
            return r;
        });
        EXPECT_EQ(report, "");
        chmod(d.path().c_str(), 0700);
        chmod(file.c_str(), 0600);
        EXPECT_EQ(readFile(file), before);
        EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-1"));
    }
}

namespace {

// A second connection, as another process holding the file.
class OtherWriter {
public:
    explicit OtherWriter(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherWriter() { sqlite3_close(db_); }
    std::string exec(const char* sql) {
        char* err = nullptr;
        std::string error;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) error = err ? err : "?";
        sqlite3_free(err);
        return error;
    }

private:
    sqlite3* db_ = nullptr;
};

double secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

// Another process holds the file exclusively: nothing can be read, the
// waits are short, and when the lock goes the stored progress wins over
// what the game wrote meanwhile (a new player's start); keys the file
// lacks are kept.
TEST_F(SettingsStoreFaultTest, ExclusiveLockKeepsTheStoredProgress) {
    savePlayer(path());
    auto other = std::make_unique<OtherWriter>(path());
    ASSERT_EQ(other->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                          "UPDATE settings SET value = 500 WHERE key = 'HGameCoin'"),
              "");
    auto t = std::chrono::steady_clock::now();
    SettingsStore s(path());
    EXPECT_LT(secondsSince(t), 1.0);
    EXPECT_FALSE(s.isWritable());
    EXPECT_FALSE(s.isReadable());
    EXPECT_TRUE(engine::logContains("cannot be opened"));
    s.setIntegerForKey("HGameCoin", 100);
    s.setBoolForKey("isFirstStart", true);
    t = std::chrono::steady_clock::now();
    EXPECT_FALSE(s.flush());
    EXPECT_LT(secondsSince(t), 1.0);
    // Each retry meets the lock again: logged once, the repeats counted.
    for (int retry = 0; retry < 4; ++retry) EXPECT_FALSE(s.flush());
    auto linesWith = [](const std::string& text) {
        int n = 0;
        for (const std::string& line : engine::recentLogLines())
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    };
    EXPECT_EQ(linesWith("cannot be opened"), 1);

    ASSERT_EQ(other->exec("COMMIT"), "");
    other.reset();
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(s.isReadable());
    EXPECT_EQ(linesWith("cannot be opened"), 2);
    EXPECT_EQ(linesWith("database is locked), 5 more time(s)"), 1);
    EXPECT_TRUE(engine::logContains("1 change(s) made meanwhile are kept, 1 gave way"));
    EXPECT_EQ(s.getIntegerForKey("HGameCoin"), 500);
    EXPECT_EQ(s.getIntegerForKey("TruckReachLevel_1"), 7);
    EXPECT_FALSE(movedAside());
    EXPECT_EQ(querySql(path(), "SELECT key, value FROM settings ORDER BY key"),
              (std::vector<std::string>{"HGameCoin|500", "TruckReachLevel_1|7", "isFirstStart|1"}));
}

// The commit made by the writer while the caller waits answers as a flush
// does: false with the change kept while another process holds the file,
// then durable, the other process's newer value kept.
TEST_F(SettingsStoreFaultTest, FlushOnWriterFailsAndRecoversAsFlushDoes) {
    savePlayer(path());
    SettingsStore s(path());
    s.setIntegerForKey("HGameCoin", 600);
    ASSERT_TRUE(s.flushOnWriter());
    EXPECT_EQ(s.pendingChanges(), 0u);
    auto other = std::make_unique<OtherWriter>(path());
    ASSERT_EQ(
        other->exec("BEGIN IMMEDIATE; UPDATE settings SET value = 700 WHERE key = 'HGameCoin'"),
        "");
    s.setIntegerForKey("TruckReachLevel_1", 9);
    EXPECT_FALSE(s.flushOnWriter());
    EXPECT_EQ(s.pendingChanges(), 1u);

    ASSERT_EQ(other->exec("COMMIT"), "");
    other.reset();
    EXPECT_TRUE(s.flushOnWriter());
    EXPECT_EQ(s.pendingChanges(), 0u);
    EXPECT_EQ(querySql(path(), "SELECT key, value FROM settings ORDER BY key"),
              (std::vector<std::string>{"HGameCoin|700", "TruckReachLevel_1|9"}));
}

// Another process writes: the progress reads, a commit waits only a short
// while, and a key the other process changed meanwhile keeps its newer value.
TEST_F(SettingsStoreFaultTest, WriteLockDelaysTheCommitOnly) {
    savePlayer(path());
    SettingsStore s(path());
    EXPECT_EQ(s.getIntegerForKey("HGameCoin"), 500);
    OtherWriter other(path());
    ASSERT_EQ(
        other.exec("BEGIN IMMEDIATE; UPDATE settings SET value = 900 WHERE key = 'HGameCoin'"), "");
    s.setIntegerForKey("HGameCoin", 550);
    s.setIntegerForKey("TruckReachLevel_1", 8);
    const auto t = std::chrono::steady_clock::now();
    EXPECT_FALSE(s.commitFrame());
    EXPECT_LT(secondsSince(t), 1.0);
    EXPECT_EQ(s.getIntegerForKey("HGameCoin"), 550);
    ASSERT_EQ(other.exec("COMMIT"), "");

    EXPECT_LE(framesUntilWritable(s, 1000), 100);
    EXPECT_EQ(s.getIntegerForKey("HGameCoin"), 900);
    EXPECT_EQ(s.getIntegerForKey("TruckReachLevel_1"), 8);
    EXPECT_EQ(querySql(path(), "SELECT key, value FROM settings ORDER BY key"),
              (std::vector<std::string>{"HGameCoin|900", "TruckReachLevel_1|8"}));
}

namespace {

// What SQLite still reads of a damaged file, key by key, on a copy.
std::map<std::string, std::string> pointReads(const std::string& damaged,
                                              const std::vector<std::string>& keys) {
    TempDir probe;
    const std::string copy = probe.file("probe.db");
    writeFile(copy, readFile(damaged));
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT value FROM settings WHERE key = ?1 AND type = 'int' "
                               "AND typeof(value) = 'integer'",
                               -1, &st, nullptr) == SQLITE_OK) {
            for (const std::string& key : keys) {
                sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_STATIC);
                if (sqlite3_step(st) == SQLITE_ROW)
                    out[key] = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                sqlite3_reset(st);
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

struct Damage {
    const char* what;
    std::function<void(std::string& bytes, std::mt19937& rng)> apply;
};

const Damage kDamages[] = {
    {"ten random bytes",
     [](std::string& b, std::mt19937& rng) {
         for (int i = 0; i < 10; ++i) b[rng() % b.size()] = static_cast<char>(rng() % 256);
     }},
    {"a zeroed page",
     [](std::string& b, std::mt19937& rng) {
         const std::size_t page = 4096, at = (1 + rng() % (b.size() / page - 1)) * page;
         std::fill(b.begin() + long(at), b.begin() + long(at + page), '\0');
     }},
    {"cut in half", [](std::string& b, std::mt19937&) { b.resize(b.size() / 2); }},
};

}  // namespace

// A damaged store keeps every key SQLite still reads; the damaged file is
// kept beside it as it was.
TEST_F(SettingsStoreFaultTest, CorruptStoreKeepsEveryRowSQLiteStillReads) {
    constexpr int kKeys = 3002;
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("ItemLevel_" + std::to_string(i % 35) + "_" + std::to_string(i));
    int salvaged = 0;
    for (const Damage& damage : kDamages) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(std::string(damage.what) + ", seed " + std::to_string(seed));
            TempDir d;
            const std::string file = d.file("settings.db");
            {
                SettingsStore s(file);
                for (int i = 0; i < kKeys; ++i) s.setIntegerForKey(keys[i], i);
                ASSERT_TRUE(s.flush());
            }
            std::string bytes = readFile(file);
            std::mt19937 rng(seed);
            damage.apply(bytes, rng);
            writeFile(file, bytes);
            const std::map<std::string, std::string> readable = pointReads(file, keys);

            engine::clearLogRing();
            SettingsStore s(file);
            EXPECT_TRUE(s.isWritable());
            if (engine::logContains("is corrupt")) {
                ++salvaged;
                EXPECT_EQ(readFile(file + ".corrupt-1"), bytes);
            }
            std::size_t lost = 0;
            for (const auto& row : readable) lost += s.hasKey(row.first) ? 0 : 1;
            EXPECT_EQ(lost, 0u) << "of " << readable.size() << " readable keys";
            // No key of the save is gone without the store saying so.
            std::size_t gone = 0;
            for (const std::string& key : keys) gone += s.hasKey(key) ? 0 : 1;
            if (gone > 0) {
                EXPECT_TRUE(s.salvageMayHaveLostRows()) << gone << " keys gone";
            }
            if (std::string(damage.what) == "cut in half") {
                EXPECT_TRUE(s.salvageMayHaveLostRows());
            }
        }
    }
    EXPECT_GE(salvaged, 12);
    // A sound file is no salvage.
    TempDir d;
    savePlayer(d.file("settings.db"));
    EXPECT_FALSE(SettingsStore(d.file("settings.db")).salvageMayHaveLostRows());
}

// A save cut to nothing is no new database: kept aside as it was found (its
// empty log removed), the store starts empty on a whole file, and the player is
// to be told that progress was lost.
TEST_F(SettingsStoreFaultTest, AnEmptyFileIsADamagedSave) {
    savePlayer(path());
    std::filesystem::resize_file(path(), 0);
    writeFile(path() + "-wal", "");
    {
        SettingsStore s(path());
        EXPECT_TRUE(s.isWritable());
        EXPECT_TRUE(s.salvageMayHaveLostRows());
        EXPECT_TRUE(s.salvageKeptNoRows());
        EXPECT_EQ(s.size(), 0u);
        EXPECT_TRUE(engine::logContains("is corrupt (the file is empty)"));
        s.setIntegerForKey("HGameCoin", 200);
        ASSERT_TRUE(s.flush());
    }
    ASSERT_TRUE(movedAside());
    EXPECT_EQ(std::filesystem::file_size(path() + ".corrupt-1"), 0u);
    EXPECT_FALSE(std::filesystem::exists(path() + ".corrupt-1-wal"))
        << "an empty log holds nothing";
    SettingsStore again(path());
    EXPECT_EQ(again.getIntegerForKey("HGameCoin"), 200);
    EXPECT_FALSE(again.salvageMayHaveLostRows()) << "the new file is whole";
    EXPECT_FALSE(std::filesystem::exists(path() + ".corrupt-2"));
}

// A new store's file is put in place whole: no start leaves an empty file
// that the next would take for a damaged save, nor the copy it was made in.
TEST_F(SettingsStoreFaultTest, ANewStoreIsMadeWhole) {
    {
        SettingsStore s(path());
        EXPECT_TRUE(s.isWritable());
        EXPECT_FALSE(s.salvageMayHaveLostRows());
        EXPECT_GT(std::filesystem::file_size(path()), 0u);
        EXPECT_EQ(querySql(path(), "SELECT count(*) FROM settings"), std::vector<std::string>{"0"});
    }
    EXPECT_FALSE(std::filesystem::exists(path() + ".salvage"));
    EXPECT_FALSE(movedAside());
}

// A salvage cut short after the damaged file was moved aside leaves its
// finished copy: the next start takes it.
TEST_F(SettingsStoreFaultTest, InterruptedSalvageIsFinished) {
    savePlayer(dir.file("copy.db"));
    std::filesystem::rename(dir.file("copy.db"), path() + ".salvage");
    SettingsStore s(path());
    EXPECT_EQ(s.getIntegerForKey("HGameCoin"), 500);
    EXPECT_FALSE(std::filesystem::exists(path() + ".salvage"));
}

// A read-only folder holding a file with a write-ahead log but no
// shared-memory index cannot be read (the log may hold the newest progress):
// the store says so, and reads it once the folder can be written again,
// writing then what the game kept in memory meanwhile.
TEST_F(SettingsStoreFaultTest, ReadOnlyFolderWithAPendingLogIsUnreadUntilItOpens) {
    TempDir d;
    const std::string file = d.file("settings.db");
    {
        SettingsStore live(path());
        live.setIntegerForKey("HGameCoin", 500);
        ASSERT_TRUE(live.flush());
        ASSERT_GT(std::filesystem::file_size(path() + "-wal"), 0u);
        // A copy while the log is still pending, as a kill leaves it.
        std::filesystem::copy_file(path(), file);
        std::filesystem::copy_file(path() + "-wal", file + "-wal");
    }
    ASSERT_EQ(chmod(d.path().c_str(), 0555), 0);
    const std::string report = runUnprivileged([&]() -> std::string {
        SettingsStore s(file);
        std::string r;
        if (s.isReadable()) r += "readable; ";
        if (s.getIntegerForKey("HGameCoin") != 0) r += "coins read; ";
        return r;
    });
    EXPECT_EQ(report, "");
    chmod(d.path().c_str(), 0700);
    SettingsStore s(file);
    EXPECT_TRUE(s.isReadable());
    EXPECT_EQ(s.getIntegerForKey("HGameCoin"), 500);
}

// A read-only file or folder: the progress reads, the game's changes wait in
// memory (and a purchase report is refused, for the host to deliver again);
// once it can be written the retried open writes them.
TEST_F(SettingsStoreFaultTest, ReadOnlySpellWritesWhatWasKeptOnceItEnds) {
    struct Case {
        const char* what;
        bool folder;  // else the file is read-only
    };
    for (const Case& c : {Case{"read-only file", false}, Case{"read-only folder", true}}) {
        SCOPED_TRACE(c.what);
        TempDir d;
        savePlayer(d.file("player.db"));
        ASSERT_EQ(chmod(d.path().c_str(), 0777), 0);
        const std::string report = runUnprivileged([&]() -> std::string {
            // The child owns its folder and copy, so it can take away its
            // own write permission and give it back.
            std::string r;
            const std::string folder = d.file("own");
            const std::string copy = folder + "/settings.db";
            std::filesystem::create_directory(folder);
            std::filesystem::copy_file(d.file("player.db"), copy);
            const std::string locked = c.folder ? folder : copy;
            if (chmod(locked.c_str(), c.folder ? 0555 : 0444) != 0) return "no chmod";
            {
                SettingsStore s(copy);
                if (s.isWritable() || !s.isReadable()) r += "open state is wrong; ";
                s.setIntegerForKey("HGameCoin", 650);
                if (s.addIntegerDurably("YESreport", 1)) r += "a report claimed durable; ";
                if (s.commitFrame()) r += "a frame claimed durable; ";
                chmod(locked.c_str(), c.folder ? 0755 : 0644);
                if (!s.flush()) {
                    r += "the retried open did not write; ";
                    for (const std::string& line : engine::recentLogLines()) r += line + "\n";
                }
            }
            SettingsStore reopened(copy);
            if (reopened.getIntegerForKey("HGameCoin") != 650) r += "the kept change is lost; ";
            if (reopened.getIntegerForKey("TruckReachLevel_1") != 7) r += "the progress is lost; ";
            if (reopened.hasKey("YESreport")) r += "a refused report was stored; ";
            return r;
        });
        EXPECT_EQ(report, "");
    }
}

// A damaged save is moved aside with its journal files: nothing stays under
// its name for SQLite to pair with the new file (a stale log would be
// replayed into it), and no empty log or shared-memory index is left beside
// the moved file (the pages a log held are folded into it or dropped by
// SQLite when the store finds it damaged).
TEST_F(SettingsStoreFaultTest, ADamagedSaveTakesItsJournalFilesAside) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> damage;  // the save and its files as left
    };
    const auto headerGone = [](const std::string& file) {
        std::string bytes = readFile(file);
        for (int k = 0; k < 100; ++k) bytes[std::size_t(k)] = char(0x5a);
        writeFile(file, bytes);
    };
    const Case kCases[] = {
        {"cut to nothing, an empty log and its index",
         [](const std::string& file) {
             std::filesystem::resize_file(file, 0);
             writeFile(file + "-wal", "");
         }},
        {"its header gone, its log's pages folded in", headerGone},
        {"its header gone, a log the next number's folder entry blocks",
         [&](const std::string& file) {
             headerGone(file);
             std::filesystem::create_directory(file + ".corrupt-1-wal");
         }},
        {"not a database beside its log",
         [](const std::string& file) { writeFile(file, "not a database"); }},
        {"not a database beside a rollback journal",
         [](const std::string& file) {
             writeFile(file, "not a database");
             writeFile(file + "-journal", std::string(600, 'j'));
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        const std::string file = d.file("settings.db");
        {
            SettingsStore live(path());
            live.setIntegerForKey("HGameCoin", 500);
            ASSERT_TRUE(live.flush());
            // The files as a kill now leaves them: the log and its index.
            for (const char* suffix : {"", "-wal", "-shm"})
                std::filesystem::copy_file(path() + suffix, file + suffix);
        }
        c.damage(file);
        engine::clearLogRing();
        {
            SettingsStore s(file);
            ASSERT_TRUE(engine::logContains("moved the old file to " + file + ".corrupt-"));
            s.setIntegerForKey("TruckReachLevel_1", 3);
            ASSERT_TRUE(s.flush());
        }
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(d.path()))
            names.insert(e.path().filename().string());
        // A number whose log name is taken is passed over.
        const bool blocked = std::filesystem::is_directory(file + ".corrupt-1-wal");
        const std::string aside = blocked ? "settings.db.corrupt-2" : "settings.db.corrupt-1";
        std::set<std::string> expected = {"settings.db", aside};
        if (blocked) expected.insert("settings.db.corrupt-1-wal");
        EXPECT_EQ(names, expected);
        SettingsStore again(file);
        EXPECT_EQ(again.getIntegerForKey("TruckReachLevel_1"), 3);
        EXPECT_FALSE(again.salvageMayHaveLostRows()) << "the new file reads whole";
    }
}
