// The settings store is written during frames and committed once at each
// frame's end, flushed at once where the host must see the saved state, and
// read every frame: all must stay cheap as the save grows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/settings_store.h"

namespace {

// A store of `keys` flushed keys in a fresh temporary directory.
class StoreOnDisk {
public:
    explicit StoreOnDisk(int keys) {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "settingsbench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir_ = tmpl;
        store_ = std::make_unique<engine::SettingsStore>(dir_ + "/settings.db");
        for (int i = 0; i < keys; ++i) store_->setIntegerForKey("Key_" + std::to_string(i), i);
        store_->flush();
    }
    ~StoreOnDisk() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    engine::SettingsStore& store() { return *store_; }

private:
    std::string dir_;
    std::unique_ptr<engine::SettingsStore> store_;
};

void BM_SetAndFlushOneKey(benchmark::State& state) {
    StoreOnDisk disk(static_cast<int>(state.range(0)));
    engine::SettingsStore& s = disk.store();
    int32_t v = 0;
    for (auto _ : state) {
        s.setIntegerForKey("Key_7", ++v);
        if (!s.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_SetAndFlushOneKey)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same write handed to the writer thread and waited for, as a flush did
// before it committed on its caller's thread: the hand-over's cost.
void BM_SetAndWaitForWriterOneKey(benchmark::State& state) {
    StoreOnDisk disk(static_cast<int>(state.range(0)));
    engine::SettingsStore& s = disk.store();
    int32_t v = 0;
    for (auto _ : state) {
        s.setIntegerForKey("Key_7", ++v);
        s.queueFrame();
        if (!s.waitUntilWritten()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_SetAndWaitForWriterOneKey)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// What the store's set + flush is held against: SQLite alone, the same table,
// WAL with synchronous=FULL, one prepared upsert of one key in its own
// transaction on the calling thread.
class SqliteOnDisk {
public:
    explicit SqliteOnDisk(int keys) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "sqlitebench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir_ = tmpl;
        ok_ = sqlite3_open((dir_ + "/settings.db").c_str(), &db_) == SQLITE_OK &&
              exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;") &&
              exec(
                  "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) "
                  "WITHOUT ROWID") &&
              prepare("BEGIN IMMEDIATE", &begin_) && prepare("COMMIT", &commit_) &&
              prepare(
                  "INSERT INTO settings(key, type, value) VALUES(?1, 'int', ?2) ON "
                  "CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                  &upsert_) &&
              exec("BEGIN");
        for (int i = 0; ok_ && i < keys; ++i) ok_ = upsert("Key_" + std::to_string(i), i);
        ok_ = ok_ && exec("COMMIT");
    }
    ~SqliteOnDisk() {
        for (sqlite3_stmt* st : {begin_, commit_, upsert_}) sqlite3_finalize(st);
        sqlite3_close_v2(db_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    bool ok() const { return ok_; }
    bool commitOne(const std::string& key, int32_t value) {
        return step(begin_) && upsert(key, value) && step(commit_);
    }

private:
    bool exec(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    bool prepare(const char* sql, sqlite3_stmt** st) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr) ==
               SQLITE_OK;
    }
    bool step(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    }
    bool upsert(const std::string& key, int32_t value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upsert_, 2, value);
        return step(upsert_);
    }

    std::string dir_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool ok_ = false;
};

void BM_SqliteWalFullOneKey(benchmark::State& state) {
    SqliteOnDisk disk(static_cast<int>(state.range(0)));
    if (!disk.ok()) state.SkipWithError("SQLite set-up failed");
    int32_t v = 0;
    for (auto _ : state) {
        if (!disk.commitOne("Key_7", ++v)) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_SqliteWalFullOneKey)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The two side by side, one after the other in each iteration, so a busy
// disk weighs on both alike: the medians of each one's wall time, and the
// store's against SQLite's ("ratio"). The second argument 1 waits for the
// writer thread in place of the flush (the hand-over's share).
void BM_FlushAgainstSqlite(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const bool throughWriter = state.range(1) == 1;
    StoreOnDisk disk(keys);
    SqliteOnDisk raw(keys);
    if (!raw.ok()) state.SkipWithError("SQLite set-up failed");
    engine::SettingsStore& s = disk.store();
    std::vector<double> storeUs, sqliteUs;
    int32_t v = 0;
    using Clock = std::chrono::steady_clock;
    auto us = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    for (auto _ : state) {
        ++v;
        const bool storeFirst = v % 2 == 0;  // neither always follows the other
        for (int turn = 0; turn < 2; ++turn) {
            const auto start = Clock::now();
            if ((turn == 0) == storeFirst) {
                s.setIntegerForKey("Key_7", v);
                if (throughWriter) s.queueFrame();
                if (!(throughWriter ? s.waitUntilWritten() : s.flush()))
                    state.SkipWithError("flush failed");
                storeUs.push_back(us(Clock::now() - start));
            } else {
                if (!raw.commitOne("Key_7", v)) state.SkipWithError("commit failed");
                sqliteUs.push_back(us(Clock::now() - start));
            }
        }
    }
    auto median = [](std::vector<double>& x) {
        if (x.empty()) return 0.0;
        std::nth_element(x.begin(), x.begin() + x.size() / 2, x.end());
        return x[x.size() / 2];
    };
    const double st = median(storeUs), sq = median(sqliteUs);
    state.counters["store_us"] = st;
    state.counters["sqlite_us"] = sq;
    state.counters["ratio"] = sq > 0 ? st / sq : 0;
}
BENCHMARK(BM_FlushAgainstSqlite)
    ->ArgsProduct({{10, 1000, 100000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// One frame that writes keys, committed at the frame's end: one key, twenty
// keys spread over the table ("Key_0" to "Key_19" sort across ten pages of
// the 1,000-key store), and twenty neighbours ("Key_100" to "Key_119").
void frameWrites(benchmark::State& state, int first, int count) {
    StoreOnDisk disk(1000);
    engine::SettingsStore& s = disk.store();
    std::vector<std::string> keys;
    for (int k = first; k < first + count; ++k) keys.push_back("Key_" + std::to_string(k));
    int32_t v = 0;
    for (auto _ : state) {
        ++v;
        for (const std::string& key : keys) s.setIntegerForKey(key, v);
        if (!s.commitFrame()) state.SkipWithError("commit failed");
    }
}
void BM_FrameOneWrite(benchmark::State& state) { frameWrites(state, 7, 1); }
void BM_FrameTwentyWritesSpread(benchmark::State& state) { frameWrites(state, 0, 20); }
void BM_FrameTwentyWritesNeighbours(benchmark::State& state) { frameWrites(state, 100, 20); }
BENCHMARK(BM_FrameOneWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTwentyWritesSpread)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTwentyWritesNeighbours)->Unit(benchmark::kMicrosecond);

// The game thread's part of a frame end: twenty writes handed to the writer
// (the commit itself runs on the writer's thread, overlapping later frames).
void BM_FrameHandOverTwentyWrites(benchmark::State& state) {
    StoreOnDisk disk(1000);
    engine::SettingsStore& s = disk.store();
    std::vector<std::string> keys;
    for (int k = 0; k < 20; ++k) keys.push_back("Key_" + std::to_string(k));
    int32_t v = 0;
    for (auto _ : state) {
        ++v;
        for (const std::string& key : keys) s.setIntegerForKey(key, v);
        s.queueFrame();
    }
    s.waitUntilWritten();
}
BENCHMARK(BM_FrameHandOverTwentyWrites)->Unit(benchmark::kMicrosecond);

// The same burst as each write flushed on its own, as the game wrote before
// the frame commit.
void BM_TwentyWritesFlushedEach(benchmark::State& state) {
    StoreOnDisk disk(1000);
    engine::SettingsStore& s = disk.store();
    int32_t v = 0;
    for (auto _ : state) {
        ++v;
        for (int k = 0; k < 20; ++k) {
            s.setIntegerForKey("Key_" + std::to_string(k), v);
            if (!s.flush()) state.SkipWithError("flush failed");
        }
    }
}
BENCHMARK(BM_TwentyWritesFlushedEach)->Unit(benchmark::kMicrosecond);

void BM_ReadKey(benchmark::State& state) {
    StoreOnDisk disk(static_cast<int>(state.range(0)));
    const engine::SettingsStore& s = disk.store();
    const std::string key = "Key_7";
    for (auto _ : state) benchmark::DoNotOptimize(s.getIntegerForKey(key));
}
BENCHMARK(BM_ReadKey)->Arg(10)->Arg(10000);

void BM_ReadFormattedKey(benchmark::State& state) {
    // As the game reads most keys: formatted from numbers each time.
    StoreOnDisk disk(static_cast<int>(state.range(0)));
    const engine::SettingsStore& s = disk.store();
    int i = 0;
    for (auto _ : state) {
        char key[32];
        std::snprintf(key, sizeof key, "Key_%d", i++ % 10);
        benchmark::DoNotOptimize(s.getIntegerForKey(key));
    }
}
BENCHMARK(BM_ReadFormattedKey)->Arg(10000);

}  // namespace
