// The motion check on the drawn screen: each motion's box drawn as it starts
// and again while it runs, and what a box that does not change shows.

#include "screen_check/motion_seen.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/action.h"
#include "engine/animation.h"
#include "engine/director.h"
#include "engine/motion_watch.h"
#include "engine/node_query.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "screen_check/motion_start.h"
#include "screen_check/scene_reading.h"

namespace screen_check {

using engine::MotionStart;

// The skeleton tracks a look reads.
constexpr int kTracks = 4;

// The picture a node draws as the table knows it: a sprite's, a skeleton's,
// a bar's or a nine-slice's.
const PictureInfo* pictureOf(const Node* n, const PictureTable& pictures) {
    const std::string cls = n->getClassName();
    if (cls == "ProgressTimer" || cls == "Scale9Sprite")
        return pictures.find(n->getDisplayFrameName());
    return infoOf(n, pictures);
}

// The box a node draws on the screen at its rest size: the node at scale 1
// while an action scales it, and what carries it at 1 while it grows from
// nothing (a pop-in, the node's or its dial's, is judged at the size it grows
// to), else at the scale it has (a machine that throbs while it pours). Empty
// when a node of the chain stands at scale 0 with nothing growing it: put
// away.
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
            if (p == n || p->getScaleX() == 0 || p->getScaleY() == 0) {
                p->setScaleX(1);
                p->setScaleY(1);
            }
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

bool Look::operator==(const Look& o) const {
    const auto& a = world;
    const auto& b = o.world;
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty &&
           opacity == o.opacity && colour == o.colour && visible == o.visible &&
           picture == o.picture && progress == o.progress && animation == o.animation &&
           time == o.time;
}

Look lookOf(const Node* n) {
    Look l;
    l.world = n->getNodeToWorldTransform();
    l.opacity = n->getDisplayedOpacity();
    l.colour = n->getDisplayedColor();
    l.visible = engine::isNodeVisible(n);
    l.picture = n->getDisplayFrameName();
    if (const auto* bar = dynamic_cast<const engine::ProgressTimer*>(n))
        l.progress = bar->getPercentage();
    if (const auto* skeleton = dynamic_cast<const engine::SkeletonAnimation*>(n))
        for (int track = 0; track < kTracks; ++track)
            if (const engine::TrackEntry* e = skeleton->getCurrent(track)) {
                l.animation += e->animation + ";";
                l.time += e->trackTime;
            }
    return l;
}

bool stillChanging(const Node* n) {
    if (engine::Director::getInstance()->getActionManager()->isTargetChanging(
            n, engine::TargetChange::Look))
        return true;
    const auto* skeleton = dynamic_cast<const engine::SkeletonAnimation*>(n);
    for (int track = 0; skeleton && track < kTracks; ++track)
        if (const engine::TrackEntry* e = skeleton->getCurrent(track);
            e && (e->loop || e->trackTime < e->duration))
            return true;
    return false;
}

bool paused(const Node* n) {
    engine::Director* director = engine::Director::getInstance();
    return director->getActionManager()->isTargetPaused(n) ||
           director->getScheduler()->isTargetPaused(n);
}

float coveredShare(Node* n, const Rect& box, const PictureTable& pictures, std::string& covers) {
    covers.clear();
    Node* root = n->getScene();
    if (!root) return 0;
    const std::vector<Node*> drawn = drawnInOrder(root, false);
    const auto at = std::find(drawn.begin(), drawn.end(), n);
    if (at == drawn.end()) return 0;
    constexpr int kGrid = 6;
    int covered = 0;
    std::map<Node*, int> by;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const Vec2 p(box.origin.x + box.size.width * (float(i) + 0.5f) / kGrid,
                         box.origin.y + box.size.height * (float(j) + 0.5f) / kGrid);
            // The topmost cover over the point is the one a person sees.
            for (auto it = drawn.end(); it != at + 1;) {
                Node* m = *--it;
                if (isAncestor(n, m) || !opaqueAt(m, p, pictures)) continue;
                ++covered;
                ++by[m];
                break;
            }
        }
    std::vector<std::pair<int, Node*>> order;
    for (const auto& [m, count] : by) order.emplace_back(-count, m);
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < order.size() && i < 2; ++i)
        covers += (covers.empty() ? "" : ", ") + describeNode(order[i].second);
    return float(covered) / float(kGrid * kGrid);
}

int pixelsChanged(const BoxPixels& a, const BoxPixels& b) {
    if (a.w != b.w || a.h != b.h || a.argb.size() != b.argb.size()) return int(a.argb.size());
    int changed = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) {
        const uint32_t x = a.argb[i], y = b.argb[i];
        if (x == y) continue;
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int((x >> shift) & 0xff) - int((y >> shift) & 0xff)) >= kSeenStep) {
                ++changed;
                break;
            }
    }
    return changed;
}

int pixelsSpread(BoxPixels& low, BoxPixels& high, const BoxPixels& now) {
    const std::size_t count = now.argb.size();
    if (low.argb.size() != count || high.argb.size() != count) return int(count);
    // Raw pointers and plain compares: this runs over every pixel of every
    // watched box at each look, in the sanitizer build too.
    uint32_t* lows = low.argb.data();
    uint32_t* highs = high.argb.data();
    const uint32_t* values = now.argb.data();
    int spread = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t v = values[i];
        // Most pixels of a box never change: nothing to widen or count.
        if (v == lows[i] && v == highs[i]) continue;
        uint32_t lo = 0, hi = 0;
        bool wide = false;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t c = (v >> shift) & 0xff;
            uint32_t l = (lows[i] >> shift) & 0xff;
            uint32_t h = (highs[i] >> shift) & 0xff;
            if (c < l) l = c;
            if (c > h) h = c;
            lo |= l << shift;
            hi |= h << shift;
            if (shift < 24 && int(h - l) >= kSeenStep) wide = true;
        }
        lows[i] = lo;
        highs[i] = hi;
        spread += wide;
    }
    return spread;
}

bool changeSeen(int changed, float area) {
    return changed > 0 && float(changed) >= std::min(float(kSeenPixels), kSeenShare * area);
}

bool loopRuns(const Node* n) {
    const engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    return actions->getNumberOfRunningActionsInTarget(n) >
           actions->getNumberOfEndingActionsInTarget(n);
}

bool shown(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

Rect seenPart(const Node* n, const Rect& box, const Rect& view) {
    return clipToViews(n, view.size.width > 0 ? cutTo(box, view) : box);
}

bool offTheScreen(const Rect& box, const Rect& seen) {
    const float all = box.size.width * box.size.height;
    const float part = seen.size.width * seen.size.height;
    return part < kSeenPixels && part < all / 2;
}

bool offAboveOrBelow(const Rect& box, const Rect& view) {
    if (view.size.height <= 0) return false;
    const bool across = box.getMaxX() > view.getMinX() && box.getMinX() < view.getMaxX();
    const bool above =
        box.getMinY() >= view.getMaxY() - 1 && box.getMinY() < view.getMaxY() + view.size.height;
    const bool below =
        box.getMaxY() <= view.getMinY() + 1 && box.getMaxY() > view.getMinY() - view.size.height;
    return across && (above || below);
}

namespace {

// The share of a box's size drawn round it: what a hop or a pulse grows
// into, where its edges are seen to move.
constexpr float kMargin = 0.2f;

// Whether what carries n has put it out of sight: a carrier hidden or
// shrunk to nothing, or faded clear with it.
bool carrierGone(const Node* n) {
    for (const Node* p = n->getParent(); p; p = p->getParent())
        if (!p->isVisible() || p->getScaleX() == 0 || p->getScaleY() == 0) return true;
    return n->getOpacity() > 0 && n->getDisplayedOpacity() == 0;
}

// Seconds into a frame animation that it first shows a picture other than
// `shown`; 0 when its first frame does, or none does (it cannot be stopped
// before its look changes, or never changes it).
float firstNewPicture(const engine::Animation& frames, const std::string& shown) {
    float at = 0;
    for (const engine::Animation::Frame& f : frames.getFrames()) {
        if (f.spriteFrame && f.spriteFrame->getName() != shown) return at;
        at += f.delayUnits * frames.getDelayPerUnit();
    }
    return 0;
}

}  // namespace

bool MotionStartCheck::behindFront(Node* n) {
    Node* scene = n->getScene();
    if (!takesEveryTouch_ || !scene) return false;
    if (!front_ || front_->scene != scene) {
        front_ = std::make_unique<Front>();
        front_->scene = scene;
        const std::vector<Node*> drawn = drawnInOrder(scene, false);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            front_->order[drawn[i]] = i;
            if (drawn[i]->isRunning() && takesEveryTouch_(drawn[i])) {
                front_->front = drawn[i];
                front_->at = i;
            }
        }
    }
    const Node* front = front_->front;
    if (!front || n == front || isAncestor(front, n)) return false;
    // Drawn over the screen in front (a flying coin, the tutorial's hand), it is seen.
    for (const Node* p = n; p; p = p->getParent())
        if (const auto it = front_->order.find(p); it != front_->order.end())
            return it->second < front_->at;
    return false;
}

void MotionStartCheck::follow(const MotionStart& s, const Rect& box, std::size_t judgedBefore) {
    if (!drawer_ || box.size.width <= 0 || box.size.height <= 0) return;
    Node* n = s.node.get();
    if (behindFront(n)) {
        // An endless loop behind the screen in front is judged once that
        // screen is gone from over it (a map under the level select it opens).
        again(s, kBehindLook, judgedBefore);
        return;
    }
    const std::string picture = n->getDisplayFrameName();
    // A picture already faulted, or a node already followed, is not drawn again.
    for (const char* rule : {"covered", "alike", "still", "off screen"})
        if (met_.count(std::string(rule) + " " + picture)) return;
    for (const std::unique_ptr<Watch>& w : watches_)
        if (w->node.get() == n && !w->done) return;
    // A frame animation the game stops in the frame it starts (a loop's new
    // cycle a reset ends at once) is never drawn; one that ran its course
    // within the frame is judged.
    if (s.kind == MotionStart::Kind::Frames && s.frames && !stillChanging(n) &&
        s.frames->getDuration() * float(s.frames->getLoops()) >
            engine::Director::getInstance()->getDeltaTime())
        return;
    auto w = std::make_unique<Watch>();
    w->node = n;
    w->picture = picture;
    w->box = seenPart(n, box, view_);
    const float dx = box.size.width * kMargin, dy = box.size.height * kMargin;
    w->around = seenPart(n,
                         Rect(box.origin.x - dx, box.origin.y - dy, box.size.width + 2 * dx,
                              box.size.height + 2 * dy),
                         view_);
    w->offScreen = offTheScreen(box, w->box);
    // Past a side, or parked far away: judged once it shows (seenNow).
    if (w->offScreen && !offAboveOrBelow(box, view_)) return;
    w->start = lookOf(n);
    w->kind = s.kind;
    w->origin = s;
    w->again = judgedBefore;
    if (s.kind == MotionStart::Kind::Frames && s.frames)
        w->changeDue = firstNewPicture(*s.frames, w->start.picture);
    if (s.kind == MotionStart::Kind::Action) w->runs = s.duration;
    if (s.kind == MotionStart::Kind::Picture) {
        w->start.picture = s.name;
        w->shown = s.shown;
    }
    watches_.push_back(std::move(w));
}

void MotionStartCheck::drawDue() {
    std::vector<Watch*> firsts, swaps, looks;
    for (const std::unique_ptr<Watch>& p : watches_) {
        Watch& w = *p;
        Node* n = w.node.get();
        if (!n->isRunning()) {
            w.done = true;  // taken away: judged by nobody
            continue;
        }
        const bool changing = stillChanging(n);
        const Look now = lookOf(n);
        // Followed from the frame it shows (seenNow), it is seen at its start.
        if (w.changedAt < 0 && !(now == w.start)) w.changedAt = w.age;
        if (w.offScreen) {
            // Followed until it comes into view, or its motion ends out of it.
            const std::optional<Rect> box = drawnBox(n);
            if (box && !offTheScreen(*box, seenPart(n, *box, view_))) {
                w.done = true;
            } else if ((!changing && w.age > 0) || w.age >= kFollowFrames) {
                if (!behindFront(n))
                    fault("off screen", w.picture, n,
                          "off screen: a motion runs on it while its box " +
                              span(box ? *box : Rect()) +
                              " lies off the screen: a person sees nothing of it move");
                w.done = true;
            }
            continue;
        }
        if (!w.drawn) (w.shown ? swaps : firsts).push_back(&w);
        if (w.changedAt < 0) {
            // Nothing of its look changes while its motion runs. An action
            // that changes nothing (a tween to the value the node has) is no
            // motion; an animation that does not play is. One the game stops
            // before its first new picture is due (a machine's reset in the
            // first frame of its loop's cycle) was never meant to be seen.
            if ((!changing && w.age > 0) || w.age >= kFollowFrames) {
                const bool stoppedBeforeDue = !changing && w.ran < w.changeDue;
                if (w.kind != MotionStart::Kind::Action && !stoppedBeforeDue && !behindFront(n))
                    fault("still", w.picture, n,
                          "still: an animation starts on it and nothing of how it is drawn "
                          "changes: a person sees nothing move");
                w.done = true;
            }
            continue;
        }
        if (lookDue(w)) looks.push_back(&w);
    }
    std::vector<Rect> boxes;
    std::vector<BoxPixels> out;
    if (!swaps.empty()) {
        // A swap's first look is the picture it showed before, put back a moment.
        std::vector<engine::RefPtr<engine::SpriteFrame>> now;
        {
            const engine::motion_watch::FramesPlaying quiet;
            for (Watch* w : swaps) {
                auto* sprite = static_cast<engine::Sprite*>(w->node.get());
                now.emplace_back(sprite->getSpriteFrame());
                sprite->setSpriteFrame(w->shown.get());
                boxes.push_back(w->around);
            }
            const bool drew = drawer_->draw(boxes, out);
            for (std::size_t i = 0; i < swaps.size(); ++i) {
                static_cast<engine::Sprite*>(swaps[i]->node.get())->setSpriteFrame(now[i].get());
                if (drew && i < out.size()) swaps[i]->low = swaps[i]->high = std::move(out[i]);
                swaps[i]->drawn = drew;
            }
        }
        boxes.clear();
        out.clear();
    }
    std::vector<Watch*> all = firsts;
    for (Watch* w : looks)
        if (w->drawn) all.push_back(w);
    if (!all.empty()) {
        for (Watch* w : all) boxes.push_back(w->around);
        if (drawer_->draw(boxes, out) && out.size() == all.size()) {
            for (std::size_t i = 0; i < all.size(); ++i) {
                Watch& w = *all[i];
                if (!w.drawn) {
                    w.low = w.high = std::move(out[i]);
                    w.drawn = true;
                    continue;
                }
                // The share is of the node's own box: the margin drawn round
                // it would ask a small piece for more pixels than it draws.
                const float area = w.box.size.width * w.box.size.height;
                // Seen now, or gone from sight with what carries it before it
                // was (a station's bar shrunk away at a serve as the glow on
                // it pulses): that going is a motion of its own, judged as it
                // started. An endless loop is judged again later in its life.
                const bool seen = changeSeen(pixelsSpread(w.low, w.high, out[i]), area);
                if (seen || carrierGone(w.node.get())) {
                    w.done = true;
                    if (w.kind == MotionStart::Kind::Action && w.origin.duration == 0)
                        again(w.origin, kAgainAfter[std::min(w.again, std::size(kAgainAfter) - 1)],
                              w.again + 1);
                } else if (lastLook(w)) {
                    conclude(w);
                    w.done = true;
                }
            }
        } else {
            for (Watch* w : all) w->done = true;  // nothing to judge with
        }
    }
    std::erase_if(watches_, [](const std::unique_ptr<Watch>& w) { return w->done; });
}

bool MotionStartCheck::lookDue(const Watch& w) {
    constexpr std::size_t early = std::size(kLookFrames);
    if (w.nextLook < early) return w.age >= w.changedAt + kLookFrames[w.nextLook];
    return w.ran >= kLongRunShares[w.nextLook - early] * w.runs;
}

bool MotionStartCheck::lastLook(Watch& w) {
    constexpr std::size_t early = std::size(kLookFrames);
    constexpr std::size_t all = early + std::size(kLongRunShares);
    // Past the early drawings, only the shares of a long run still ahead,
    // and not far ahead.
    const auto ahead = [&w](float share) {
        const float at = share * w.runs;
        return at > w.ran && at <= kLongestLook;
    };
    ++w.nextLook;
    while (w.nextLook >= early && w.nextLook < all && !ahead(kLongRunShares[w.nextLook - early]))
        ++w.nextLook;
    return w.nextLook >= all;
}

void MotionStartCheck::conclude(Watch& w) {
    Node* n = w.node.get();
    if (behindFront(n)) return;  // under a popup since it started
    // A loop's cycle on a piece gone from sight by now (a pan's oil faded and
    // shrunk to nothing as it cooks away) is seen as the piece going: that
    // fade is a motion of its own, judged as it started.
    if (w.kind == MotionStart::Kind::Frames && (n->getDisplayedOpacity() == 0 || !drawnBox(n)))
        return;
    // An endless loop seen before and judged again as it faded out (a
    // sparkle between its flashes), drawn clear by now, is judged once more
    // when it shows.
    if (w.again > 0 && w.kind == MotionStart::Kind::Action && w.origin.duration == 0 &&
        n->getDisplayedOpacity() == 0) {
        again(w.origin, 0, w.again);
        return;
    }
    std::string covers;
    if (coveredShare(n, w.box, pictures_, covers) >= 0.5f) {
        fault("covered", w.picture, n,
              "covered: its box " + span(w.box) + " does not change on the screen while it " +
                  "moves, under " + covers,
              covers);
        return;
    }
    fault("alike", w.picture, n,
          "alike: its look changes (a turn, a fade, frames, a swap) but its box " + span(w.box) +
              " draws as before on the screen (a round picture turned, a fade over a picture "
              "drawn the same)" +
              (covers.empty() ? "" : "; partly under " + covers),
          covers);
}

}  // namespace screen_check
