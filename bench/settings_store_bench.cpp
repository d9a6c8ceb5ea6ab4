// The settings store is written during frames and committed once at each
// frame's end, flushed at once where the host must see the saved state, and
// read every frame: all must stay cheap as the save grows.
#include <benchmark/benchmark.h>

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
BENCHMARK(BM_SetAndFlushOneKey)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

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
