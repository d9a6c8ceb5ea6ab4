#include "screen_check/motion_start.h"

#include <algorithm>
#include <fstream>
#include <optional>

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

// Whether a node and what carries it are shown (at any opacity).
bool shown(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Whether something that carries n grows or shrinks under an action.
bool carriedGrowing(const Node* n) {
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (const Node* p = n->getParent(); p; p = p->getParent())
        if (actions->isTargetChanging(p, engine::TargetChange::Scale)) return true;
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
    if (!met_.insert(key).second || exceptions_.count(key)) return;
    const std::string screen = screenName(node->getScene());
    const std::string line = screen + ": " + describeNode(node) + ": " + what + " [" + key + "]";
    lines_.push_back(where_ + "\t" + key + "\t" + screen + "\t" + describeNode(node) + "\t" +
                     (cover.empty() ? "-" : cover));
    (pending_.count(key) ? known_ : faults_).push_back(line);
}

void MotionStartCheck::judge(const std::vector<MotionStart>& started) {
    // A paused node (its screen under a hint or a pause) waits: its motion
    // is judged as it plays once the screen runs again. A motion surely ran
    // through each frame it played between its start and this one.
    const float dt = engine::Director::getInstance()->getDeltaTime();
    for (const std::unique_ptr<Watch>& w : watches_) {
        if (paused(w->node.get())) continue;
        if (w->age > 0) w->ran += dt;
        ++w->age;
    }
    front_.reset();  // the scene of this frame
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
        if (!n->isRunning() || !shown(n)) continue;
        const std::optional<Rect> drawn = drawnBox(n);
        if (!drawn) continue;
        const Rect& box = *drawn;
        // A picture drawn clear as its motion starts (a fade-in from nothing)
        // is judged on the drawn screen alone, once it shows.
        if (n->getDisplayedOpacity() == 0) {
            if (pictureOf(n, pictures_)) follow(s, box);
            continue;
        }
        // Off the view, a motion is judged on the drawn screen alone (it may
        // come into view), or passed over without a drawer.
        if (view_.size.width > 0 && !view_.intersectsRect(box)) {
            if (drawer_ && pictureOf(n, pictures_)) follow(s, box);
            continue;
        }
        const PictureInfo* info = pictureOf(n, pictures_);
        if (!info) continue;
        const std::string picture = n->getDisplayFrameName();
        if (s.kind == MotionStart::Kind::Picture) {
            const PictureInfo* before = pictures_.find(s.name);
            if (before && s.name != picture && drawAlike(*before, *info))
                fault("swap", picture, n,
                      "shows " + picture + " in place of " + s.name +
                          ", which draws the same: a person sees no change");
            else
                follow(s, box);
            continue;
        }
        if (drawnClear(*info) && !info->clearOnPurpose) {
            fault("clear", picture, n,
                  "a motion starts on a picture the asset set draws clear: a person sees "
                  "nothing of it move");
            continue;
        }
        // Small only because what carries it grows or shrinks (a pop-in from
        // nothing): judged on the drawn screen alone.
        if (box.size.width < kLeastSeen && box.size.height < kLeastSeen && !carriedGrowing(n)) {
            fault("small", picture, n,
                  "a motion starts on a picture drawn " + fmt(box.size.width) + " x " +
                      fmt(box.size.height) + " on the screen, under 8 x 8: too small to see move");
            continue;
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
                continue;
            }
        }
        follow(s, box);
    }
    drawDue();
}

}  // namespace screen_check
