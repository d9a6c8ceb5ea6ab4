// One engine frame (Director::tick: queue, input, updates, timers, actions,
// release pool) of a scene the size of a busy level: 2,000 nodes, 500 running
// actions (RepeatForever of a MoveBy / RotateBy sequence), 200 timers and 100
// per-frame updates. The frame should not allocate in steady state: every
// operator new of the process is counted and the benchmark reports
// "allocs_per_frame" (expected 0) next to the time.
//
// Note: this file replaces the global operator new / delete for the whole
// game_bench binary (a counter plus malloc / free); no other bench file may.
#include <benchmark/benchmark.h>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render.h"
#include "engine/scene.h"

namespace {
std::atomic<uint64_t> g_allocations{0};

void* countedAlloc(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    return nullptr;
}
}  // namespace

void* operator new(std::size_t n) {
    if (void* p = countedAlloc(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = countedAlloc(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return countedAlloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return countedAlloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kNodes = 2000;
constexpr int kActions = 500;
constexpr int kTimers = 200;
constexpr int kUpdates = 100;

class Ticker : public Node {
public:
    ENGINE_CREATE_FUNC(Ticker)
    void update(float dt) override { acc += dt; }
    float acc = 0;
};

// Builds the scene and runs it for two seconds so every pool, vector and cache
// has reached its steady size.
void buildScene(int* timerFires) {
    setLogToStderr(false);
    Director* d = Director::getInstance();
    d->reset();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 1136, 640));
    view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_HEIGHT);
    d->setOpenGLView(view);
    Scene* scene = Scene::create();
    // One layer, 40 groups and 1,959 leaves: 2,000 nodes below the scene.
    // Leaves 0-499 run actions, 500-699 have timers, 700-799 per-frame updates.
    Node* layer = Node::create();
    scene->addChild(layer);
    int leaf = 0;
    const int leaves = kNodes - 1 - 40;
    for (int g = 0; g < 40; ++g) {
        Node* group = Node::create();
        group->setPosition(static_cast<float>(g * 28), 0);
        layer->addChild(group, g % 3);
        for (int i = 0; i < 49 && leaf < leaves; ++i, ++leaf) {
            Ticker* n = Ticker::create();
            n->setContentSize(Size(20, 20));
            n->setPosition(static_cast<float>(i % 7) * 30, static_cast<float>(i / 7) * 30);
            group->addChild(n, i % 5 - 2);
            // Spread the roles over the groups: leaf index modulo the group size.
            const int k = (leaf % 40) * 49 + leaf / 40;
            if (k < kActions) {
                n->runAction(RepeatForever::create(Sequence::create(
                    MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(0.5f, 90.0f),
                    MoveBy::create(0.5f, Vec2(-10, 0)), RotateBy::create(0.5f, -90.0f))));
            } else if (k < kActions + kTimers) {
                const float interval = (k % 2) ? 0.0f : 0.1f * static_cast<float>(1 + k % 5);
                n->schedule([timerFires](float) { ++*timerFires; }, interval, "bench");
            } else if (k < kActions + kTimers + kUpdates) {
                n->scheduleUpdate();
            }
        }
    }
    d->runWithScene(scene);
    for (int i = 0; i < 120; ++i) d->tick(kFrame);
}

void BM_EngineFrame(benchmark::State& state) {
    int fires = 0;
    buildScene(&fires);
    Director* d = Director::getInstance();
    // Allocation count over a separate steady-state run.
    const uint64_t before = g_allocations.load();
    for (int i = 0; i < 600; ++i) d->tick(kFrame);
    const uint64_t allocs = g_allocations.load() - before;
    for (auto _ : state) {
        d->tick(kFrame);
        benchmark::DoNotOptimize(fires);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / 600.0;
    state.counters["actions"] =
        static_cast<double>(d->getActionManager()->getNumberOfRunningActions());
    state.counters["timers"] = static_cast<double>(d->getScheduler()->timerCount());
    d->reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same frame plus the visit into a renderer (sorting, transforms).
void BM_EngineFrameAndVisit(benchmark::State& state) {
    int fires = 0;
    buildScene(&fires);
    Director* d = Director::getInstance();
    Renderer renderer;
    d->render(renderer);
    const uint64_t before = g_allocations.load();
    for (int i = 0; i < 600; ++i) {
        d->tick(kFrame);
        d->render(renderer);
    }
    const uint64_t allocs = g_allocations.load() - before;
    for (auto _ : state) {
        d->tick(kFrame);
        d->render(renderer);
        benchmark::DoNotOptimize(renderer.size());
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / 600.0;
    d->reset();
}
BENCHMARK(BM_EngineFrameAndVisit)->Unit(benchmark::kMicrosecond);

}  // namespace
