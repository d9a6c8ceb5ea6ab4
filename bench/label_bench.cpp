// Labels relayout on every text change (scores, timers, counters change each
// frame), and shrink-to-fit labels try one font size after another: both must
// stay cheap once the font's advances are cached.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/label.h"
#include "engine/log.h"
#include "engine/ref.h"

namespace {

void BM_LabelSetString(benchmark::State& state) {
    engine::setLogToStderr(false);
    engine::RefPtr<engine::Label> label(
        engine::Label::createWithTTF("0", "Bernhardt CG Bold Regular.otf", 40));
    engine::ReleasePool::drain();
    int n = 0;
    for (auto _ : state) {
        label->setString("Coins: " + std::to_string(n++));
        benchmark::DoNotOptimize(label->getContentSize());
    }
}
BENCHMARK(BM_LabelSetString);

void BM_LabelShrinkIntoBox(benchmark::State& state) {
    engine::setLogToStderr(false);
    engine::RefPtr<engine::Label> label(engine::Label::createWithTTF(
        "", "Bernhardt CG Bold Regular.otf", 60, engine::Size(350, 170)));
    label->setOverflow(engine::LabelOverflow::SHRINK);
    engine::ReleasePool::drain();
    const std::string a =
        "Tap the grill to cook the patty, then drag the burger to the customer before the "
        "patience bar runs out. Burnt food goes to the dustbin.";
    const std::string b = a + " Serve quickly for tips!";
    bool flip = false;
    for (auto _ : state) {
        label->setString((flip = !flip) ? a : b);
        benchmark::DoNotOptimize(label->getRenderingFontSize());
    }
}
BENCHMARK(BM_LabelShrinkIntoBox);

}  // namespace
