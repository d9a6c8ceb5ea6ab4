#include "automation_driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/node_query.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/widget.h"
#include "frame_meter.h"
#include "language_check.h"
#include "screen_boxes.h"
#include "screen_check/game_screen_options.h"
#include "tap_watch.h"

namespace host {
namespace {

constexpr int kTouchId = 0;
enum Phase { Began, Moved, Ended };

int framesFor(float seconds) {
    return int(std::lround(double(seconds) * AutomationDriver::kFramesPerSecond));
}

std::string formatNumber(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(s));
    return buf;
}

// The asset generator's list of pictures: tap targets and opaque parts.
constexpr const char* kPictureTable = "pictures.tsv";
// Rows of it kept once read (about 0.6 KB each): past them, what was read
// goes between two frames, so a run through every kitchen holds about what
// one screen looks at, not every truck's pictures.
constexpr std::size_t kPictureRowsKept = 500;
// The file of motion faults known and let pass, each with its reason.
constexpr const char* kMotionExceptions = "GAME_MOTION_EXCEPTIONS";
// The file of motion faults today's code has, to be mended: each run's are
// told as known, and one no longer met fails the run.
constexpr const char* kMotionPending = "GAME_MOTION_PENDING";
// Set: the run may take only part of its script's path.
constexpr const char* kMotionPartial = "GAME_MOTION_PARTIAL";
// A file each run adds its motion faults to, as pending-list lines.
constexpr const char* kMotionFound = "GAME_MOTION_FOUND";
// Named with the screen check's options, which the kitchen tests share.
constexpr const char* kOrderDishes = screen_check::kOrderDishes;

// A store type by the name a script's `setting set` gives it.
std::string storedTypeName(engine::SettingsStore::Type type) {
    using Type = engine::SettingsStore::Type;
    switch (type) {
        case Type::Int:
            return "int";
        case Type::Bool:
            return "bool";
        case Type::Float:
            return "float";
        case Type::Double:
            return "double";
        case Type::String:
            return "string";
    }
    return "string";
}

std::string folder(const std::string& dir) {
    if (dir.empty()) return "./";
    return dir.back() == '/' ? dir : dir + "/";
}

// The tutorial's message box (see checkNewScreen).
constexpr const char* kTutorialMessage = screen_check::kTutorialMessage;

// Whether a node is drawn where it stands: not scaled to nothing (a served
// food shrunk away), and nothing that carries it running an action (a
// thought bubble still growing in or closing, a customer on the way).
bool atRest(const engine::Node* node) {
    const engine::Rect box = engine::worldBoundingBox(node);
    if (box.size.width <= 0 || box.size.height <= 0) return false;
    for (const engine::Node* n = node->getParent(); n; n = n->getParent())
        if (n->getNumberOfRunningActions() > 0) return false;
    return true;
}

// What a selector's "${frame:SELECTOR}" asks for: the picture shown by the
// first visible match of SELECTOR at rest.
constexpr const char* kShownFrame = "frame:";

}  // namespace

AutomationDriver::AutomationDriver(DriverTarget& target, std::shared_ptr<engine::ManualClock> clock,
                                   std::string shotsDir, std::ostream& out)
    : target_(target), clock_(std::move(clock)), shotsDir_(folder(shotsDir)), out_(out) {}

bool AutomationDriver::run(const ParsedScript& script, std::string& error) {
    if (!script.ok) {
        error = "script line " + std::to_string(script.errorLine) + ": " + script.error;
        return false;
    }
    // Every motion the run starts is judged at the frame it starts; what it
    // finds is told at the script's end, so that one run lists every fault.
    // The table is read now where the assets have one; a run without it
    // says so at its first screen check.
    if (!engine::FileUtils::getInstance()->fullPathForFilename(kPictureTable).empty()) pictures();
    screen_check::Faults unseen;
    // A run that measures its frames measures the game alone: the check's
    // drawing and its picture budget would be its frames and its peak.
    if (target_.measuresFrames()) return runCommands(script, nullptr, unseen, error);
    screen_check::MotionStartCheck motions(pictures_, screenRect());
    // The motions are judged on the drawn screen too: their boxes drawn apart
    // from the game's own frames, at the frames the check asks for.
    ScreenBoxes boxes;
    motions.drawWith(&boxes);
    // What lies under the screen or popup in front is the screen behind it.
    motions.frontWith([this](const engine::Node* n) { return target_.takesEveryTouch(n); });
    motions.dishesWith([this](const engine::Node* n) { return target_.isDish(n); });
    if (const char* list = std::getenv(kMotionExceptions);
        list && *list && !motions.loadExceptions(list))
        out_ << "no motion exceptions at " << list << "\n";
    const char* pending = std::getenv(kMotionPending);
    const bool listed = pending && *pending && motions.loadPending(pending, runName_);
    if (pending && *pending && !listed) out_ << "no motion pending list at " << pending << "\n";
    motions_ = &motions;
    const bool ran = runCommands(script, &motions, unseen, error);
    motions_ = nullptr;
    keepMotionFaults(&motions, unseen);
    // Only a run that keeps to the list adds to it: a run of the same script
    // for another end (its log, its flags) lists nothing under its name.
    if (const char* found = std::getenv(kMotionFound); listed && found && *found) {
        std::ofstream add(found, std::ios::app);
        for (const std::string& line : motions.pendingLines()) add << line << "\n";
    }
    // A listed fault no longer met is mended: its line goes, so the list
    // stays true. A run that takes part of its script's path (restarted
    // after a kill) says nothing of what it does not meet.
    const char* partial = std::getenv(kMotionPartial);
    if (ran && pending && *pending && !(partial && *partial))
        for (const std::string& line : motions.pendingUnmet())
            unseen.push_back("listed in " + std::string(pending) +
                             " but no longer met (remove the line): " + line);
    if (unseen.empty()) return ran;
    std::string told = "the motion check: " + std::to_string(unseen.size()) + " fault(s)";
    for (const std::string& f : unseen) told += "\n  " + f;
    error = ran ? told : error + "\n" + told;
    return false;
}

bool AutomationDriver::runCommands(const ParsedScript& script,
                                   screen_check::MotionStartCheck* motions,
                                   screen_check::Faults& unseen, std::string& error) {
    // Each running loop's first frame, by the index of its until.
    std::map<std::size_t, uint64_t> loopStart;
    for (std::size_t at = 0; at < script.commands.size(); ++at) {
        const ScriptCommand& cmd = script.commands[at];
        std::string why;
        if (cmd.kind == ScriptCommand::Kind::Until || cmd.kind == ScriptCommand::Kind::End) {
            if (!loop(script, at, loopStart, why)) {
                error = "script line " + std::to_string(cmd.line) + ": " + why;
                return false;
            }
            continue;
        }
        ScriptCommand filled = cmd;
        // An expect fills its selector at each frame it looks (waitFor): the
        // picture it names may show only later.
        const bool waits =
            cmd.kind == ScriptCommand::Kind::Expect || cmd.kind == ScriptCommand::Kind::ExpectNo;
        if ((!waits && fillSelector(cmd.selector, filled.selector, why) != Fill::Filled) ||
            !runCommand(filled, why)) {
            error = "script line " + std::to_string(cmd.line) + ": " + why;
            return false;
        }
        keepMotionFaults(motions, unseen);
        if (quit_) return true;
        if (target_.isEnding()) {
            error =
                "script line " + std::to_string(cmd.line) + ": the game ended before the script";
            return false;
        }
    }
    return true;
}

bool AutomationDriver::loop(const ParsedScript& script, std::size_t& at,
                            std::map<std::size_t, uint64_t>& started, std::string& error) {
    const ScriptCommand& cmd = script.commands[at];
    if (cmd.kind == ScriptCommand::Kind::End) {
        // A pass that ran no frame would never see the screen change.
        if (passFrames_ == frames_) frame();
        at = cmd.jump - 1;  // the loop's until comes next
        return true;
    }
    passFrames_ = frames_;
    const uint64_t first = started.emplace(at, frames_).first->second;
    std::string selector;
    const Fill fill = fillSelector(cmd.selector, selector, error);
    if (fill == Fill::Bad) return false;
    if (fill == Fill::Filled && firstVisible(selector) != nullptr) {
        started.erase(at);
        at = cmd.jump;  // past its end
        return true;
    }
    if (frames_ - first > uint64_t(framesFor(cmd.seconds))) {
        error = "until " + cmd.selector + ": no visible node matched within " +
                formatNumber(cmd.seconds) + " s";
        return false;
    }
    return true;
}

void AutomationDriver::keepMotionFaults(screen_check::MotionStartCheck* motions,
                                        screen_check::Faults& unseen) {
    if (!motions) return;
    screen_check::Faults faults = motions->take();
    const screen_check::Faults known = motions->takeKnown();
    // A script that measures rather than looks turns the checks off.
    if (!checkNewScreens_) return;
    // Told on the log, apart from what a script prints.
    for (const std::string& f : known)
        engine::hostLog("motion check, a known fault (pending): %s", f.c_str());
    for (std::string& f : faults) unseen.push_back(std::move(f));
}

void AutomationDriver::frame() {
    // A script's frames run faster than the disk answers; on a phone a frame
    // gives it that time. So what waits on a write (a host told of goods once
    // they are on disk) comes at the same frame of every run.
    engine::SettingsStore::workWritten();
    if (pictures_.rowsRead() > kPictureRowsKept) pictures_.forgetRowsRead();
    target_.stepFrame();
    ++frames_;
    if (clock_ && frames_ % kFramesPerSecond == 0) clock_->advance(1);
}

void AutomationDriver::frames(float seconds) {
    for (int i = framesFor(seconds); i > 0 && !target_.isEnding(); --i) frame();
}

void AutomationDriver::touch(int phase, float x, float y) {
    engine::Director* d = engine::Director::getInstance();
    const engine::Vec2 v = d->convertToUI(engine::Vec2(x, y));
    if (phase == Began) d->queueTouchBegan(kTouchId, v.x, v.y);
    if (phase == Moved) d->queueTouchMoved(kTouchId, v.x, v.y);
    if (phase == Ended) d->queueTouchEnded(kTouchId, v.x, v.y);
}

bool AutomationDriver::waitFor(const ScriptCommand& cmd, bool present, std::string& error) {
    const int limit = framesFor(cmd.seconds);
    std::string shown = cmd.selector;  // as last filled, for the message
    for (int i = 0;; ++i) {
        std::string selector;
        const Fill fill = fillSelector(cmd.selector, selector, error);
        if (fill == Fill::Bad) return false;
        if (fill == Fill::Filled) shown = selector;
        if ((fill == Fill::Filled && firstVisible(selector) != nullptr) == present) return true;
        if (i >= limit || target_.isEnding()) break;
        frame();
    }
    error = present ? "expect " + shown + ": no visible node matched within " +
                          formatNumber(cmd.seconds) + " s"
                    : "expect-no " + shown + ": a visible node still matched after " +
                          formatNumber(cmd.seconds) + " s";
    return false;
}

std::string AutomationDriver::shotPath(const std::string& name, const char* ext) const {
    const std::string e = ext;
    const bool hasExt =
        name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    // "" when a symbolic link planted in the shots folder would carry the write out of it.
    return engine::safeJoinForWrite(shotsDir_, name + (hasExt ? "" : e));
}

bool AutomationDriver::setting(const ScriptCommand& cmd, std::string& error) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    if (cmd.kind == ScriptCommand::Kind::SettingGet) {
        // A kill run on the queued save path marks its flow's steps by these
        // lines: the frames before one are on disk (their commits printed)
        // when it prints.
        if (const char* queued = std::getenv("GAME_ABORT_QUEUED"); queued && *queued == '1')
            store->waitUntilWritten();
        if (store->hasKey(cmd.name))
            out_ << cmd.name << "=" << store->getStringForKey(cmd.name) << "\n";
        else
            out_ << cmd.name << " is not set\n";
        return true;
    }
    if (cmd.kind == ScriptCommand::Kind::SettingExpect) {
        const std::string now =
            store->hasKey(cmd.name) ? store->getStringForKey(cmd.name) : "unset";
        if (now == cmd.text) return true;
        error = "setting " + cmd.name + " is " + now + ", expected " + cmd.text;
        return false;
    }
    // The game reads a key as the type it writes it; one set as another
    // (a float into a count) would be read converted, not as written.
    if (const auto stored = store->typeOf(cmd.name)) {
        const std::string held = storedTypeName(*stored);
        if (held != cmd.type) {
            error = "setting set " + cmd.name + ": it is stored as " + held + ", not " + cmd.type +
                    " (set it as " + held + ")";
            return false;
        }
    }
    const std::string& v = cmd.text;
    if (cmd.type == "int") store->setIntegerForKey(cmd.name, static_cast<int32_t>(cmd.number));
    if (cmd.type == "bool") store->setBoolForKey(cmd.name, v == "true" || v == "1");
    if (cmd.type == "float") store->setFloatForKey(cmd.name, static_cast<float>(cmd.number));
    if (cmd.type == "double") store->setDoubleForKey(cmd.name, cmd.number);
    if (cmd.type == "string") store->setStringForKey(cmd.name, v);
    // Durable before the next line (a kill or a restart may follow), written
    // by the store's writer as the game's frames are.
    if (!store->flushOnWriter()) {
        error = "setting set " + cmd.name + ": the store could not be written";
        return false;
    }
    return true;
}

const screen_check::PictureTable& AutomationDriver::pictures() {
    if (!picturesLoaded_) {
        picturesLoaded_ = true;
        const std::string path =
            engine::FileUtils::getInstance()->fullPathForFilename(kPictureTable);
        if (path.empty() || !pictures_.loadFile(path))
            out_ << "no " << kPictureTable
                 << " in the assets; tap targets, opaque pictures and what pictures show are "
                    "unknown\n";
    }
    return pictures_;
}

std::vector<engine::Node*> AutomationDriver::matches(const std::string& selector) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return {};
    const screen_check::PictureTable& table = pictures();
    const bool hiddenToo = selector.rfind(kHiddenTooPrefix, 0) == 0;
    return engine::findNodes(
        scene, hiddenToo ? selector.substr(std::strlen(kHiddenTooPrefix)) : selector, !hiddenToo,
        table.shownNames(),
        table.heldNames([this](const engine::Node* n) { return target_.heldPicture(n); }));
}

engine::Node* AutomationDriver::firstVisible(const std::string& selector) {
    const std::vector<engine::Node*> all = matches(selector);
    return all.empty() ? nullptr : all.front();
}

AutomationDriver::Fill AutomationDriver::fillSelector(const std::string& selector, std::string& out,
                                                      std::string& error) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    out.clear();
    std::size_t from = 0;
    for (std::size_t at; (at = selector.find("${", from)) != std::string::npos;) {
        const std::size_t end = selector.find('}', at + 2);
        if (end == std::string::npos) {
            error = "no '}' after '${' in " + selector;
            return Fill::Bad;
        }
        const std::string key = selector.substr(at + 2, end - at - 2);
        out += selector.substr(from, at - from);
        from = end + 1;
        if (key.rfind(kShownFrame, 0) == 0) {
            const std::string shown = key.substr(std::strlen(kShownFrame));
            engine::Node* drawn = nullptr;
            for (engine::Node* n : matches(shown))
                if (!n->getDisplayFrameName().empty() && atRest(n)) {
                    drawn = n;
                    break;
                }
            if (!drawn) {
                error = selector + ": no picture drawn at rest matches " + shown;
                return Fill::NoPicture;
            }
            out += drawn->getDisplayFrameName();
            continue;
        }
        if (!store->hasKey(key)) {
            error = selector + ": " + key + " is not set";
            return Fill::Bad;
        }
        out += store->getStringForKey(key);
    }
    out += selector.substr(from);
    return Fill::Filled;
}

engine::Rect AutomationDriver::screenRect() const {
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        const engine::Size s = view->getDesignResolutionSize();
        return engine::Rect(0, 0, s.width, s.height);
    }
    return screen_check::ScreenCheckOptions{}.screen;
}

const engine::Widget* AutomationDriver::clippedAt(const engine::Node* node,
                                                  const engine::Vec2& point) {
    for (const engine::Node* n = node->getParent(); n; n = n->getParent()) {
        const auto* w = dynamic_cast<const engine::Widget*>(n);
        if (w && w->clipsChildren() && !w->hitTest(point)) return w;
    }
    return nullptr;
}

namespace {

// The scene's nodes in the order touches reach their listeners: the reverse
// of the draw order (children with local z < 0, the node, the others; then
// stably by global z), so what is drawn on top comes first.
std::vector<const engine::Node*> touchOrder(engine::Node* root) {
    std::vector<const engine::Node*> drawn;
    std::vector<std::pair<engine::Node*, bool>> todo{{root, false}};
    while (!todo.empty()) {
        auto [n, expanded] = todo.back();
        todo.pop_back();
        if (expanded) {
            drawn.push_back(n);
            continue;
        }
        n->sortAllChildren();
        const auto& children = n->getChildren();
        std::size_t first = 0;
        while (first < children.size() && children[first]->getLocalZOrder() < 0) ++first;
        for (std::size_t i = children.size(); i > first; --i)
            todo.push_back({children[i - 1], false});
        todo.push_back({n, true});
        for (std::size_t i = first; i > 0; --i) todo.push_back({children[i - 1], false});
    }
    std::stable_sort(drawn.begin(), drawn.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    return {drawn.rbegin(), drawn.rend()};
}

bool isAncestorOf(const engine::Node* a, const engine::Node* n) {
    for (const engine::Node* p = n; p; p = p->getParent())
        if (p == a) return true;
    return false;
}

}  // namespace

const engine::Node* AutomationDriver::touchTakenAbove(const engine::Node* node) const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    // A screen hidden but running still takes the touches that reach it, as
    // the dispatcher hands them on regardless of what shows.
    for (const engine::Node* n : touchOrder(scene)) {
        if (n == node) return nullptr;
        if (n->isRunning() && !isAncestorOf(n, node) && target_.takesEveryTouch(n)) return n;
    }
    return nullptr;
}

bool AutomationDriver::onScreen(const ScriptCommand& cmd, float x, float y, std::string& error) {
    const engine::Rect screen = screenRect();
    if (screen.containsPoint(engine::Vec2(x, y))) return true;
    const char* what = cmd.kind == ScriptCommand::Kind::Drag ? "drag" : "tap";
    error = std::string(what) + ": (" + formatNumber(x) + "," + formatNumber(y) +
            ") lies off the screen (0,0 to " + formatNumber(screen.size.width) + "," +
            formatNumber(screen.size.height) + " in design units), where a touch reaches nothing";
    return false;
}

bool AutomationDriver::checkScreen(std::string& error, bool judgeInFlight, bool kitchen) {
    const screen_check::ScreenCheckOptions options =
        screen_check::gameScreenOptions(screenRect(), judgeInFlight, kitchen);
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    std::vector<std::string> faults = screen_check::checkScreen(scene, pictures(), options);
    for (std::string& fault : languageFaults(scene, options.screen))
        faults.push_back(std::move(fault));
    if (faults.empty()) return true;
    error = "check-screen: " + std::to_string(faults.size()) + " fault(s)";
    for (const std::string& f : faults) error += "\n  " + f;
    return false;
}

namespace {

// What tells one screen from another: the game classes of the visible nodes
// (the screen, its popups), each once, in order, and the dishes the settled
// order bubbles ask for, so that an order which comes later is judged too.
std::string screenSignature() {
    std::set<std::string> classes;
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    std::vector<engine::Node*> todo{scene};
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        if (!n || !n->isVisible()) continue;
        if (!n->getGameClassName().empty()) classes.insert(n->getGameClassName());
        for (engine::Node* child : n->getChildren()) todo.push_back(child);
    }
    std::string out;
    for (const std::string& c : classes) out += c + "+";
    std::multiset<std::string> orders;
    if (scene)
        for (engine::Node* dish : engine::findNodes(scene, kOrderDishes))
            if (atRest(dish)) orders.insert(dish->getDisplayFrameName());
    for (const std::string& dish : orders) out += dish + ",";
    return out;
}

}  // namespace

bool AutomationDriver::checkNewScreen(std::string& error) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The tutorial's message is drawn over the screen on purpose, for a
    // moment; the scripts check those screens themselves.
    if (scene && engine::findNode(scene, std::string("frame=") + kTutorialMessage)) return true;
    std::string signature = screenSignature();
    if (checkedScreen_ == signature) return true;
    checkedScreen_ = std::move(signature);
    // Pieces in flight (a coin on its way to the goal) are left out.
    return checkScreen(error, false);
}

bool AutomationDriver::checkBeforeTouch(std::string& error) {
    if (!checkNewScreens_) return true;
    // Its faults are kept with the motions' (keepMotionFaults).
    if (motions_) motions_->judgeDishes();
    if (checkNewScreen(error)) return true;
    error = "the screen it touches, checked first: " + error;
    return false;
}

TouchRefusal AutomationDriver::waitToTakeTouch(const ScriptCommand& cmd) {
    const uint64_t first = frames_;
    const uint64_t most = uint64_t(framesFor(kTouchWaitSeconds));
    std::string waitedFor;
    TouchRefusal refusal;
    for (;;) {
        engine::Node* node = firstVisible(cmd.selector);
        // A match gone or covered: the tap's own checks tell.
        refusal = node && !touchTakenAbove(node) ? target_.touchRefusal(node) : TouchRefusal{};
        if (refusal.why.empty() || !refusal.passes || frames_ - first >= most) break;
        if (waitedFor.empty()) waitedFor = refusal.why;
        frame();
    }
    if (frames_ > first)
        out_ << "script line " << cmd.line << ": tap-on " << cmd.selector << ": waited "
             << formatNumber(float(frames_ - first) / kFramesPerSecond) << " s (" << frames_ - first
             << " frames) for it to take touches: " << waitedFor << "\n";
    return refusal;
}

bool AutomationDriver::tapOn(const ScriptCommand& cmd, std::string& error) {
    // Looked at as a person would once the game takes a touch on it.
    const TouchRefusal refusal = waitToTakeTouch(cmd);
    if (!checkBeforeTouch(error)) return false;
    engine::Node* node = firstVisible(cmd.selector);
    if (!node) {
        error = "tap-on " + cmd.selector + ": no visible node matches";
        return false;
    }
    // A station standing past the screen's edge is pressed on what
    // shows of it.
    const engine::Vec2 at = engine::tapPoint(node, screenRect());
    ScriptCommand tap = cmd;
    tap.kind = ScriptCommand::Kind::Tap;
    tap.x = at.x;
    tap.y = at.y;
    // A tap there would reach nothing: the match is not where a
    // person can touch it (a shop strip's card before it is scrolled).
    const std::string where = ": its first visible match (" + screen_check::describeNode(node) +
                              ") has its centre (" + std::to_string(std::lround(tap.x)) + "," +
                              std::to_string(std::lround(tap.y)) + ") ";
    if (!screenRect().containsPoint(engine::Vec2(tap.x, tap.y))) {
        error = "tap-on " + cmd.selector + where + "outside the screen";
        return false;
    }
    // A list's row scrolled out of its view is hidden there: a person
    // drags it into view before tapping it.
    if (const engine::Widget* clip = clippedAt(node, engine::Vec2(tap.x, tap.y))) {
        error = "tap-on " + cmd.selector + where + "outside its " +
                screen_check::describeNode(clip) + ", which hides it";
        return false;
    }
    // A screen or popup over it (a level select that opened by
    // itself over the map) takes the tap: it would press what that
    // one shows there instead.
    if (const engine::Node* cover = touchTakenAbove(node)) {
        error = "tap-on " + cmd.selector + where + "under " + screen_check::describeNode(cover) +
                ", which takes every touch while it shows: close it first";
        return false;
    }
    // The game would drop the touch: a lasting rule (a locked slot) at
    // once, a moment (an entry) that has not passed within the wait.
    if (!refusal.why.empty()) {
        error = "tap-on " + cmd.selector +
                ": the game takes no touch on its first visible match (" +
                screen_check::describeNode(node) + ")" +
                (refusal.passes ? " within " + formatNumber(kTouchWaitSeconds) + " s" : "") + ": " +
                refusal.why;
        return false;
    }
    // A tap the game takes but answers with nothing a player sees is told,
    // so a script's writer reads it in the log, not off the pictures. A run
    // that measures its frames watches nothing but the game.
    const std::string tapped = screen_check::describeNode(node);
    std::optional<TapWatch> watch;
    if (!target_.measuresFrames()) watch.emplace(node);
    if (!runCommand(tap, error)) return false;
    if (const std::string unchanged = watch ? watch->nothingStarted() : ""; !unchanged.empty())
        out_ << "script line " << cmd.line << ": tap-on " << cmd.selector << ": the tap on "
             << tapped << " started nothing" << unchanged << "\n";
    return true;
}

bool AutomationDriver::runCommand(const ScriptCommand& cmd, std::string& error) {
    using Kind = ScriptCommand::Kind;
    // Each screen a script reaches passes the screen check before the
    // player's first touch on it (a tap-on's once its match takes touches).
    const bool touches = cmd.kind == Kind::Tap || cmd.kind == Kind::TapPixel ||
                         cmd.kind == Kind::Drag || cmd.kind == Kind::Back || cmd.kind == Kind::Type;
    if (touches && !checkBeforeTouch(error)) return false;
    switch (cmd.kind) {
        case Kind::Wait:
            frames(cmd.seconds);
            return true;
        case Kind::Tap:
            if (!onScreen(cmd, cmd.x, cmd.y, error)) return false;
            touch(Began, cmd.x, cmd.y);
            frame();
            touch(Ended, cmd.x, cmd.y);
            frame();
            return true;
        case Kind::TapPixel: {
            // A screenshot's pixel is a view pixel: origin top left, frame size.
            const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
            const engine::Vec2 design =
                view ? view->convertViewToDesign({cmd.x, cmd.y}) : engine::Vec2(cmd.x, cmd.y);
            ScriptCommand tap = cmd;
            tap.kind = Kind::Tap;
            tap.x = design.x;
            tap.y = design.y;
            return runCommand(tap, error);
        }
        case Kind::TapOn:
            return tapOn(cmd, error);
        case Kind::Drag: {
            if (!onScreen(cmd, cmd.x, cmd.y, error) || !onScreen(cmd, cmd.x2, cmd.y2, error))
                return false;
            const int steps = std::max(1, framesFor(cmd.seconds));
            touch(Began, cmd.x, cmd.y);
            frame();
            for (int i = 1; i <= steps; ++i) {
                const float t = float(i) / float(steps);
                touch(Moved, cmd.x + (cmd.x2 - cmd.x) * t, cmd.y + (cmd.y2 - cmd.y) * t);
                frame();
            }
            touch(Ended, cmd.x2, cmd.y2);
            frame();
            return true;
        }
        case Kind::Expect:
            return waitFor(cmd, true, error);
        case Kind::ExpectNo:
            return waitFor(cmd, false, error);
        case Kind::Screenshot: {
            const std::string path = shotPath(cmd.name, ".png");
            std::string why = "refused: a symbolic link leads out of the shots folder";
            if (!path.empty() && target_.screenshot(path, why)) return true;
            error = "screenshot " + cmd.name + ": " + why;
            return false;
        }
        case Kind::Dump: {
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            const std::string json = scene ? engine::dumpTreeJson(scene) : "null";
            const std::string path = shotPath(cmd.name, ".json");
            // Written as the screenshots are, beside the game's files: a write
            // through FileUtils would drop every parse its cache holds.
            if (!path.empty()) {
                std::ofstream file(path, std::ios::binary | std::ios::trunc);
                file << json << "\n";
                if (file.flush()) return true;
            }
            error = "dump " + cmd.name + ": cannot write it in the shots folder";
            return false;
        }
        case Kind::ClockAdvance:
        case Kind::ClockSet:
            if (!clock_) {
                error = "clock: the wall clock is not a manual one";
                return false;
            }
            if (cmd.kind == Kind::ClockAdvance)
                clock_->advance(cmd.clock);
            else
                clock_->setNow(cmd.clock);
            return true;
        case Kind::SettingGet:
        case Kind::SettingSet:
        case Kind::SettingExpect:
            return setting(cmd, error);
        case Kind::Host: {
            std::string why;
            if (target_.hostCommand(cmd.text, why)) return true;
            error = "host " + cmd.text + ": " + why;
            return false;
        }
        case Kind::Background:
            target_.enterBackground();
            if (clock_) clock_->advance(std::llround(double(cmd.seconds)));
            target_.enterForeground();
            return true;
        case Kind::Back:
            engine::Director::getInstance()->queueBackKey();
            frame();
            return true;
        case Kind::CheckScreen:
            checkedScreen_ = screenSignature();
            return checkScreen(error, true, cmd.number == 1);
        case Kind::Type: {
            engine::EditBox* box = engine::EditBox::getFocused();
            if (!box) {
                error = "type: no text field has the focus";
                return false;
            }
            box->insertText(cmd.text);
            frame();
            return true;
        }
        case Kind::ScreenChecks:
            checkNewScreens_ = cmd.number != 0;
            return true;
        case Kind::Memory: {
            // Taken once the plist worker is through what it was given (up to
            // 2 s of wall time, no frame run meanwhile), so a parse under way
            // does not count as memory held.
            auto* files = engine::FileUtils::getInstance();
            for (int ms = 0; ms < 2000 && files->isPreloadingPlists(); ++ms)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            out_ << "memory " << cmd.name << ": " << memoryLine() << "\n";
            return true;
        }
        case Kind::Quit:
            quit_ = true;
            return true;
        case Kind::Until:
        case Kind::End:
            return true;  // run() moves through loops
    }
    return true;
}

}  // namespace host
