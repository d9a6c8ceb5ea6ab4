#include "screen_check/motion_start.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/action.h"
#include "engine/animation.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/node_query.h"
#include "engine/scene.h"
#include "engine/sprite_frame.h"
#include "screen_check/motion_seen.h"
#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

using engine::MotionStart;

// The least a picture, across or up, must draw on the screen to be seen.
constexpr float kLeastSeen = 8.0f;

// Whether something that carries n grows or shrinks under an action.
bool carriedGrowing(const Node* n) {
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (const Node* p = n->getParent(); p; p = p->getParent())
        if (actions->isTargetChanging(p, engine::TargetChange::Scale)) return true;
    return false;
}

// Whether a frame loop's node, nothing changing it, shows one of the loop's
// pictures other than the first (where a loop comes to rest).
bool heldMidLoop(const Node* n, const MotionStart& loop) {
    if (!loop.frames || stillChanging(n)) return false;
    const auto& frames = loop.frames->getFrames();
    const std::string picture = n->getDisplayFrameName();
    if (frames.empty() || !frames.front().spriteFrame ||
        frames.front().spriteFrame->getName() == picture)
        return false;
    for (const engine::Animation::Frame& f : frames)
        if (f.spriteFrame && f.spriteFrame->getName() == picture) return true;
    return false;
}

}  // namespace

bool drawAlike(const PictureInfo& a, const PictureInfo& b) {
    return !a.colours.empty() && a.colours == b.colours && a.size == b.size &&
           a.opaque == b.opaque && a.shows == b.shows;
}

MotionStartCheck::MotionStartCheck(const PictureTable& pictures, Rect view)
    : pictures_(pictures), view_(view) {
    before_ = engine::motion_watch::set(
        [this](const std::vector<MotionStart>& started) { judge(started); });
}

MotionStartCheck::~MotionStartCheck() { engine::motion_watch::set(std::move(before_)); }

bool MotionStartCheck::loadPending(const std::string& path, const std::string& where) {
    std::ifstream in(path);
    if (!in) return false;
    where_ = where;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || line.compare(0, tab, where) != 0) continue;
        const std::size_t end = line.find('\t', tab + 1);
        pending_[line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1)] = line;
    }
    return true;
}

bool MotionStartCheck::loadExceptions(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || line.find_first_not_of(" \t", tab) == std::string::npos) {
            engine::log("motion check: %s:%d is not 'RULE PICTURE TAB reason'", path.c_str(),
                        lineNo);
            continue;
        }
        exceptions_[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return true;
}

Faults MotionStartCheck::take() { return std::exchange(faults_, {}); }

Faults MotionStartCheck::takeKnown() { return std::exchange(known_, {}); }

std::vector<std::string> MotionStartCheck::exceptionsUnmet() const {
    std::vector<std::string> out;
    for (const auto& [key, reason] : exceptions_)
        if (!met_.count(key)) out.push_back(key);
    return out;
}

std::vector<std::string> MotionStartCheck::pendingUnmet() const {
    std::vector<std::string> out;
    for (const auto& [key, line] : pending_)
        if (!met_.count(key)) out.push_back(line);
    std::sort(out.begin(), out.end());
    return out;
}

void MotionStartCheck::fault(const std::string& rule, const std::string& picture, const Node* node,
                             const std::string& what, const std::string& cover) {
    const std::string key = rule + " " + picture;
    // "RULE PICTURE under COVER" lets the fault pass only where that
    // picture is drawn over it; met under anything else, it is told.
    for (std::size_t at = cover.find("frame="); at != std::string::npos;
         at = cover.find("frame=", at + 1)) {
        const std::size_t from = at + 6, end = cover.find_first_of(" ,", from);
        const std::string under =
            key + " under " + cover.substr(from, end == std::string::npos ? end : end - from);
        if (exceptions_.count(under)) {
            met_.insert(under);
            return;
        }
    }
    keep(key, screenName(node->getScene()), describeNode(node), describeNode(node) + ": " + what,
         cover);
}

void MotionStartCheck::keep(const std::string& key, const std::string& screen,
                            const std::string& node, const std::string& what,
                            const std::string& cover) {
    if (!met_.insert(key).second || exceptions_.count(key)) return;
    const std::string line = screen + ": " + what + " [" + key + "]";
    lines_.push_back(where_ + "\t" + key + "\t" + screen + "\t" + node + "\t" +
                     (cover.empty() ? "-" : cover));
    (pending_.count(key) ? known_ : faults_).push_back(line);
}

void MotionStartCheck::report(const std::string& rule, const std::string& line) {
    // "screen NAME: NODE...": the node as describeNode names it first.
    constexpr std::string_view kScreen = "screen ";
    const std::size_t colon = line.find(": ");
    const bool named = line.rfind(kScreen, 0) == 0 && colon != std::string::npos;
    const std::string screen = named ? line.substr(kScreen.size(), colon - kScreen.size()) : "";
    const std::string rest = named ? line.substr(colon + 2) : line;
    std::string subject;
    for (const char* mark : {" frame=", " text=\""}) {
        const std::size_t at = rest.find(mark);
        if (at == std::string::npos) continue;
        const std::size_t from = at + 1;
        const std::size_t end =
            mark[1] == 'f' ? rest.find_first_of(" :,()", from) : rest.find('"', from + 6) + 1;
        subject = rest.substr(from, end == std::string::npos ? end : end - from);
        if (mark[1] == 'f') subject = subject.substr(6);
        break;
    }
    if (subject.empty()) subject = rest.substr(0, rest.find_first_of(" :"));
    keep(rule + " " + subject, screen, rest.substr(0, rest.find(": ")), rest, {});
}

void MotionStartCheck::judge(const std::vector<MotionStart>& started) {
    // A paused node (its screen under a hint or a pause) waits: its motion
    // is judged as it plays once the screen runs again. A motion surely ran
    // through each frame it played between its start and this one.
    const float dt = engine::Director::getInstance()->getDeltaTime();
    clock_ += dt;
    for (const std::unique_ptr<Watch>& w : watches_) {
        if (paused(w->node.get())) continue;
        if (w->age > 0) w->ran += dt;
        ++w->age;
    }
    front_.reset();  // the scene of this frame
    lookAgain();
    for (const MotionStart& s : started) {
        Node* n = s.node.get();
        if (s.kind == MotionStart::Kind::Refused) {
            // Whenever it shows, the node stands still where a loop was meant.
            const std::string picture = n->getDisplayFrameName();
            fault("still", picture.empty() ? n->getClassName() : picture, n,
                  "still: an endless loop held in a " + s.name +
                      " is refused by the engine and never runs: a person sees nothing move");
            continue;
        }
        if (s.kind == MotionStart::Kind::Picture)
            if (const auto it = loops_.find({n, int(MotionStart::Kind::Frames)});
                it != loops_.end())
                it->second.chosen = true;  // the game shows a picture of its own
        if (s.kind == MotionStart::Kind::Frames && loopRuns(n)) watchForStop(s);
        if (seenNow(n, false))
            judgeStart(s);
        else if (s.kind != MotionStart::Kind::Picture)
            wait(s, 0);  // a swap shown later is seen as it stands, not as a change
    }
    drawDue();
    watchDishes();
}

bool MotionStartCheck::seenNow(Node* n, bool waited) const {
    if (!n->isRunning() || !shown(n) || n->getDisplayedOpacity() == 0) return false;
    const std::optional<Rect> box = drawnBox(n);
    if (!box) return false;
    if (view_.size.width <= 0) return true;
    // Past a side of the screen it waits to come into view (one that waited,
    // until half of it shows: a customer walking in is not judged by the
    // sliver at the edge); above or below it, it is judged there (off screen).
    const Rect seen = seenPart(n, *box, view_);
    if (offTheScreen(*box, seen)) return offAboveOrBelow(*box, view_);
    return !waited || seen.size.width * seen.size.height >= box->size.width * box->size.height / 2;
}

void MotionStartCheck::wait(const MotionStart& s, std::size_t again) {
    // One a node and kind: a loop's later cycle stands for the ones before.
    for (Waiting& w : waiting_)
        if (w.start.node == s.node && w.start.kind == s.kind) {
            w = {s, again};
            return;
        }
    waiting_.push_back({s, again});
}

void MotionStartCheck::again(const MotionStart& s, float after, std::size_t step) {
    Loop& loop = loops_[{s.node.get(), int(s.kind)}];
    loop.start = s;
    loop.due = clock_ + after;
    loop.step = step;
}

void MotionStartCheck::watchForStop(const MotionStart& s) {
    Loop& loop = loops_[{s.node.get(), int(MotionStart::Kind::Frames)}];
    loop.start = s;
    loop.due = clock_ + kBehindLook;
    loop.heldOn.clear();
    loop.chosen = false;
}

void MotionStartCheck::lookAgain() {
    if (clock_ >= waitLook_ && !waiting_.empty()) {
        waitLook_ = clock_ + kWaitLook;
        std::vector<Waiting> now;
        std::erase_if(waiting_, [&](const Waiting& w) {
            Node* n = w.start.node.get();
            // Its motion over, or its node let go by the game: never shown.
            if (n->getReferenceCount() == 1 || !stillChanging(n)) return true;
            if (!seenNow(n, true)) return false;
            now.push_back(w);
            return true;
        });
        for (const Waiting& w : now) judgeStart(w.start, w.again);
    }
    std::vector<std::pair<MotionStart, std::size_t>> due;
    for (auto it = loops_.begin(); it != loops_.end();) {
        Loop& loop = it->second;
        Node* n = loop.start.node.get();
        if (loop.due > clock_) {
            ++it;
            continue;
        }
        const bool frames = loop.start.kind == MotionStart::Kind::Frames;
        if (n->getReferenceCount() == 1 || !n->isRunning()) {
            it = loops_.erase(it);
            continue;
        }
        if (paused(n)) {
            loop.due = clock_ + kBehindLook;
            ++it;
            continue;
        }
        if (!frames) {
            if (loopRuns(n)) due.emplace_back(loop.start, loop.step);
            it = loops_.erase(it);
            continue;
        }
        // A frame loop running is judged by its own cycles; one the game
        // stopped must not leave its piece standing mid-motion.
        if (loopRuns(n)) {
            loop.due = clock_ + kBehindLook;
            ++it;
            continue;
        }
        const std::string picture = n->getDisplayFrameName();
        if (loop.chosen || !heldMidLoop(n, loop.start) || !seenNow(n, false)) {
            it = loops_.erase(it);
            continue;
        }
        if (loop.heldOn != picture) {
            loop.heldOn = picture;
            loop.due = clock_ + kStoppedFor;
            ++it;
            continue;
        }
        fault("stopped", picture, n,
              "stopped: the frame loop on it ends while it still shows, held on " + picture +
                  ", a picture from the middle of the loop: a person sees it stand still "
                  "mid-motion");
        it = loops_.erase(it);
    }
    for (const auto& [s, step] : due)
        if (seenNow(s.node.get(), false))
            judgeStart(s, step);
        else
            wait(s, step);
}

void MotionStartCheck::judgeStart(const MotionStart& s, std::size_t again) {
    Node* n = s.node.get();
    const std::optional<Rect> drawn = drawnBox(n);
    if (!drawn) return;
    const Rect& box = *drawn;
    // Off the view, a motion is judged on the drawn screen alone (it may
    // come into view), or passed over without a drawer.
    if (view_.size.width > 0 && !view_.intersectsRect(box)) {
        if (drawer_ && pictureOf(n, pictures_)) follow(s, box, again);
        return;
    }
    const PictureInfo* info = pictureOf(n, pictures_);
    if (!info) return;
    const std::string picture = n->getDisplayFrameName();
    if (s.kind == MotionStart::Kind::Picture) {
        const PictureInfo* before = pictures_.find(s.name);
        if (before && s.name != picture && drawAlike(*before, *info))
            fault("swap", picture, n,
                  "shows " + picture + " in place of " + s.name +
                      ", which draws the same: a person sees no change");
        else
            follow(s, box, again);
        return;
    }
    if (drawnClear(*info) && !info->clearOnPurpose) {
        fault("clear", picture, n,
              "a motion starts on a picture the asset set draws clear: a person sees "
              "nothing of it move");
        return;
    }
    // Small only because what carries it grows or shrinks (a pop-in from
    // nothing): judged on the drawn screen alone.
    if (box.size.width < kLeastSeen && box.size.height < kLeastSeen && !carriedGrowing(n)) {
        fault("small", picture, n,
              "a motion starts on a picture drawn " + fmt(box.size.width) + " x " +
                  fmt(box.size.height) + " on the screen, under 8 x 8: too small to see move");
        return;
    }
    if (s.kind == MotionStart::Kind::Frames && s.frames) {
        const auto& frames = s.frames->getFrames();
        const PictureInfo* first = nullptr;
        bool alike = frames.size() > 1;
        for (std::size_t i = 0; i < frames.size() && alike; ++i) {
            const engine::SpriteFrame* f = frames[i].spriteFrame.get();
            const PictureInfo* fi = f ? pictures_.find(f->getName()) : nullptr;
            if (!fi)
                alike = false;
            else if (!first)
                first = fi;
            else
                alike = drawAlike(*first, *fi);
        }
        if (alike) {
            fault("frames", frames.front().spriteFrame->getName(), n,
                  "plays " + std::to_string(frames.size()) +
                      " frames that all draw the same: a person sees nothing play");
            return;
        }
    }
    follow(s, box, again);
}

}  // namespace screen_check
