// The frame that adds a popup over a world map: the hub bar's OpenPopup of
// every id of the popup table, and OpenTruck's level select, each made and
// added inside one director frame (as a button's delayed step does), timed
// as the measuring host times a frame: the frame's update on this thread's
// CPU clock plus the CPU time of its draw list. The goal is 8.3 ms for that
// frame (a 120 Hz frame).
//
// The game starts as the application does (the splash's configuration, the
// title) and shows world 1's map; its own level select is closed before the
// first measure. Each measured frame starts with no popup open; the popup is
// removed again, untimed, after its frame. The level select is measured
// with the truck's sheets loaded (a second opening) and without them (the
// sheets released and their parses forgotten, so the frame parses them: the
// worst a tap on a shop meets). Assets come from GAME_ASSET_DIR, else the
// build's generated assets beside the benchmark.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_registry.h"
#include "core/globals.h"
#include "core/hub_globals.h"
#include "core/popup_dispatcher.h"
#include "core/truck_resources.h"
#include "engine/actions_instant.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/frame_timing.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "hub/splash_screen.h"
#include "hub/ui_top_panel.h"
#include "levelselect/start_screen.h"
#include "worldmap/world_map.h"
#include "worldmap/world_redirect.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every id of the popup table (popup_ids.h), in id order.
constexpr PopupId kPopups[] = {
    PopupId::Lollipop,
    PopupId::HappinessGoal,
    PopupId::DailyChallenge,
    PopupId::SpinWheel,
    PopupId::Offer,
    PopupId::Shop,
    PopupId::LanguageSelection,
    PopupId::Settings,
    PopupId::HeartShop,
    PopupId::Alert,
    PopupId::DiamondReward,
    PopupId::RateUs,
    PopupId::NotEnoughKeys,
    PopupId::WorldChooser,
    PopupId::MiniGameStart,
    PopupId::WelcomeReward,
    PopupId::MysteryBox,
    PopupId::DownloadAsk,
    PopupId::DownloadRunning,
    PopupId::UpdateApp,
    PopupId::Team,
    PopupId::Avatar,
    PopupId::MailBox,
    PopupId::InternetError,
    PopupId::TournamentStart,
    PopupId::TournamentLeaderboard,
    PopupId::TournamentChampion,
    PopupId::SignatureDish,
    PopupId::DeliveryBox,
    PopupId::BirthdayEventStart,
    PopupId::BirthdayEventPlay,
    PopupId::RollDiceStart,
    PopupId::RollDicePlay,
    PopupId::PickPlateStart,
    PopupId::PickPlatePlay,
    PopupId::CandyEventStart,
    PopupId::CandyEventPlay,
    PopupId::DeleteConfirm,
};

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

WorldMap* shownMap() {
    engine::Scene* scene = running();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* map = dynamic_cast<WorldMap*>(child)) return map;
    return nullptr;
}

void tickFor(float seconds) {
    engine::Director* d = engine::Director::getInstance();
    for (float t = 0; t < seconds; t += kFrame) d->tick(kFrame);
}

// The game as a fresh player sees it on world 1's map, with nothing open
// over the map; its hub bar. Built once for the whole binary.
UI_TopPanel* hubBar() {
    static UI_TopPanel* bar = [] {
        engine::setLogToStderr(false);
        const auto dir = std::filesystem::temp_directory_path() /
                         ("popup-frame-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::SettingsStore::destroyInstance();
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath(dir.string() + "/");
        std::error_code ec;
        const auto built =
            std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() /
            "assets";
        if (const char* assets = std::getenv("GAME_ASSET_DIR"))
            files->setSearchPaths({assets});
        else if (!ec)
            files->addSearchPath(built.string());
        engine::Director* d = engine::Director::getInstance();
        d->reset();
        engine::GLView* view =
            engine::GLView::createWithRect("bench", engine::Rect(0, 0, 1136, 640));
        view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
        d->setOpenGLView(view);
        d->runWithScene(engine::Scene::create());
        d->tick(kFrame);
        LoadDefaultPlistOnce = false;
        registerGameContent();
        d->replaceScene(SplashScreen::createScene());
        tickFor(4.0f);
        RedirectToWorld(1);
        tickFor(4.0f);
        WorldMap* map = shownMap();
        auto* hub = map ? dynamic_cast<UI_TopPanel*>(map->getHubBar()) : nullptr;
        if (!hub) return hub;
        hub->retain();
        return hub;
    }();
    return bar;
}

// Takes off the bar what the measured frames added (untimed) and lets the
// release pool free it.
void closeAll(UI_TopPanel* bar) {
    bar->removeOpenPopups();
    std::vector<engine::Node*> screens;
    for (engine::Node* child : bar->getChildren())
        if (dynamic_cast<StartScreen*>(child)) screens.push_back(child);
    for (engine::Node* screen : screens) bar->removeChild(screen, true);
    engine::Director::getInstance()->tick(kFrame);
}

// One frame in which `call` runs (as an action of the bar, as a button's
// step does), and its draw list: CPU ns.
int64_t frameWith(UI_TopPanel* bar, std::function<void()> call) {
    static engine::Renderer list;
    bar->runAction(engine::CallFunc::create(std::move(call)));
    const int64_t start = engine::threadCpuNs();
    engine::Director::getInstance()->tick(kFrame);
    const int64_t update = engine::threadCpuNs() - start;
    return update + engine::timedDrawList(list);
}

// The first frame (the first opening in the run: what it loads the first
// time), the median and the largest, ms.
void report(benchmark::State& state, std::vector<int64_t> frames) {
    if (!frames.empty()) state.counters["first_ms"] = double(frames.front()) / 1e6;
    const engine::TimeSpread spread = engine::spreadOf(std::move(frames));
    state.counters["median_ms"] = spread.medianMs;
    state.counters["max_ms"] = spread.maxMs;
}

void BM_PopupFrame(benchmark::State& state) {
    const auto id = static_cast<PopupId>(state.range(0));
    const PopupRow* row = findPopupRow(id);
    UI_TopPanel* bar = hubBar();
    if (!row || !bar) {
        state.SkipWithError(row ? "no world map" : "no row for this id");
        return;
    }
    state.SetLabel(row->className);
    closeAll(bar);
    std::vector<int64_t> frames;
    bool opened = true;
    for (auto _ : state) {
        const int64_t ns = frameWith(bar, [bar, id] { bar->OpenPopup(id, 0, "", false); });
        opened = opened && bar->getChildByTag(popupTag(id)) != nullptr;
        frames.push_back(ns);
        state.SetIterationTime(double(ns) / 1e9);
        closeAll(bar);
    }
    state.counters["opened"] = opened;
    report(state, std::move(frames));
}
BENCHMARK(BM_PopupFrame)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (PopupId id : kPopups) b->Arg(popupTag(id));
    })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// OpenTruck(truck) over the map: range(0) the truck, range(1) 1 when its
// sheets are to be loaded in the frame.
void BM_LevelSelectFrame(benchmark::State& state) {
    const int truck = int(state.range(0));
    const bool cold = state.range(1) != 0;
    UI_TopPanel* bar = hubBar();
    if (!bar) {
        state.SkipWithError("no world map");
        return;
    }
    state.SetLabel(cold ? "sheets loaded in the frame" : "sheets loaded before");
    closeAll(bar);
    loadTruckResource(truck);
    std::vector<int64_t> frames;
    for (auto _ : state) {
        if (cold) {
            releaseTruckResource(truck);
            engine::FileUtils::getInstance()->purgeCachedEntries();
        }
        const int64_t ns = frameWith(bar, [bar, truck] { bar->OpenTruck(truck); });
        frames.push_back(ns);
        state.SetIterationTime(double(ns) / 1e9);
        closeAll(bar);
    }
    report(state, std::move(frames));
}
BENCHMARK(BM_LevelSelectFrame)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
