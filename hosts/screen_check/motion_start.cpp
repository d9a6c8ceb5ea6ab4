#include "screen_check/motion_start.h"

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
#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

using engine::MotionStart;

// The least a picture, across or up, must draw on the screen to be seen.
constexpr float kLeastSeen = 8.0f;

// The picture a node draws as the table knows it: a sprite's, a skeleton's,
// a bar's or a nine-slice's.
const PictureInfo* pictureOf(const Node* n, const PictureTable& pictures) {
    const std::string cls = n->getClassName();
    if (cls == "ProgressTimer" || cls == "Scale9Sprite")
        return pictures.find(n->getDisplayFrameName());
    return infoOf(n, pictures);
}

// The box a node draws on the screen at its rest size: the node and what
// carries it at scale 1 while an action scales them (a pop-in from nothing,
// the node's or its dial's, is judged at the size it grows to). Empty when a
// node of the chain stands at scale 0 with nothing growing it: put away.
std::optional<Rect> drawnBox(Node* n) {
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    struct Kept {
        Node* node;
        float x, y;
    };
    std::vector<Kept> kept;
    bool away = false;
    for (Node* p = n; p; p = p->getParent()) {
        if (actions->isTargetChanging(p, engine::TargetChange::Scale)) {
            kept.push_back({p, p->getScaleX(), p->getScaleY()});
            p->setScaleX(1);
            p->setScaleY(1);
        } else if (p->getScaleX() == 0 || p->getScaleY() == 0) {
            away = true;
        }
    }
    const Rect box = engine::worldBoundingBox(n);
    for (const Kept& k : kept) {
        k.node->setScaleX(k.x);
        k.node->setScaleY(k.y);
    }
    if (away) return std::nullopt;
    return box;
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

std::vector<std::string> MotionStartCheck::exceptionsUnmet() const {
    std::vector<std::string> out;
    for (const auto& [key, reason] : exceptions_)
        if (!met_.count(key)) out.push_back(key);
    return out;
}

void MotionStartCheck::fault(const std::string& rule, const std::string& picture, const Node* node,
                             const std::string& what) {
    const std::string key = rule + " " + picture;
    if (!met_.insert(key).second || exceptions_.count(key)) return;
    faults_.push_back(screenName(node->getScene()) + ": " + describeNode(node) + ": " + what +
                      " [" + key + "]");
}

void MotionStartCheck::judge(const std::vector<MotionStart>& started) {
    for (const MotionStart& s : started) {
        Node* n = s.node.get();
        if (!n->isRunning() || !engine::isNodeVisible(n)) continue;
        const std::optional<Rect> drawn = drawnBox(n);
        if (!drawn || (view_.size.width > 0 && !view_.intersectsRect(*drawn))) continue;
        const Rect& box = *drawn;
        const PictureInfo* info = pictureOf(n, pictures_);
        if (!info) continue;
        const std::string picture = n->getDisplayFrameName();
        if (s.kind == MotionStart::Kind::Picture) {
            const PictureInfo* before = pictures_.find(s.name);
            if (before && s.name != picture && drawAlike(*before, *info))
                fault("swap", picture, n,
                      "shows " + picture + " in place of " + s.name +
                          ", which draws the same: a person sees no change");
            continue;
        }
        if (drawnClear(*info) && !info->clearOnPurpose) {
            fault("clear", picture, n,
                  "a motion starts on a picture the asset set draws clear: a person sees "
                  "nothing of it move");
            continue;
        }
        if (box.size.width < kLeastSeen && box.size.height < kLeastSeen) {
            fault("small", picture, n,
                  "a motion starts on a picture drawn " + fmt(box.size.width) + " x " +
                      fmt(box.size.height) + " on the screen, under 8 x 8: too small to see move");
            continue;
        }
        if (s.kind != MotionStart::Kind::Frames || !s.frames) continue;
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
        if (alike)
            fault("frames", frames.front().spriteFrame->getName(), n,
                  "plays " + std::to_string(frames.size()) +
                      " frames that all draw the same: a person sees nothing play");
    }
}

}  // namespace screen_check
