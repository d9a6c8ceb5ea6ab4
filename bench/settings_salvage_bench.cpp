// Salvage of a damaged settings file: how long the store's open takes when it
// salvages, and how many rows it keeps against the rows that lie on intact
// pages (counters "kept" and "intact" of 3000 saved rows).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/engine/settings_damage.h"
#include "../tests/engine/settings_files.h"
#include "../tests/support/temp_dir.h"

namespace {

using namespace settings_damage;

void BM_OpenIntactStore(benchmark::State& state) {
    test_support::TempDir dir;
    const std::string file = dir.file("settings.db");
    saveRows(file, savedRows(3000));
    for (auto _ : state) {
        engine::SettingsStore s(file);
        benchmark::DoNotOptimize(s.size());
    }
}
BENCHMARK(BM_OpenIntactStore)->Unit(benchmark::kMillisecond);

void BM_SalvageDamagedStore(benchmark::State& state) {
    const Damage& damage = damages()[std::size_t(state.range(0))];
    state.SetLabel(damage.what);
    const std::vector<SavedRow> rows = savedRows(3000);
    test_support::TempDir dir;
    const std::string intact = dir.file("intact.db");
    saveRows(intact, rows);
    const std::string bytes = settings_test::readFile(intact);
    std::string damaged = bytes;
    std::mt19937 rng(1);
    const auto touched = damage.apply(damaged, pageSizeOf(bytes), rootPageOf(intact), rng);
    const auto expected = rowsOnIntactPages(rows, pagesOfRows(bytes, rows), touched);
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test_support::TempDir run;
        const std::string file = run.file("settings.db");
        settings_test::writeFile(file, damaged);
        state.ResumeTiming();
        engine::SettingsStore s(file);
        kept = 0;
        for (const SavedRow& r : rows) kept += holds(s, r) ? 1 : 0;
    }
    state.counters["kept"] = double(kept);
    state.counters["intact"] = double(expected.size());
}
BENCHMARK(BM_SalvageDamagedStore)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
