/*
 * Times harness frames and appends a summary line to a file named by the environment; a non-empty
 * file name marks timing as on.
 */
#include "bot/frame_report.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/scene.h"
#include "trucks/framework/truck_layer.h"

namespace bot {

FrameReport::FrameReport(engine::testing::Harness& harness) : h(harness) {
    const char* env = std::getenv("BOT_FRAME_TIMES");
    if (!env || !*env) return;
    file = env;
    times.counts = [this] {
        engine::Scene* scene = h.scene();
        return scene && !scene->getChildren().empty() &&
               dynamic_cast<TruckLayer*>(scene->getChildren().at(0)) != nullptr;
    };
    h.timeFrames(&times);
}

FrameReport::~FrameReport() {
    // The harness was given the address of times, so it lets go before that member is destroyed.
    if (!file.empty()) h.timeFrames(nullptr);
}

void FrameReport::finish(const std::string& what) {
    if (file.empty()) return;
    h.timeFrames(nullptr);
    const std::string line = "[bot frames] " + what + ": " + times.summaryLine();
    std::printf("%s\n", line.c_str());
    // One write per line, so entries run side by side append whole lines.
    std::ofstream out(file, std::ios::app);
    out << line + "\n";
    out.flush();
    if (!out) std::printf("[bot frames] cannot append to %s\n", file.c_str());
    // With the name empty, a second finish and the destructor do nothing.
    file.clear();
}

}  // namespace bot
