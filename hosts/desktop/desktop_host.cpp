/*
 * Brings up SDL, the engine's services and the sandbox, launches an application, and then drives
 * it frame by frame until it ends. start must succeed first; after it, either runInteractive paces
 * frames against the performance counter or runScript hands control to an AutomationDriver, which
 * calls back through the overrides such as stepFrame and screenshot. Both routes go through
 * tickFrame for updates and drawFrame for pictures, and both finish in shutdown. Whether window_
 * or surface_ is set decides how frames are drawn, and meter_ exists only when a measure file was
 * given.
 */
#include "desktop_host.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "command_drawer.h"
#include "core/popup_base.h"
#include "core/translation_journal.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/file_utils.h"
#include "engine/frame_timing.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/sound.h"
#include "engine/stepped_time.h"
#include "language_check.h"
#include "level/held_dish.h"
#include "png_file.h"
#include "sandbox_link.h"
#include "screen_check/screen_check.h"
#include "sdl_sound_backend.h"
#include "touch_refusal.h"
#include "trucks/framework/truck_layer.h"

namespace host {
namespace {

// Each tick advances the game by this much whatever time really passed, so a slow machine slows
// the game down instead of making its steps longer.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Unscoped so that the values convert to the int that touch takes; the class declaration does not
// know this enum.
enum Phase { Began, Moved, Ended };

bool isDirectory(const std::string& path) {
    return !path.empty() && engine::FileUtils::getInstance()->isDirectoryExist(path);
}

// The order of preference is the folder given, then the one compiled in if it exists, then
// "assets" next to the program. The result may not exist: start checks it.
std::string chooseAssetsDir(const std::string& given) {
    if (!given.empty()) return given;
#ifdef GAME_ASSET_DIR
    if (isDirectory(GAME_ASSET_DIR)) return GAME_ASSET_DIR;
#endif
    std::string beside = "assets";
    // SDL's base path already ends in a separator, so the name is appended directly. The string
    // belongs to the caller and is released with SDL_free. On null the relative "assets" stays,
    // which is resolved from the working directory.
    if (char* base = SDL_GetBasePath()) {
        beside = std::string(base) + "assets";
        SDL_free(base);
    }
    return beside;
}

// "data" becomes "data/" and "data/" stays as it is. An empty string stays empty, so it does not
// turn into the root folder.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// A variable that is set but empty counts as no display. A true result is only a hint, as start
// still has to cope with SDL failing to reach the display.
bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

DesktopHost::DesktopHost(HostOptions options) : options_(std::move(options)) {
    if (!displayAvailable()) options_.headless = true;
}

DesktopHost::~DesktopHost() { shutdown(); }

// On failure this returns false with the reason in error, and whatever was already set up stays in
// the members. The destructor's shutdown releases it, as each SDL object there is checked for null
// first.
bool DesktopHost::start(engine::Application& app, std::string& error) {
    app_ = &app;
    // Before the first label: the check maps every text shown back to its key.
    if (languageCheckRequested()) setTranslationJournal(true);
    if (!options_.headless && SDL_Init(SDL_INIT_VIDEO) != 0) {
        // A display variable without a reachable display: run headless.
        engine::hostLog("host: no display (%s); running headless", SDL_GetError());
        options_.headless = true;
    }
    // Also reached when the video attempt above has just failed, because that branch switches
    // headless on. SDL_Init(0) starts the library without any subsystem.
    if (options_.headless && SDL_Init(0) != 0) {
        error = std::string("SDL_Init: ") + SDL_GetError();
        return false;
    }
    // Set as soon as SDL is up, and not at the end, so that shutdown also cleans up after a later
    // step that fails.
    sdlStarted_ = true;
    // A script's frames and a headless run's are stepped here, not paced by
    // the wall clock: there a frame that asks for a worker's work waits for it.
    engine::stepped_time::setHostStepsTime(options_.headless || !options_.scriptFile.empty());
    if (TTF_Init() != 0) {
        error = std::string("TTF_Init: ") + TTF_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string assets = withSlash(chooseAssetsDir(options_.assetsDir));
    // Without its pictures the game would run blank: refused before it starts.
    if (!isDirectory(assets)) {
        error = "no asset folder " + assets + " (give one with --assets DIR)";
        return false;
    }
    files->setSearchPaths({assets});
    files->setWritablePath(
        withSlash(options_.dataDir.empty() ? defaultDataDir() : options_.dataDir));

    // A script owns the wall clock so its waits and "clock" lines are repeatable.
    if (!options_.scriptFile.empty()) {
        // Starts at the given time or else at the current one. The pointer is kept because
        // runScript passes the same clock to the driver, which can then move the time the game
        // sees.
        clock_ = std::make_shared<engine::ManualClock>(
            options_.clockStart ? *options_.clockStart : engine::Clock::get().now());
        engine::Clock::set(clock_);
    }
    // Seeded before the launch, so the application's first draws from this generator already
    // follow the seed.
    if (options_.seed) engine::Random::get().seed(*options_.seed);

    if (!openDisplay(error)) return false;
    if (!options_.headless) {
        sound_ = std::make_shared<SdlSoundBackend>();
        // The backend is installed only if the device opens; without one the game goes on running.
        if (sound_->open()) engine::Sound::get().setBackend(sound_);
    }

    // The view is sized in renderer pixels, the unit touch converts to as well. The requested size
    // remains if the query leaves w and h alone.
    int w = options_.width, h = options_.height;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(
        engine::GLView::createWithRect(kGameName, engine::Rect(0, 0, float(w), float(h))));
    installSandboxHost();
    // The generated world packs are what the sandbox serves for downloads.
    const std::string packs = withSlash(chooseAssetsDir(options_.assetsDir)) + "packs/";
    if (isDirectory(packs)) setSandboxPacksFolder(packs);
    // A cloud or records file the sandbox cannot take is a flag refused, as
    // a missing one is, before the game launches.
    std::string why;
    // flagRefused_ sets this failure apart from the others, so the caller can treat it as a bad
    // command line.
    if (!options_.cloudFile.empty() && !setSandboxCloudFile(options_.cloudFile, why)) {
        error = "--cloud " + options_.cloudFile + ": " + why;
        flagRefused_ = true;
        return false;
    }
    if (!options_.recordsFile.empty() && !sandboxCommand("records " + options_.recordsFile, why)) {
        error = "--records " + options_.recordsFile + ": " + why;
        flagRefused_ = true;
        return false;
    }
    // Created just before the launch so that the launch can be timed; from here on a null meter_
    // means not measuring. The launch cost is the difference of two samples, for example 5.0 s and
    // 5.8 s on the steady clock give 0.8 s.
    if (!options_.measureFile.empty()) meter_ = std::make_unique<FrameMeter>();
    const FrameMeter::Sample launchStart = meter_ ? meter_->now() : FrameMeter::Sample{};
    const bool launched = app.launch();
    if (meter_) {
        const FrameMeter::Sample t = meter_->now();
        meter_->setLaunch({t.cpuNs - launchStart.cpuNs, t.wallNs - launchStart.wallNs});
    }
    if (!launched) {
        error = "the application did not launch";
        return false;
    }
    // Runs only once the application has launched, whereas installSandboxHost and the files it is
    // given come before the launch.
    startSandboxHost();
    return true;
}

// Exactly one of surface_ and window_ ends up set on success, and the rest of the class tests them
// to tell headless from windowed. Headless, the software renderer draws straight into surface_, so
// the surface must outlive it.
bool DesktopHost::openDisplay(std::string& error) {
    if (options_.headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        window_ = SDL_CreateWindow(kGameName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            // Falls back to software rendering where no accelerated renderer can be made.
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        // Needed for the SDL_TEXTINPUT events that pumpEvents passes to the focused edit box.
        SDL_StartTextInput();
    }
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    // Headless, frames are drawn only for screenshots.
    if (window_)
        drawer_ = std::make_unique<CommandDrawer>(renderer_);
    else
        drawer_ = std::make_unique<CommandDrawer>(
            renderer_, CommandDrawer::kOccasionalTextureBudget, CommandDrawer::Frames::Occasional);
    return true;
}

// Called at the end of both run methods and again by the destructor; sdlStarted_ makes the second
// call do nothing. The order matters: the engine lets go of the sound backend before the host
// does, the drawer goes before the renderer it was built on, the renderer before its surface or
// window, and the libraries last.
void DesktopHost::shutdown() {
    if (!sdlStarted_) return;
    sdlStarted_ = false;
    if (meter_) {
        std::string error;
        // A failed write is only logged, and the summary line still reaches the log.
        if (!meter_->write(options_.measureFile, error)) engine::hostLog("host: %s", error.c_str());
        engine::hostLog("host: %s", meter_->summaryLine().c_str());
        meter_.reset();
    }
    finishSandboxWork();
    engine::SettingsStore::destroyInstance();  // flushes
    engine::Sound::get().setBackend(nullptr);
    sound_.reset();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
    // The clock is put back only if start replaced it.
    if (clock_) engine::Clock::set(nullptr);
    engine::stepped_time::setHostStepsTime(false);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

std::string DesktopHost::heldPicture(const engine::Node* node) const {
    return heldDishPicture(node);
}

bool DesktopHost::isDish(const engine::Node* node) const { return isKitchenDish(node); }

bool DesktopHost::takesEveryTouch(const engine::Node* node) const {
    // The leading :: picks the free function. Without it the name would resolve to this member,
    // which would call itself without end.
    return ::takesEveryTouch(node);
}

TouchRefusal DesktopHost::touchRefusal(const engine::Node* node) const {
    return gameTouchRefusal(node);
}

// Either the host asked to quit or the game ended the director itself; the run loop treats both
// alike.
bool DesktopHost::isEnding() const {
    return quitRequested_ || engine::Director::getInstance()->isEnding();
}

void DesktopHost::requestQuit() {
    // The same way out as the game's own exit: the director ends and the loop stops.
    quitRequested_ = true;
    engine::Director::getInstance()->end();
}

// One frame's update; timed under --measure.
void DesktopHost::tickFrame() {
    const uint64_t madeBefore = engine::Node::madeCount();
    if (meter_) meter_->begin();
    tickSandboxHost(kFrameSeconds);
    engine::Director::getInstance()->tick(kFrameSeconds);
    if (!meter_) return;
    meter_->end();
    // The frame's draw list, timed apart from the update: a phone builds it
    // every frame; headless runs otherwise build it only for screenshots.
    meter_->recordList(engine::timedDrawList(measuredList_));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    meter_->nameLast(screen_check::screenName(scene), addedNodes(scene, madeBefore));
}

// One frame for the driver, without any pacing. Input from the real mouse and keyboard is ignored,
// but closing the window still works. Headless, the frame is updated and not drawn.
void DesktopHost::stepFrame() {
    if (window_) pumpEvents(false);
    tickFrame();
    if (window_) {
        drawFrame();
        SDL_RenderPresent(renderer_);
    }
}

// Draws into the current render target without presenting; callers with a window do that
// themselves, while screenshot reads the pixels instead.
void DesktopHost::drawFrame() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) return;
    engine::Renderer commands;
    director->render(commands);
    drawer_->draw(commands.commands(), *view);
}

// Keeps a deadline, next, that moves on by one sixtieth of a second per frame, so small delays are
// made up in the following frames. With a counter of 1,000,000,000 ticks a second, a frame is
// 16,666,666 ticks, and being 5,000,000 ticks early gives a delay of 5 ms.
int DesktopHost::runInteractive() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = frequency / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    while (!isEnding()) {
        if (window_) pumpEvents(true);
        // The events just handled may have asked to quit, and then no further frame should run.
        if (isEnding()) break;
        tickFrame();
        if (!window_) continue;  // headless without a script: as fast as it goes
        drawFrame();
        SDL_RenderPresent(renderer_);
        next += frameTicks;
        const Uint64 now = SDL_GetPerformanceCounter();
        // The values are unsigned, so they are compared before being subtracted; the wrong order
        // would wrap to a huge number. More than five frames late, about 83 ms, the deadline
        // restarts from now.
        if (next > now)
            SDL_Delay(Uint32((next - now) * 1000 / frequency));
        else if (now - next > frameTicks * 5)
            next = now;  // fell far behind (a breakpoint, a slow frame): do not race to catch up
    }
    shutdown();
    return 0;
}

// Returns 1 when the script cannot be read or the driver reports an error, which goes to err.
int DesktopHost::runScript(std::ostream& out, std::ostream& err) {
    std::ifstream in(options_.scriptFile);
    if (!in) {
        err << "cannot read script " << options_.scriptFile << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The host's own folder, made beside the game's files: through FileUtils
    // it would drop the parses the plist worker has made since the start.
    std::error_code made;
    std::filesystem::create_directories(options_.shotsDir, made);
    AutomationDriver driver(*this, clock_, options_.shotsDir, out);
    // The run is named after the script without folder or extension: "runs/tap.txt" gives "tap".
    driver.setRunName(std::filesystem::path(options_.scriptFile).stem().string());
    std::string error;
    const bool ok = driver.run(parseScript(text.str()), error);
    if (!ok) err << error << "\n";
    // Called here and not left to the destructor, so the measurements are written before the
    // status is returned.
    shutdown();
    return ok ? 0 : 1;
}

// Draws afresh first, since headless frames are otherwise never drawn and a window's back buffer
// is not dependable after presenting. Headless, shot is the host's own surface_ and must not be
// freed; with a window it is a temporary copy, released on every way out.
bool DesktopHost::screenshot(const std::string& path, std::string& error) {
    drawFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = surface_;
    if (!shot) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          shot->pixels, shot->pitch) != 0) {
            error = std::string("cannot read the window: ") + SDL_GetError();
            if (shot) SDL_FreeSurface(shot);
            return false;
        }
    }
    // Written row by row from the frame's own pixels: no converted copy.
    const bool ok = savePng(shot, path, error);
    if (shot != surface_) SDL_FreeSurface(shot);
    return ok;
}

// background_ lets only real changes through. Minimising a window can bring both a minimised and a
// focus-lost event, yet the application is told once.
void DesktopHost::enterBackground() {
    if (background_) return;
    background_ = true;
    app_->applicationDidEnterBackground();
}

void DesktopHost::enterForeground() {
    if (!background_) return;
    background_ = false;
    app_->applicationWillEnterForeground();
}

bool DesktopHost::hostCommand(const std::string& line, std::string& error) {
    return sandboxCommand(line, error);
}

// With interactive false, as in stepFrame, only quit and window events take effect, so a stray
// mouse or key press cannot disturb a script.
void DesktopHost::pumpEvents(bool interactive) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                requestQuit();
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(e.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (interactive && e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = true;
                    touch(Began, e.button.x, e.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (interactive && mouseDown_) touch(Moved, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press seen here, so each Ended follows a Began.
                if (interactive && mouseDown_ && e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = false;
                    touch(Ended, e.button.x, e.button.y);
                }
                break;
            case SDL_KEYDOWN:
                if (interactive) handleKey(e.key);
                break;
            case SDL_TEXTINPUT:
                if (interactive)
                    if (engine::EditBox* box = engine::EditBox::getFocused())
                        box->insertText(e.text.text);
                break;
            default:
                break;
        }
    }
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int w = 0, h = 0;
            // Asked of the renderer because the event carries the size in window coordinates,
            // while the view works in pixels.
            SDL_GetRendererOutputSize(renderer_, &w, &h);
            if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
                view->setFrameSize(float(w), float(h));
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            enterForeground();
            break;
        default:
            break;
    }
}

// Handles only the keys that do not arrive as text; characters come through SDL_TEXTINPUT. Holding
// Escape queues a single back key, whereas holding Backspace goes on deleting.
void DesktopHost::handleKey(const SDL_KeyboardEvent& e) {
    engine::EditBox* box = engine::EditBox::getFocused();
    switch (e.keysym.sym) {
        case SDLK_ESCAPE:
            if (!e.repeat) engine::Director::getInstance()->queueBackKey();
            break;
        case SDLK_BACKSPACE:
            if (box) box->deleteBackward();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (box) box->pressReturn();
            break;
        default:
            break;
    }
}

// In an 800-wide window drawn with 1600 pixels, x 400 becomes 800. The max calls keep a zero
// window size from causing a division by zero. The finger id is always 0, as the mouse is the only
// finger.
void DesktopHost::touch(int phase, int windowX, int windowY) {
    // Window coordinates to renderer pixels (they differ on high-density screens).
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const float x = float(windowX) * float(pw) / float(std::max(ww, 1));
    const float y = float(windowY) * float(ph) / float(std::max(wh, 1));
    engine::Director* d = engine::Director::getInstance();
    if (phase == Began) d->queueTouchBegan(0, x, y);
    if (phase == Moved) d->queueTouchMoved(0, x, y);
    if (phase == Ended) d->queueTouchEnded(0, x, y);
}

}  // namespace host
