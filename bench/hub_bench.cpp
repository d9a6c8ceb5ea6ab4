// Start-up to the title screen (the splash's 2 s of frames with the default
// configuration in them) and one run of the hub bar's periodic update, which
// reads some twenty to thirty settings-store keys and rewrites the countdown
// labels. Assets are found when GAME_ASSET_DIR is set in the environment;
// without them every picture is the empty placeholder, which changes the
// loading cost but not the hub bar's logic.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_registry.h"
#include "core/globals.h"
#include "core/hub_globals.h"
#include "core/progress.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "hub/main_screen.h"
#include "hub/splash_screen.h"
#include "hub/ui_top_panel.h"
#include "startup/default_configuration.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh engine: an empty writable folder, a 1136 x 640 view.
void bootEngine() {
    engine::setLogToStderr(false);
    static int run = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("hub-bench-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
    std::filesystem::create_directories(dir);
    engine::SettingsStore::destroyInstance();
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(dir.string() + "/");
    if (const char* assets = std::getenv("GAME_ASSET_DIR")) files->setSearchPaths({assets});
    engine::Director* d = engine::Director::getInstance();
    d->reset();
    engine::GLView* view = engine::GLView::createWithRect("bench", engine::Rect(0, 0, 1136, 640));
    view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
    d->setOpenGLView(view);
    d->runWithScene(engine::Scene::create());
    d->tick(kFrame);
}

bool titleShown() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    for (engine::Node* child : scene->getChildren())
        if (dynamic_cast<MainScreen*>(child)) return true;
    return false;
}

void BM_StartupToTitle(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bootEngine();
        LoadDefaultPlistOnce = false;
        state.ResumeTiming();
        // As the application does before its first scene.
        registerGameContent();
        engine::Director* d = engine::Director::getInstance();
        d->replaceScene(SplashScreen::createScene());
        int frames = 0;
        while (!titleShown() && frames < 600) {
            d->tick(kFrame);
            ++frames;
        }
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_StartupToTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HubBarUpdate(benchmark::State& state) {
    bootEngine();
    LoadDefaultPlistOnce = false;
    InitDefaultConfiguration();
    registerGameContent();
    UI_TopPanel* bar = UI_TopPanel::create();
    engine::Director* d = engine::Director::getInstance();
    d->getRunningScene()->addChild(bar);
    for (int i = 0; i < 120; ++i) d->tick(kFrame);
    for (auto _ : state) bar->update(0.1f);
}
BENCHMARK(BM_HubBarUpdate)->Unit(benchmark::kMicrosecond);

// One director frame of a world-1-sized scene with the hub bar on it.
void BM_FrameWithHubBar(benchmark::State& state) {
    bootEngine();
    LoadDefaultPlistOnce = false;
    InitDefaultConfiguration();
    registerGameContent();
    engine::Director* d = engine::Director::getInstance();
    d->getRunningScene()->addChild(UI_TopPanel::create());
    for (int i = 0; i < 120; ++i) d->tick(kFrame);
    for (auto _ : state) d->tick(kFrame);
}
BENCHMARK(BM_FrameWithHubBar)->Unit(benchmark::kMicrosecond);

}  // namespace
