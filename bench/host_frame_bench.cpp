// What one frame of the desktop host costs on a busy screen: the engine's
// update alone, and update plus drawing the command list into the headless
// software surface (what CI and screenshots pay; a window's GPU renderer is cheaper).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "command_drawer.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"

namespace {

// Simulated time step, independent of how long a frame takes to compute, so every run replays the
// same motion; a one-second slide lasts about 60 ticks.
constexpr float kFrame = 1.0f / 60.0f;
const char* const kSheets[] = {"QorCommon_UI_1.plist", "QorCommon_UI_2.plist",
                               "QorCommon_UI_3.plist"};

// Reads one picture name per line and skips blank lines. If the file can't be opened, the first
// getline fails and the list is empty; buildBusyScene then adds no pictures.
std::vector<std::string> placeholderNames() {
    std::vector<std::string> names;
    std::ifstream in(std::string(GAME_ASSET_DIR) + "/placeholders.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

// `sprites` placeholder pictures sliding (one in ten spinning), a full-screen
// background and a column of counters whose text changes every frame.
void buildBusyScene(int sprites) {
    engine::setLogToStderr(false);
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_ASSET_DIR) + "/"});
    // The sheets go into the cache before any sprite is made, because the sprites below are looked
    // up by frame name first.
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    engine::Director* d = engine::Director::getInstance();
    d->reset();
    auto* view = engine::GLView::createWithRect("bench", engine::Rect(0, 0, 1136, 640));
    view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
    d->setOpenGLView(view);
    // A fixed seed gives the same picture positions on every call, so timings of separate runs
    // compare like with like.
    engine::Random::get().seed(5);

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B{30, 40, 60, 255}));
    const std::vector<std::string> names = placeholderNames();
    // i walks the names and wraps around, while made counts only pictures really added. With 3
    // names, i = 3 takes names[0] again; a name that yields no sprite is skipped without using up
    // one of the requested sprites.
    for (int i = 0, made = 0; made < sprites && !names.empty(); ++i) {
        const std::string& name = names[std::size_t(i) % names.size()];
        engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(name);
        // A name that is not a frame of the loaded sheets is tried as a picture of its own.
        if (!s) s = engine::Sprite::create(name);
        if (!s) continue;
        s->setScale(0.5f);
        s->setPosition(float(engine::Random::get().uniformInt(0, 1136)),
                       float(engine::Random::get().uniformInt(0, 640)));
        // Like a real screen: most pictures slide or sit upright, a few spin.
        if (made % 10 == 0)
            s->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
        else
            s->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::MoveBy::create(1, engine::Vec2(40, 0)),
                                         engine::MoveBy::create(1, engine::Vec2(-40, 0)))));
        scene->addChild(s);
        ++made;
    }
    // Twenty labels, 30 units apart, from y = 20 to y = 590, so the column fits the 640-high view.
    for (int i = 0; i < 20; ++i) {
        engine::Label* counter = engine::Label::createWithSystemFont("0", "Arial", 24);
        counter->setPosition(60, 20 + 30.0f * float(i));
        // The count lives on the heap and is owned by the callback, since it must outlive this
        // loop pass. Label 3 starts at 300 and its first firing writes "301".
        auto value = std::make_shared<int>(i * 100);
        counter->schedule([counter, value](float) { counter->setString(std::to_string(++*value)); },
                          "count");
        scene->addChild(counter);
    }
    d->runWithScene(scene);
    // One frame runs here, ahead of the callers' timed loops.
    d->tick(kFrame);
}

// The argument is the number of sprites. The library may call the function several times while it
// settles on an iteration count; each call builds its own scene, outside the timing.
void BM_EngineUpdateOnly(benchmark::State& state) {
    buildBusyScene(int(state.range(0)));
    engine::Director* d = engine::Director::getInstance();
    for (auto _ : state) d->tick(kFrame);
    d->reset();
}
BENCHMARK(BM_EngineUpdateOnly)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The update plus the visit that builds the command list, without drawing it.
void BM_EngineUpdateAndCommands(benchmark::State& state) {
    buildBusyScene(int(state.range(0)));
    engine::Director* d = engine::Director::getInstance();
    // Declared outside the loop, so one list object serves every frame.
    engine::Renderer commands;
    for (auto _ : state) {
        d->tick(kFrame);
        d->render(commands);
        benchmark::DoNotOptimize(commands.size());
    }
    state.counters["commands"] = double(commands.size());
    d->reset();
}
BENCHMARK(BM_EngineUpdateAndCommands)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_HostFrameSoftware(benchmark::State& state) {
    // With no flags SDL starts no subsystem: the software renderer draws into a memory surface and
    // needs no window or display.
    SDL_Init(0);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    {
        // Same size as the view set in buildBusyScene.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        host::CommandDrawer drawer(renderer);
        buildBusyScene(int(state.range(0)));
        engine::Director* d = engine::Director::getInstance();
        engine::Renderer commands;
        // Loading the pictures is a first-frame cost, not a per-frame one.
        d->render(commands);
        drawer.draw(commands.commands(), *d->getOpenGLView());
        for (auto _ : state) {
            d->tick(kFrame);
            d->render(commands);
            drawer.draw(commands.commands(), *d->getOpenGLView());
        }
        state.counters["commands"] = double(commands.size());
        d->reset();
        // The renderer draws into the surface's pixels, so it goes first and the surface after it.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The libraries close only after the block has ended and the drawer's destructor has run.
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}
// With 0 sprites the frame holds just the background and the twenty counters, a baseline to
// subtract from the 200 and 1000 cases.
BENCHMARK(BM_HostFrameSoftware)->Arg(0)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
