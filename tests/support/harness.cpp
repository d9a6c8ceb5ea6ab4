/*
 * Runs the engine inside a test, frame by frame and under the test's control. boot puts a
 * temporary folder, a hand-moved clock, a seeded random source, a recording sound backend and an
 * empty scene in place of whatever was there, and shutdown takes them away again. Between the two,
 * step is the one place that ticks the director; touches, keys and scene changes are queued and
 * then take a step, so their effects can be seen when the call returns. These services are shared
 * by the whole process, so what one test leaves behind would reach the next.
 */
#include "support/harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/frame_timing.h"
#include "engine/gl_view.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "engine/node_query.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "support/frame_times.h"

namespace engine::testing {

// Does nothing if the test has already shut down, as shutdown checks booted_.
Harness::~Harness() { shutdown(); }

void Harness::boot(float frameWidth, float frameHeight) {
    // A second boot changes nothing, not even the frame size, until shutdown has run.
    if (booted_) return;
    booted_ = true;

    const char* logEnv = std::getenv("GAME_TEST_LOG");
    setLogToStderr(logEnv && *logEnv && *logEnv != '0');
    clearLogRing();

    // Writable path.
    std::string tmpl = (std::filesystem::temp_directory_path() / "gameharness-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's. If it fails, no path is taken over, and
    // shutdown has no folder to remove.
    if (mkdtemp(tmpl.data())) writablePath_ = tmpl + "/";
    SettingsStore::destroyInstance();
    FileUtils::getInstance()->setWritablePath(writablePath_);
    // The generated placeholder assets, so game screens find their pictures.
    savedSearchPaths_ = FileUtils::getInstance()->getSearchPaths();
#ifdef GAME_ASSET_DIR
    FileUtils::getInstance()->setSearchPaths({GAME_ASSET_DIR});
#endif

    clock_ = std::make_shared<ManualClock>(kStartEpoch);
    Clock::set(clock_);
    clockCarry_ = 0;
    // The same seed at each boot gives each test the same run of random numbers.
    Random::get().seed(1);

    sound_ = std::make_shared<RecordingSoundBackend>();
    Sound::get().setBackend(sound_);

    Director* d = Director::getInstance();
    d->reset();
    GLView* view = GLView::createWithRect("test", Rect(0, 0, frameWidth, frameHeight));
    view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_HEIGHT);
    d->setOpenGLView(view);
    d->setAnimationInterval(kFrame);
    d->runWithScene(Scene::create());
    step(1);
}

void Harness::shutdown() {
    if (!booted_) return;
    booted_ = false;
    // What waits on the store's last writes runs in this test, not the next
    // (also what the test gave after its last frame).
    SettingsStore::workWritten();
    SettingsStore::frameWritten();
    GameThreadQueue::get().drain();
    Director::getInstance()->reset();
    // Drained again for anything queued while the director was reset, before the store goes.
    GameThreadQueue::get().drain();
    SettingsStore::destroyInstance();
    FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    Sound::get().setBackend(nullptr);
    sound_.reset();
    Clock::set(nullptr);
    clock_.reset();
    if (!writablePath_.empty()) {
        std::error_code ec;
        // The error_code form does not throw, which matters because the destructor comes through
        // here.
        std::filesystem::remove_all(writablePath_, ec);
        writablePath_.clear();
    }
    setLogToStderr(true);
}

// --- Time ----------------------------------------------------------------------

// Each frame's commit is written before the next frame starts, so a test
// reads the file as the frame left it, and what waits on a write runs at the
// next frame's start. The sounds play through the frame's
// time before it runs, so the frame sees the effects that ended meanwhile.
void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // What waits on a write made outside a frame (a host told of goods
        // once they are on disk) runs at this frame's start.
        SettingsStore::workWritten();
        if (sound_) sound_->advance(kFrame);
        if (frameTimes_) {
            // Only the tick lies between the two readings; sound and file writes stay outside, and
            // the draw list is timed apart.
            const int64_t start = threadCpuNs();
            Director::getInstance()->tick(kFrame);
            const int64_t update = threadCpuNs() - start;
            frameTimes_->add({update, timedDrawList(renderer_)});
        } else {
            Director::getInstance()->tick(kFrame);
        }
        SettingsStore::frameWritten();
    }
}

void Harness::runFor(float seconds) {
    if (seconds <= 0) return;
    // Rounded to whole frames at 60 a second, and never none: 0.5 gives 30, while 0.001 rounds to
    // 0 and is raised to 1. The manual clock stands still here; runForWithClock moves it as well.
    int frames = static_cast<int>(std::lround(seconds * 60.0f));
    if (frames < 1) frames = 1;
    step(frames);
}

void Harness::runForWithClock(float seconds) {
    if (seconds <= 0) return;
    int frames = static_cast<int>(std::lround(seconds * 60.0f));
    if (frames < 1) frames = 1;
    for (int i = 0; i < frames; ++i) {
        clockCarry_ += kFrame;
        // The clock moves in whole seconds, and the rest waits in clockCarry_, also for the next
        // call. The small allowance is for rounding: frame times added up may come to just under
        // 1, and the second would then arrive a frame late. Taking 1 away can then leave a value
        // just under zero, which is set to 0.
        while (clockCarry_ >= 1.0f - 1e-4f) {
            clockCarry_ -= 1.0f;
            if (clockCarry_ < 0) clockCarry_ = 0;
            clock_->advance(1);
        }
        step(1);
    }
}

// --- Scenes --------------------------------------------------------------------

Director* Harness::director() const { return Director::getInstance(); }

Scene* Harness::scene() const { return Director::getInstance()->getRunningScene(); }

Scene* Harness::runScene(Scene* s) {
    if (!s) return nullptr;
    Director::getInstance()->replaceScene(s);
    step(1);
    // The scene running after that frame, which is not s if s has already been replaced.
    return scene();
}

Node* Harness::add(Node* node, int localZ) {
    if (!node || !scene()) return node;
    scene()->addChild(node, localZ);
    return node;
}

// --- Finding -----------------------------------------------------------------------

Node* Harness::find(const std::string& selector) const {
    return scene() ? findNode(scene(), selector, true) : nullptr;
}

std::vector<Node*> Harness::findAll(const std::string& selector) const {
    return scene() ? findNodes(scene(), selector, true) : std::vector<Node*>{};
}

std::vector<Node*> Harness::findAllIncludingHidden(const std::string& selector) const {
    return scene() ? findNodes(scene(), selector, false) : std::vector<Node*>{};
}

std::string Harness::dumpTree() const { return scene() ? dumpTreeText(scene()) : std::string(); }

std::string Harness::dumpTreeJson() const {
    // The engine:: is needed, since the method's own name hides the free function. Without a scene
    // the text is still valid JSON.
    return scene() ? engine::dumpTreeJson(scene()) : std::string("null");
}

// --- Input ---------------------------------------------------------------------------

Vec2 Harness::toView(const Vec2& design) const {
    return Director::getInstance()->convertToUI(design);
}

void Harness::touchDown(const Vec2& p, int id) {
    const Vec2 v = toView(p);
    Director::getInstance()->queueTouchBegan(id, v.x, v.y);
    step(1);
}

void Harness::touchMove(const Vec2& p, int id) {
    const Vec2 v = toView(p);
    Director::getInstance()->queueTouchMoved(id, v.x, v.y);
    step(1);
}

void Harness::touchUp(const Vec2& p, int id) {
    const Vec2 v = toView(p);
    Director::getInstance()->queueTouchEnded(id, v.x, v.y);
    step(1);
}

void Harness::tapAt(const Vec2& p) {
    touchDown(p);
    touchUp(p);
}

Rect Harness::screen() const {
    if (const GLView* view = Director::getInstance()->getOpenGLView()) {
        const Size s = view->getDesignResolutionSize();
        return Rect(0, 0, s.width, s.height);
    }
    return Rect(0, 0, 1136, 640);
}

bool Harness::tap(Node* node) {
    if (!node) return false;
    tapAt(tapPoint(node, screen()));
    return true;
}

bool Harness::tap(const std::string& selector) {
    Node* n = find(selector);
    if (!n) {
        // Unlike tap(Node*), which just returns false for null, a selector that finds nothing
        // fails the test and prints the tree.
        ADD_FAILURE() << "tap: no visible node matches \"" << selector << "\"\n" << dumpTree();
        return false;
    }
    return tap(n);
}

void Harness::drag(const Vec2& from, const Vec2& to, int steps) {
    // At least one move is made, and the last lands on `to`: four steps from x=0 to x=100 go to
    // 25, 50, 75 and 100. With the touch down and up that takes six frames.
    if (steps < 1) steps = 1;
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * t);
    }
    touchUp(to);
}

void Harness::pressBack() {
    Director::getInstance()->queueBackKey();
    step(1);
}

// --- Services ----------------------------------------------------------------------------

SettingsStore* Harness::store() const { return SettingsStore::getInstance(); }

const Renderer& Harness::render() {
    // The reference is to the harness's own renderer, which the next render or timed frame uses
    // again.
    Director::getInstance()->render(renderer_);
    return renderer_;
}

}  // namespace engine::testing
