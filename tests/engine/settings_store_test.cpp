#include "engine/settings_store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "settings_files.h"
#include "support/temp_dir.h"

using engine::SettingsStore;
using test_support::TempDir;

namespace {

using settings_test::execSql;
using settings_test::querySql;
using settings_test::readFile;
using settings_test::writeFile;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { engine::clearLogRing(); }
    std::string dbPath() const { return dir.file("settings.db"); }
    TempDir dir;
};

// What each getter answers for one stored value. Reads pass non-zero defaults
// so that "fell back to the default" is visible.
struct CrossRead {
    const char* what;
    std::function<void(SettingsStore&)> store;
    int32_t asInt;
    bool asBool;
    float asFloat;
    double asDouble;
    std::string asString;
};

const CrossRead kCrossReads[] = {
    {"int 42", [](SettingsStore& s) { s.setIntegerForKey("k", 42); }, 42, true, 42, 42, "42"},
    {"int 0", [](SettingsStore& s) { s.setIntegerForKey("k", 0); }, 0, false, 0, 0, "0"},
    {"int min", [](SettingsStore& s) { s.setIntegerForKey("k", INT32_MIN); }, INT32_MIN, true,
     static_cast<float>(INT32_MIN), INT32_MIN, "-2147483648"},
    {"bool true", [](SettingsStore& s) { s.setBoolForKey("k", true); }, 1, true, 1, 1, "true"},
    {"bool false", [](SettingsStore& s) { s.setBoolForKey("k", false); }, 0, false, 0, 0, "false"},
    {"float 2.5", [](SettingsStore& s) { s.setFloatForKey("k", 2.5f); }, 2, true, 2.5f, 2.5, "2.5"},
    {"float 0.1", [](SettingsStore& s) { s.setFloatForKey("k", 0.1f); }, 0, true, 0.1f,
     static_cast<double>(0.1f), "0.1"},
    {"double -3.75", [](SettingsStore& s) { s.setDoubleForKey("k", -3.75); }, -3, true, -3.75f,
     -3.75, "-3.75"},
    {"double too big for int", [](SettingsStore& s) { s.setDoubleForKey("k", 1e12); }, INT32_MAX,
     true, 1e12f, 1e12, "1000000000000"},
    {"string number", [](SettingsStore& s) { s.setStringForKey("k", "12"); }, 12, true, 12, 12,
     "12"},
    {"string real", [](SettingsStore& s) { s.setStringForKey("k", " 2.5 "); }, 2, true, 2.5f, 2.5,
     " 2.5 "},
    {"string word", [](SettingsStore& s) { s.setStringForKey("k", "abc"); }, -1, true, -1, -1,
     "abc"},
    {"string true", [](SettingsStore& s) { s.setStringForKey("k", "true"); }, -1, true, -1, -1,
     "true"},
    {"string false", [](SettingsStore& s) { s.setStringForKey("k", "false"); }, -1, false, -1, -1,
     "false"},
    {"string zero", [](SettingsStore& s) { s.setStringForKey("k", "0"); }, 0, false, 0, 0, "0"},
    {"empty string", [](SettingsStore& s) { s.setStringForKey("k", ""); }, -1, true, -1, -1, ""},
};

void expectReads(const SettingsStore& s, const CrossRead& row) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(s.getIntegerForKey("k", -1), row.asInt);
    EXPECT_EQ(s.getBoolForKey("k", true), row.asBool);
    EXPECT_EQ(s.getFloatForKey("k", -1), row.asFloat);
    EXPECT_EQ(s.getDoubleForKey("k", -1), row.asDouble);
    EXPECT_EQ(s.getStringForKey("k", "def"), row.asString);
}

}  // namespace

TEST_F(SettingsStoreTest, MissingKeyAnswersTypedDefaults) {
    SettingsStore s(dbPath());
    EXPECT_FALSE(s.hasKey("nothing"));
    EXPECT_EQ(s.getIntegerForKey("nothing"), 0);
    EXPECT_FALSE(s.getBoolForKey("nothing"));
    EXPECT_EQ(s.getFloatForKey("nothing"), 0.0f);
    EXPECT_EQ(s.getDoubleForKey("nothing"), 0.0);
    EXPECT_EQ(s.getStringForKey("nothing"), "");
    EXPECT_EQ(s.getIntegerForKey("nothing", 5), 5);
    EXPECT_EQ(s.getStringForKey("nothing", "x"), "x");
}

TEST_F(SettingsStoreTest, CrossTypeReadsBeforeAndAfterReopen) {
    for (const CrossRead& row : kCrossReads) {
        {
            SettingsStore s(dbPath());
            row.store(s);
            expectReads(s, row);
            ASSERT_TRUE(s.flush());
        }
        SettingsStore reopened(dbPath());
        expectReads(reopened, row);
    }
}

TEST_F(SettingsStoreTest, AnyStringIsAKey) {
    const std::string keys[] = {"",
                                " ",
                                "YES",
                                "ItemLevel_3_7",
                                "it's \"quoted\"",
                                "'; DROP TABLE settings; --",
                                "Grüße ✓",
                                std::string("nul\0inside", 10)};
    {
        SettingsStore s(dbPath());
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            s.setIntegerForKey(keys[i], static_cast<int>(i) + 100);
        }
        ASSERT_TRUE(s.flush());
    }
    SettingsStore s(dbPath());
    EXPECT_EQ(s.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(s.getIntegerForKey(keys[i]), static_cast<int>(i) + 100) << keys[i];
    }
    EXPECT_FALSE(s.hasKey("nul"));
}

TEST_F(SettingsStoreTest, OverwriteChangesTypeAndDeleteRemovesKey) {
    {
        SettingsStore s(dbPath());
        s.setIntegerForKey("a", 3);
        s.setStringForKey("a", "three");
        s.setBoolForKey("gone", true);
        ASSERT_TRUE(s.flush());
        s.deleteValueForKey("gone");
        EXPECT_FALSE(s.hasKey("gone"));
        ASSERT_TRUE(s.flush());
    }
    SettingsStore s(dbPath());
    EXPECT_EQ(s.getStringForKey("a"), "three");
    EXPECT_EQ(s.getIntegerForKey("a", -1), -1);
    EXPECT_FALSE(s.hasKey("gone"));
    EXPECT_EQ(s.size(), 1u);
}

TEST_F(SettingsStoreTest, FileIsOneReadableTable) {
    {
        SettingsStore s(dbPath());
        s.setIntegerForKey("i", 7);
        s.setBoolForKey("b", true);
        s.setFloatForKey("f", 0.5f);
        s.setDoubleForKey("d", 0.25);
        s.setStringForKey("s", "hi");
        ASSERT_TRUE(s.flush());
    }
    EXPECT_EQ(
        querySql(dbPath(), "SELECT key, type, typeof(value), value FROM settings ORDER BY key"),
        (std::vector<std::string>{"b|bool|integer|1", "d|double|real|0.25", "f|float|real|0.5",
                                  "i|int|integer|7", "s|string|text|hi"}));
    EXPECT_EQ(querySql(dbPath(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(SettingsStoreTest, FlushWritesOnlyChangedKeys) {
    SettingsStore s(dbPath());
    s.setIntegerForKey("untouched", 1);
    s.setIntegerForKey("changed", 1);
    ASSERT_TRUE(s.flush());
    // Someone else edits a row behind the store's back; a flush of another
    // key must not write the store's stale copy over it.
    ASSERT_EQ(execSql(dbPath(), "UPDATE settings SET value = 99 WHERE key = 'untouched'"), "");
    s.setIntegerForKey("changed", 2);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(querySql(dbPath(), "SELECT key, value FROM settings ORDER BY key"),
              (std::vector<std::string>{"changed|2", "untouched|99"}));
}

// A row whose value cannot be read as its type is a damaged save: the file
// is kept aside as it was found before anything is written, every row that
// reads is kept, and the log names the key.
TEST_F(SettingsStoreTest, RowThatCannotBeReadAsItsTypeIsADamagedSave) {
    const struct {
        const char* what;
        const char* row;
        const char* logged;
    } kCases[] = {
        {"an int row holding text", "('coins', 'int', 'seven hundred')",
         "key \"coins\" of type \"int\" holds text"},
        {"a type the store does not know", "('coins', 'blob', x'00ff')",
         "key \"coins\" of type \"blob\" holds bytes"},
    };
    for (const auto& bad : kCases) {
        SCOPED_TRACE(bad.what);
        TempDir d;
        const std::string path = d.file("settings.db");
        {
            SettingsStore s(path);
            s.setIntegerForKey("coins", 777);
            s.setIntegerForKey("level", 5);
            s.setStringForKey("name", "Ann");
            ASSERT_TRUE(s.flush());
        }
        ASSERT_EQ(execSql(path, std::string("INSERT OR REPLACE INTO settings VALUES") + bad.row),
                  "");
        ASSERT_EQ(execSql(path, "PRAGMA wal_checkpoint(TRUNCATE)"), "");
        const std::string before = readFile(path);
        engine::clearLogRing();
        {
            SettingsStore s(path);
            EXPECT_TRUE(engine::logContains(bad.logged));
            EXPECT_TRUE(engine::logContains("moved the old file to " + path + ".corrupt-1"));
            EXPECT_TRUE(s.salvageMayHaveLostRows());
            EXPECT_FALSE(s.salvageKeptNoRows());
            EXPECT_FALSE(s.hasKey("coins"));
            EXPECT_EQ(s.getIntegerForKey("level"), 5);
            EXPECT_EQ(s.getStringForKey("name"), "Ann");
            s.setIntegerForKey("coins", 1);
            ASSERT_TRUE(s.flush());
        }
        EXPECT_EQ(readFile(path + ".corrupt-1"), before) << "kept as it was found";
        engine::clearLogRing();
        SettingsStore again(path);
        EXPECT_FALSE(again.salvageMayHaveLostRows()) << "the mended file reads whole";
        EXPECT_EQ(again.getIntegerForKey("coins"), 1);
        EXPECT_EQ(again.getIntegerForKey("level"), 5);
        EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-2"));
    }
}

// A number the type it is read as cannot hold (a coin row past the int
// range) is read clamped to that type's range and told once in the log with
// its key and value; the row reads, so the save is not damaged: the file
// keeps it as stored until the game writes the key itself.
TEST_F(SettingsStoreTest, NumberPastTheTypeReadIsToldAndReadClamped) {
    const struct {
        const char* what;
        const char* row;
        const char* stored;  // the value column as the file keeps it
        bool asFloat;        // read as a float, else as an int
        double expected;
        const char* logged;
    } kCases[] = {
        {"an int row past the int range", "('coins', 'int', 99999999999)", "99999999999", false,
         INT32_MAX,
         "key \"coins\" holds 99999999999, which an int cannot hold; read as 2147483647"},
        {"an int row below it", "('coins', 'int', -99999999999)", "-99999999999", false, INT32_MIN,
         "key \"coins\" holds -99999999999, which an int cannot hold; read as -2147483648"},
        {"a real row read as an int", "('coins', 'double', 1e12)", "1000000000000.0", false,
         INT32_MAX,
         "key \"coins\" holds 1000000000000, which an int cannot hold; read as 2147483647"},
        {"a text row read as an int", "('coins', 'string', '99999999999')", "99999999999", false,
         INT32_MAX,
         "key \"coins\" holds 99999999999, which an int cannot hold; read as 2147483647"},
        {"a real row read as a float", "('coins', 'double', 1e39)", "1.0e+39", true, FLT_MAX,
         "key \"coins\" holds 1e+39, which a float cannot hold; read as 3.4028235e+38"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        auto read = [&](const SettingsStore& s) -> double {
            if (c.asFloat) return s.getFloatForKey("coins");
            return s.getIntegerForKey("coins");
        };
        TempDir d;
        const std::string path = d.file("settings.db");
        {
            SettingsStore s(path);
            s.setIntegerForKey("level", 5);
            ASSERT_TRUE(s.flush());
        }
        ASSERT_EQ(execSql(path, std::string("INSERT INTO settings VALUES") + c.row), "");
        engine::clearLogRing();
        {
            SettingsStore s(path);
            EXPECT_EQ(read(s), c.expected);
            EXPECT_EQ(read(s), c.expected);
            EXPECT_TRUE(engine::logContains(c.logged));
            std::size_t told = 0;
            for (const std::string& line : engine::recentLogLines())
                told += line.find("key \"coins\"") != std::string::npos;
            EXPECT_EQ(told, 1u) << "told once";
            EXPECT_TRUE(s.isWritable());
            EXPECT_FALSE(s.salvageMayHaveLostRows()) << "the row reads: not a damaged save";
            s.setIntegerForKey("level", 6);
            ASSERT_TRUE(s.flush());
        }
        EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
        EXPECT_EQ(querySql(path, "SELECT value FROM settings WHERE key = 'coins'"),
                  std::vector<std::string>{c.stored})
            << "the row kept as stored";
        EXPECT_EQ(read(SettingsStore(path)), c.expected);
    }
}

namespace {

struct BadFile {
    const char* what;
    std::function<void(const std::string& path)> make;
};

const BadFile kBadFiles[] = {
    {"garbage bytes", [](const std::string& p) { writeFile(p, std::string(5000, '\x5a')); }},
    {"garbage with journal files",
     [](const std::string& p) {
         writeFile(p, "this is not a database at all, just some text");
         writeFile(p + "-wal", "junk wal");
         writeFile(p + "-shm", "junk shm");
     }},
    {"database with another table",
     [](const std::string& p) { execSql(p, "CREATE TABLE scores(name TEXT, points INT)"); }},
    {"settings table with wrong columns",
     [](const std::string& p) { execSql(p, "CREATE TABLE settings(name TEXT, data BLOB)"); }},
    {"a store whose table was dropped",
     [](const std::string& p) {
         {
             SettingsStore s(p);
             s.setIntegerForKey("coins", 777);
             s.flush();
         }
         execSql(p, "DROP TABLE settings");
     }},
};

}  // namespace

// Files with nothing of ours to read: moved aside whole, a fresh store starts.
TEST_F(SettingsStoreTest, FileThatIsNoStoreIsMovedAsideAndStoreStartsEmpty) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        TempDir d;
        const std::string path = d.file("settings.db");
        bad.make(path);
        const std::string before = std::filesystem::is_regular_file(path) ? readFile(path) : "";
        engine::clearLogRing();
        {
            SettingsStore s(path);
            EXPECT_TRUE(engine::logContains("moved the old file to " + path + ".corrupt-1"));
            EXPECT_EQ(s.size(), 0u);
            EXPECT_TRUE(s.salvageKeptNoRows()) << "the player is told the progress is gone";
            s.setIntegerForKey("fresh", 1);
            EXPECT_TRUE(s.flush());
        }
        EXPECT_TRUE(std::filesystem::exists(path + ".corrupt-1"));
        if (!before.empty()) {
            EXPECT_EQ(readFile(path + ".corrupt-1"), before);
        }
        SettingsStore s(path);
        EXPECT_EQ(s.getIntegerForKey("fresh"), 1);
    }
}

// A database that never held a table (one SQLite made, its header written)
// held no progress: the store makes its table in it and nothing is kept aside.
TEST_F(SettingsStoreTest, DatabaseThatNeverHeldATableIsANewStore) {
    ASSERT_EQ(execSql(dbPath(), "PRAGMA user_version = 7"), "");
    ASSERT_GT(std::filesystem::file_size(dbPath()), 0u);
    {
        SettingsStore s(dbPath());
        EXPECT_TRUE(s.isWritable());
        EXPECT_FALSE(s.salvageMayHaveLostRows());
        s.setIntegerForKey("fresh", 1);
        ASSERT_TRUE(s.flush());
    }
    EXPECT_FALSE(std::filesystem::exists(dbPath() + ".corrupt-1"));
    EXPECT_EQ(SettingsStore(dbPath()).getIntegerForKey("fresh"), 1);
}

TEST_F(SettingsStoreTest, EarlierCasualtyIsKeptAndNextNumberUsed) {
    writeFile(dbPath(), "not a database");
    writeFile(dir.file("settings.db.corrupt-1"), "an earlier casualty");
    SettingsStore s(dbPath());
    EXPECT_TRUE(engine::logContains("settings.db.corrupt-2"));
    EXPECT_EQ(readFile(dbPath() + ".corrupt-2"), "not a database");
    EXPECT_EQ(readFile(dir.file("settings.db.corrupt-1")), "an earlier casualty");
}

TEST_F(SettingsStoreTest, MissingDirectoryKeepsChangesInMemory) {
    SettingsStore s(dir.file("no/such/dir/settings.db"));
    EXPECT_TRUE(engine::logContains("cannot be opened"));
    s.setIntegerForKey("coins", 10);
    EXPECT_EQ(s.getIntegerForKey("coins"), 10);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
}

namespace {

// Runs `commit` with files limited to 256 KB, which makes a write fail even
// for root (a read-only directory would not: the files are already open).
bool underFileSizeLimit(const std::function<bool()>& commit) {
    rlimit old{};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0) return true;
    rlimit tight = old;
    tight.rlim_cur = 256 * 1024;
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &tight) != 0) return true;
    const bool ok = commit();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    return ok;
}

}  // namespace

// A flush that cannot write keeps every change pending; the next flush that
// can write stores them.
TEST_F(SettingsStoreTest, FailedFlushKeepsChangesPending) {
    SettingsStore s(dbPath());
    s.setIntegerForKey("before", 1);
    ASSERT_TRUE(s.flush());

    const std::string big(4 << 20, 'x');
    s.setStringForKey("big", big);
    s.setIntegerForKey("coins", 250);
    s.deleteValueForKey("before");

    EXPECT_FALSE(underFileSizeLimit([&] { return s.flush(); }));
    EXPECT_TRUE(engine::logContains("flush failed"));
    EXPECT_EQ(s.getIntegerForKey("coins"), 250);
    EXPECT_EQ(querySql(dbPath(), "SELECT key FROM settings"), std::vector<std::string>{"before"});

    ASSERT_TRUE(s.flush());
    SettingsStore reopened(dbPath());
    EXPECT_EQ(reopened.getStringForKey("big"), big);
    EXPECT_EQ(reopened.getIntegerForKey("coins"), 250);
    EXPECT_FALSE(reopened.hasKey("before"));
}

// A frame end hands over only the keys its frame changed; after a frame whose
// commit failed, the next commit must still carry that frame's changes, or
// the file would hold a later frame without an earlier one.
TEST_F(SettingsStoreTest, FrameAfterAFailedCommitWritesBothFrames) {
    const std::string big(4 << 20, 'x');
    SettingsStore s(dbPath());
    s.setStringForKey("big", big);
    s.setIntegerForKey("coins", 250);
    EXPECT_FALSE(underFileSizeLimit([&] { return s.commitFrame(); }));

    // Later frames end as the director ends them, handed over in passing.
    s.setIntegerForKey("level", 3);
    int frames = 0;
    for (; s.pendingChanges() > 0 && frames < 200; ++frames) {
        s.queueFrame();
        s.waitUntilWritten();
    }
    EXPECT_LT(frames, 200);
    SettingsStore reopened(dbPath());
    EXPECT_EQ(reopened.getStringForKey("big"), big);
    EXPECT_EQ(reopened.getIntegerForKey("coins"), 250);
    EXPECT_EQ(reopened.getIntegerForKey("level"), 3);
}

// Frames handed over faster than the disk answers are written together: each
// key with its newest value, none of them left pending.
TEST_F(SettingsStoreTest, FramesQueuedTogetherKeepTheNewestValues) {
    constexpr int kFrames = 40;
    {
        SettingsStore s(dbPath());
        for (int frame = 1; frame <= kFrames; ++frame) {
            s.setIntegerForKey("coins", frame);
            s.setIntegerForKey("frame" + std::to_string(frame), frame);
            if (frame % 2 == 0) s.deleteValueForKey("frame" + std::to_string(frame - 1));
            s.queueFrame();
        }
        EXPECT_TRUE(s.waitUntilWritten());
        EXPECT_EQ(s.pendingChanges(), 0u);
    }
    SettingsStore reopened(dbPath());
    EXPECT_EQ(reopened.getIntegerForKey("coins"), kFrames);
    for (int frame = 1; frame <= kFrames; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(reopened.hasKey("frame" + std::to_string(frame)), frame % 2 == 0);
    }
}

// Work that tells a host of goods runs on the game thread once the changes
// made before it are in the file, in the order given; the caller never waits,
// and the call hands nothing over: the frame's changes made after it (a
// claim's clearing after its goods) reach the file in the same commit.
TEST_F(SettingsStoreTest, WhenWrittenRunsOnTheGameThreadOnceTheFrameIsOnDisk) {
    auto& queue = engine::GameThreadQueue::get();
    queue.drain();
    std::vector<std::string> told;
    auto inFile = [&](const char* key) {
        return querySql(dbPath(),
                        std::string("SELECT value FROM settings WHERE key = '") + key + "'");
    };
    {
        SettingsStore s(dbPath());
        s.setIntegerForKey("coins", 500);
        s.whenWritten([&] { told.push_back("coins " + inFile("coins").at(0)); });
        s.setIntegerForKey("claim", 0);
        s.whenWritten([&] { told.push_back("claim " + inFile("claim").at(0)); });
        s.waitUntilWritten();
        EXPECT_TRUE(inFile("coins").empty()) << "handed over in the middle of the frame";
        queue.drain();
        EXPECT_TRUE(told.empty()) << "ran before the frame's commit";
        s.queueFrame();
        s.waitUntilWritten();
        EXPECT_TRUE(told.empty()) << "ran on the writer";
        queue.drain();
        EXPECT_EQ(told, (std::vector<std::string>{"coins 500", "claim 0"}));
        // A frame that changed nothing still hands over what work waits on.
        told.clear();
        s.whenWritten([&] { told.push_back("again"); });
        s.queueFrame();
        s.waitUntilWritten();
        queue.drain();
        EXPECT_EQ(told, std::vector<std::string>{"again"});
    }
    SettingsStore reopened(dbPath());
    EXPECT_EQ(reopened.getIntegerForKey("coins"), 500);
}

// Between frames (a test's or a script's step) the work given outside a
// frame is handed over and written before the next frame, which runs it.
TEST_F(SettingsStoreTest, WorkWrittenHandsOverWorkGivenBetweenFrames) {
    auto& queue = engine::GameThreadQueue::get();
    queue.drain();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string oldWritable = files->getWritablePath();
    SettingsStore::destroyInstance();
    files->setWritablePath(dir.path());
    bool told = false;
    SettingsStore* s = SettingsStore::getInstance();
    s->setIntegerForKey("hearts", 4);
    s->whenWritten([&] { told = true; });
    SettingsStore::workWritten();
    EXPECT_EQ(querySql(s->path(), "SELECT value FROM settings WHERE key = 'hearts'"),
              std::vector<std::string>{"4"});
    queue.drain();
    EXPECT_TRUE(told);
    SettingsStore::destroyInstance();
    files->setWritablePath(oldWritable);
}

TEST_F(SettingsStoreTest, InstanceLivesInWritablePath) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string oldWritable = files->getWritablePath();
    SettingsStore::destroyInstance();
    files->setWritablePath(dir.path());
    SettingsStore::getInstance()->setIntegerForKey("HGameCoin", 120);
    SettingsStore::destroyInstance();  // flushes
    EXPECT_EQ(querySql(dbPath(), "SELECT value FROM settings WHERE key = 'HGameCoin'"),
              std::vector<std::string>{"120"});
    EXPECT_EQ(SettingsStore::getInstance()->path(), dbPath());
    EXPECT_EQ(SettingsStore::getInstance()->getIntegerForKey("HGameCoin"), 120);
    SettingsStore::destroyInstance();
    files->setWritablePath(oldWritable);
}

namespace {

constexpr int kKeysPerFrame = 20;

// Plays frames forever: each frame changes the counter and twenty more keys
// from work run during the frame (a host told of the first half midway), and
// the director commits them at its end;
// after each frame it reports the counter of the frame it finished.
[[noreturn]] void playUntilKilled(const std::string& dir, int reportFd) {
    engine::FileUtils::getInstance()->setWritablePath(dir);
    SettingsStore::destroyInstance();
    SettingsStore* s = SettingsStore::getInstance();
    if (!s->isWritable()) _exit(3);
    int32_t n = s->getIntegerForKey("counter");
    engine::Director* director = engine::Director::getInstance();
    for (;;) {
        ++n;
        engine::GameThreadQueue::get().post([s, n] {
            s->setIntegerForKey("counter", n);
            for (int k = 0; k < kKeysPerFrame / 2; ++k)
                s->setIntegerForKey("slot_" + std::to_string(k), n);
            // A host told of the first half once it is on disk: the frame
            // stays one commit.
            s->whenWritten([] {});
        });
        engine::GameThreadQueue::get().post([s, n] {
            for (int k = kKeysPerFrame / 2; k < kKeysPerFrame; ++k)
                s->setIntegerForKey("slot_" + std::to_string(k), n);
            s->setStringForKey("text", "value " + std::to_string(n));
        });
        director->tick(1.0f / 60);
        // Reported once the writer has made the frame durable.
        if (!s->waitUntilWritten() || s->pendingChanges() != 0) _exit(4);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(5);
    }
}

}  // namespace

// Crash test: a game is killed at random moments; what it stored is the
// state at the end of the last frame it finished, or of the one in
// progress, never a mix of two frames.
TEST(SettingsStoreCrash, KilledGameKeepsWholeFrames) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    std::mt19937 delays(1234567);
    int32_t lastReported = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            playUntilKilled(dir.path(), fds[1]);
        }
        close(fds[1]);

        std::string pending;
        auto take = [&](bool block) {
            char buf[4096];
            for (;;) {
                pollfd p{fds[0], POLLIN, 0};
                if (poll(&p, 1, block ? -1 : 0) <= 0) return;
                const ssize_t got = read(fds[0], buf, sizeof buf);
                if (got <= 0) return;
                pending.append(buf, static_cast<std::size_t>(got));
                while (pending.size() >= sizeof(int32_t)) {
                    std::memcpy(&lastReported, pending.data(), sizeof(int32_t));
                    pending.erase(0, sizeof(int32_t));
                }
            }
        };
        const auto killAt =
            std::chrono::steady_clock::now() +
            std::chrono::milliseconds(std::uniform_int_distribution<>(0, 40)(delays));
        while (std::chrono::steady_clock::now() < killAt) {
            pollfd p{fds[0], POLLIN, 0};
            poll(&p, 1, 1);
            take(false);
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game exited with " << WEXITSTATUS(status);
        take(true);  // what it reported before dying
        close(fds[0]);

        SettingsStore s(path);
        const int32_t n = s.getIntegerForKey("counter");
        // At most the frame in progress is lost.
        EXPECT_TRUE(n == lastReported || n == lastReported + 1)
            << "stored " << n << " after frame " << lastReported;
        EXPECT_EQ(s.getStringForKey("text"), n ? "value " + std::to_string(n) : "");
        for (int k = 0; k < kKeysPerFrame; ++k) {
            EXPECT_EQ(s.getIntegerForKey("slot_" + std::to_string(k)), n) << "slot " << k;
        }
        lastReported = n;  // the next game continues from what is stored
    }
    EXPECT_GT(lastReported, 0);
}

// Reads see a change at once; the writer commits it once the frame has ended.
TEST_F(SettingsStoreTest, DirectorCommitsTheFramesChangesAtItsEnd) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string oldWritable = files->getWritablePath();
    SettingsStore::destroyInstance();
    files->setWritablePath(dir.path());
    SettingsStore* s = SettingsStore::getInstance();
    s->setIntegerForKey("HGameCoin", 120);
    s->setBoolForKey("isLevelFail", true);
    s->deleteValueForKey("never there");
    EXPECT_EQ(s->getIntegerForKey("HGameCoin"), 120);
    EXPECT_EQ(s->pendingChanges(), 2u);
    EXPECT_EQ(querySql(dbPath(), "SELECT key FROM settings"), std::vector<std::string>{});
    engine::Director::getInstance()->tick(1.0f / 60);
    EXPECT_TRUE(s->waitUntilWritten());
    EXPECT_EQ(s->pendingChanges(), 0u);
    EXPECT_EQ(querySql(dbPath(), "SELECT key, value FROM settings ORDER BY key"),
              (std::vector<std::string>{"HGameCoin|120", "isLevelFail|1"}));
    SettingsStore::destroyInstance();
    files->setWritablePath(oldWritable);
}

// A purchase report committed on the host's thread writes its key alone,
// over what the file holds: a frame in progress (the bag's diamonds credited
// in memory, the bag not yet emptied, one report already taken) stays out of
// the file until the frame's own commit.
TEST_F(SettingsStoreTest, DurableAddCommitsItsKeyAloneOverTheFilesValue) {
    const std::string report = "YESreport";
    {
        SettingsStore old(dbPath());
        old.setBoolForKey(report, true);  // an older build's flag: one report
        old.setIntegerForKey("HGameDiamond", 100);
        ASSERT_TRUE(old.flush());
    }
    SettingsStore s(dbPath());
    EXPECT_EQ(s.getIntegerForKey(report), 1);
    s.setIntegerForKey("HGameDiamond", 350);  // the frame credits...
    EXPECT_TRUE(s.takeOne(report));           // ...the report it takes
    EXPECT_FALSE(s.takeOne(report));
    ASSERT_TRUE(s.addIntegerDurably(report, 1));  // the host reports another
    ASSERT_TRUE(s.setBoolDurably("NOads", true));
    EXPECT_EQ(s.getIntegerForKey(report), 1);
    {
        SettingsStore onDisk(dbPath());  // a kill now
        EXPECT_EQ(onDisk.getIntegerForKey(report), 2);
        EXPECT_EQ(onDisk.getIntegerForKey("HGameDiamond"), 100);
        EXPECT_TRUE(onDisk.getBoolForKey("NOads"));
    }
    ASSERT_TRUE(s.commitFrame());
    SettingsStore onDisk(dbPath());
    EXPECT_EQ(onDisk.getIntegerForKey(report), 1);
    EXPECT_EQ(onDisk.getIntegerForKey("HGameDiamond"), 350);
    // Nothing to take, nothing taken.
    EXPECT_FALSE(onDisk.takeOne("missing"));
    onDisk.setIntegerForKey("negative", -3);
    EXPECT_FALSE(onDisk.takeOne("negative"));
    EXPECT_EQ(onDisk.getIntegerForKey("negative"), -3);
}

// A report the store cannot make durable changes nothing: the host keeps it
// and delivers it again.
TEST_F(SettingsStoreTest, DurableAddThatCannotBeWrittenChangesNothing) {
    SettingsStore s(dir.file("missing/settings.db"));
    ASSERT_FALSE(s.isWritable());
    EXPECT_TRUE(s.isReadable());  // nothing there to read: a new player
    EXPECT_FALSE(s.addIntegerDurably("YESreport", 1));
    EXPECT_FALSE(s.setBoolDurably("NOads", true));
    EXPECT_FALSE(s.hasKey("YESreport"));
    EXPECT_FALSE(s.hasKey("NOads"));
    EXPECT_EQ(s.pendingChanges(), 0u);
}
