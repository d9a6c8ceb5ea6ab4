// One frame of a busy level: the level controller with four seated customers
// (three-dish orders, patience bars running), their figures' animation
// keepers, the arrival step every 0.1 s and the clock of a time level. Also
// counts the malloc calls of a steady-state stretch of frames; operator new
// goes through malloc, so this counts every allocation. Only glibc offers
// __libc_malloc; the benchmarks are built for it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/skeleton.h"
#include "engine/sprite_frame.h"
#include "level/customer_layer.h"
#include "level/pa_top_panel.h"

extern "C" void* __libc_malloc(std::size_t n);

namespace {
std::atomic<uint64_t> g_mallocs{0};
std::atomic<bool> g_steady{false};
}  // namespace

// A place for a debugger's breakpoint: every malloc of the measured frames.
extern "C" __attribute__((noinline)) void levelBenchSteadyMalloc() { asm volatile(""); }

// Counts and forwards to the C library (glibc).
extern "C" void* malloc(std::size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    if (g_steady.load(std::memory_order_relaxed)) levelBenchSteadyMalloc();
    return __libc_malloc(n);
}

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSteadyFrames = 600;

PATopPanel* buildLevel() {
    setLogToStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / "level_frame_bench";
    std::filesystem::create_directories(dir);
    FileUtils::getInstance()->setWritablePath(dir.string() + "/");
    // The placeholder assets the build generates beside the benchmarks, so the
    // figures' animations and the pictures exist as in the game.
    std::error_code ec;
    const auto assets =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "assets";
    if (!ec) FileUtils::getInstance()->addSearchPath(assets.string());
    for (const char* sheet :
         {"QorCommon_UI_1.plist", "QorCommon_UI_2.plist", "QorCommon_UI_3.plist"})
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    Director* d = Director::getInstance();
    d->reset();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 1136, 640));
    view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_HEIGHT);
    d->setOpenGLView(view);

    RunningTruck = 5;
    WhichLevel = 97;
    WhichSubLevel = 1;
    LevelGoalType = {1, 7};
    LevelGoalValue = {500, 100000};
    CustWaitTime = 100000;  // nobody leaves while measuring
    FCustSpawn = 1;
    NextCustTime = 1;
    for (int i = 0; i < 50; ++i) CustOrder[i] = {501, 502, 503};

    Scene* scene = Scene::create();
    Layer* truck = Layer::create();
    scene->addChild(truck);
    PATopPanel* panel = PATopPanel::create();
    truck->addChild(panel, 9, kTagLevelController);
    d->runWithScene(scene);
    for (int slot = 0; slot < 4; ++slot) panel->callGenerateCustDirect(slot);
    panel->StartCustEntry();
    for (int i = 0; i < 120; ++i) d->tick(kFrame);
    return panel;
}

void BM_LevelFrame(benchmark::State& state) {
    buildLevel();
    Director* d = Director::getInstance();
    const uint64_t before = g_mallocs.load();
    g_steady = true;
    int framesWithMallocs = 0;
    for (int i = 0; i < kSteadyFrames; ++i) {
        const uint64_t start = g_mallocs.load();
        d->tick(kFrame);
        if (g_mallocs.load() != start) ++framesWithMallocs;
    }
    g_steady = false;
    const uint64_t mallocs = g_mallocs.load() - before;
    for (auto _ : state) d->tick(kFrame);
    state.counters["mallocs_per_frame"] = double(mallocs) / kSteadyFrames;
    // The clock's label is rewritten once a second; every other frame should
    // allocate nothing.
    state.counters["frames_with_mallocs"] = framesWithMallocs;
    state.counters["actions"] = double(d->getActionManager()->getNumberOfRunningActions());
    d->reset();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// The cotton candy kitchen's skeletons: its scenery, its animals and the
// eyes of its machines, each looping its animation.
constexpr const char* kKitchenSkeletons[] = {
    "T4_SPMainBgSkeleton",       "T4_SPBGKhopdi",
    "T4_SPSideSpider",           "T4_SPSideCat",
    "T4_SPMilkShake_StoreEye",   "T4_SPMilkshakeStick_StoreEye",
    "T4_SPMilkShake_MixerEye",   "T4_SPCottonCandyMachineEye",
    "T4_SPCandyMachine_TailLeg", "T4_SPCottonCandyPlateEye"};

// The level above with all six customers playing (four seated, two walking
// in) and a kitchen's skeletons, each frame updated and drawn into the draw
// list, as a frame of play is: what the figures' posing and parts cost.
void BM_LevelFrameWithSkeletons(benchmark::State& state) {
    PATopPanel* panel = buildLevel();
    Director* d = Director::getInstance();
    CustomerLayer* customers = panel->getCustomerLayer();
    for (int c = 0; c < CustomerLayer::kCharacters; ++c) {
        Character* ch = customers->getCharacter(c);
        if (ch && !ch->isActive) customers->createCustomer(c, c % 4, 100000);
    }
    int skeletons = 0;
    for (const char* name : kKitchenSkeletons) {
        auto* s = SkeletonAnimation::createWithFile(std::string(name) + ".skel",
                                                    std::string(name) + ".atlas", 1);
        s->setPosition({100.0f + 90 * skeletons++, 300});
        s->setAnimation(0, "animation", true);
        panel->getParent()->addChild(s, 1);
    }
    Renderer renderer;
    auto frame = [&] {
        d->tick(kFrame);
        d->render(renderer);
    };
    for (int i = 0; i < 120; ++i) frame();
    const uint64_t before = g_mallocs.load();
    int framesWithMallocs = 0;
    for (int i = 0; i < kSteadyFrames; ++i) {
        const uint64_t start = g_mallocs.load();
        frame();
        if (g_mallocs.load() != start) ++framesWithMallocs;
    }
    const uint64_t mallocs = g_mallocs.load() - before;
    for (auto _ : state) frame();
    state.counters["mallocs_per_frame"] = double(mallocs) / kSteadyFrames;
    state.counters["frames_with_mallocs"] = framesWithMallocs;
    state.counters["draw_commands"] = double(renderer.size());
    d->reset();
}
BENCHMARK(BM_LevelFrameWithSkeletons)->Unit(benchmark::kMicrosecond);

}  // namespace
