// The settings store is written and flushed after every change the player
// makes, and read every frame: both must stay cheap as the save grows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
