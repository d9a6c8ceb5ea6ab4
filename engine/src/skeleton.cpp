/*
 * Plays named animations on numbered tracks and turns the resulting poses into quads for the
 * renderer. Each update moves the tracks forward in time, samples the motions into one pose per
 * slot plus one for the whole figure, and lastly hands queued events to the listeners. Drawing
 * reads only those stored poses and colours, so a pose stays on screen until something writes over
 * it. Slots, parts, poses and part textures are parallel arrays sharing one index, sized together
 * at initialisation. Entries belong to their track; the pointers handed out are borrowed.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "create_with.h"
#include "engine/log.h"
#include "engine/motion_watch.h"
#include "engine/render.h"

namespace engine {
namespace {

// Passes completed by `e` at its current track time, counted in double and
// held to the int range: an animation far shorter than a frame would
// otherwise overflow the count.
int completedPasses(const TrackEntry& e, int before) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // With no length to divide by, a loop counts one pass per call and a single play counts one
    // pass in total, so it can still finish.
    if (!(e.duration > 0)) return before + ((e.loop || before == 0) && before < kMax ? 1 : 0);
    if (!e.loop) return e.trackTime >= e.duration ? 1 : 0;
    const double passes = std::floor(static_cast<double>(e.trackTime) / e.duration);
    if (!(passes >= 0)) return before;
    return passes >= kMax ? kMax : static_cast<int>(passes);
}

// Complete events one entry queues in one frame. A long frame over a short
// loop reports every pass; a loop far shorter than a frame (a broken or
// hostile description) must not queue millions of events a frame.
constexpr int kMaxCompletesPerFrame = 16;

// Turns (clockwise, as node rotations) and scales about `pivot`, then moves
// by the pose's offset.
AffineTransform poseAbout(const Vec2& pivot, const SkeletonPose& p) {
    // An unturned, unscaled pose needs no pivot, so the sine and cosine are skipped.
    if (p.rotation == 0 && p.scaleX == 1 && p.scaleY == 1)
        return AffineTransform::translation(p.offset.x, p.offset.y);
    const float r = degreesToRadians(p.rotation);
    const float cs = std::cos(r), sn = std::sin(r);
    AffineTransform m{cs * p.scaleX, -sn * p.scaleX, sn * p.scaleY, cs * p.scaleY, 0, 0};
    // The matrix has no translation yet, so this shows where turning and scaling alone would carry
    // the pivot; the next lines shift it back. With pivot (10, 0), a 90 degree turn and no offset,
    // it lands on (0, -10), the shift becomes (10, 10), and the pivot stays at (10, 0).
    const Vec2 moved = m.apply(pivot);
    m.tx = pivot.x + p.offset.x - moved.x;
    m.ty = pivot.y + p.offset.y - moved.y;
    return m;
}

Color4F tinted(const Color4F& a, const Color4F& b) {
    return Color4F(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// Clamping comes first so that tints above 1 saturate instead of wrapping in the cast; 0.5 gives
// 127.5, which rounds to 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Where a track's entry stands in its animation: a loop wraps, a single pass
// holds its end.
float animationTime(const TrackEntry& e) {
    if (!(e.duration > 0)) return 0;
    if (!e.loop) return std::min(e.trackTime, e.duration);
    // A 2 second loop at track time 5 stands at 1.
    const float t = std::fmod(e.trackTime, e.duration);
    return t >= 0 ? t : 0;
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile,
                                                     const std::string& atlasFile, float scale) {
    SkeletonData data;
    SkeletonData::load(skeletonFile, data);  // a missing file leaves no animations
    return createWith<SkeletonAnimation>(
        [&](SkeletonAnimation& s) { return s.initWithData(data, skeletonFile, atlasFile, scale); });
}

SkeletonAnimation* SkeletonAnimation::createWithData(const SkeletonData& data, float scale) {
    return createWith<SkeletonAnimation>(
        [&](SkeletonAnimation& s) { return s.initWithData(data, "", "", scale); });
}

bool SkeletonAnimation::initWithData(const SkeletonData& data, const std::string& skeletonFile,
                                     const std::string& atlasFile, float scale) {
    if (!Node::init()) return false;
    data_ = data;
    skeletonFile_ = skeletonFile;
    atlasFile_ = atlasFile;
    scale_ = scale;
    for (const std::string& name : data_.slots) slots_.push_back(SkeletonSlot{name, Color4F()});
    // Slots described without a part get a default one, so every slot index is also valid in
    // data_.parts.
    data_.parts.resize(data_.slots.size());
    for (std::size_t i = 0; i < data_.slots.size(); ++i) poses_.push_back(data_.restPose(int(i)));
    partTextures_.resize(data_.slots.size());
    for (std::size_t i = 0; i < data_.parts.size(); ++i) {
        const std::string& picture = data_.parts[i].picture;
        // A part without a picture is not an error: it draws nothing but can still carry child
        // parts.
        if (picture.empty()) continue;
        partTextures_[i] = TextureCache::getInstance()->addImage(picture);
        if (!partTextures_[i])
            log("SkeletonAnimation: no picture '%s' for slot '%s'; drawn as a box", picture.c_str(),
                data_.slots[i].c_str());
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The node's size includes the scale, while data_ keeps its own units; getDrawnPieces applies
    // the scale to the pieces separately.
    setContentSize(data_.size * scale_);
    if (!data_.picture.empty()) {
        picture_ = TextureCache::getInstance()->addImage(data_.picture);
        if (!picture_)
            log("SkeletonAnimation: no picture '%s'; drawn as a box", data_.picture.c_str());
    }
    return true;
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return data_.animations.count(name) != 0;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    auto it = data_.animations.find(name);
    return it == data_.animations.end() ? 0 : it->second;
}

// Both callers run this before touching the track, so an unknown name is logged and whatever is
// playing carries on undisturbed.
std::unique_ptr<TrackEntry> SkeletonAnimation::makeEntry(int track, const std::string& name,
                                                         bool loop) const {
    if (!hasAnimation(name)) {
        log("SkeletonAnimation: no animation '%s' in '%s'", name.c_str(), skeletonFile_.c_str());
        return nullptr;
    }
    auto e = std::make_unique<TrackEntry>();
    e->trackIndex = track;
    e->animation = name;
    e->loop = loop;
    e->duration = getAnimationDuration(name);
    return e;
}

// Rebuilds the raw next pointers from the owning list. It has to run after entries are queued or
// promoted, since advance looks at next, not at the queue, to decide whether a switch is due.
void SkeletonAnimation::relink(Track& t) {
    TrackEntry* prev = t.current.get();
    for (auto& q : t.queue) {
        if (prev) prev->next = q.get();
        prev = q.get();
    }
    if (prev) prev->next = nullptr;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    auto entry = makeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    // Ending the old entry first puts its End event ahead of the new Start. It also drops the
    // queue and destroys the entries, so pointers obtained earlier for this track must not be used
    // again.
    endTrack(t);
    t.current = std::move(entry);
    queueEvent(EventKind::Start, *t.current);
    if (motion_watch::watching())
        motion_watch::started({MotionStart::Kind::Skeleton, this, nullptr, name});
    return t.current.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop,
                                            float delay) {
    auto entry = makeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    // On an idle track the entry becomes current at once and its Start is queued now, even if a
    // delay still has to run out in advance.
    if (!t.current) {
        entry->delay = std::max(0.0f, delay);
        t.current = std::move(entry);
        queueEvent(EventKind::Start, *t.current);
        if (motion_watch::watching())
            motion_watch::started({MotionStart::Kind::Skeleton, this, nullptr, name});
        return t.current.get();
    }
    const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
    // A queued entry's delay is a point on its predecessor's track time. Zero or less counts back
    // from the end of one pass: after a 2 second animation, -0.5 switches at 1.5. A positive value
    // is used as it is.
    entry->delay = std::max(0.0f, delay <= 0 ? last->duration + delay : delay);
    t.queue.push_back(std::move(entry));
    relink(t);
    return t.queue.back().get();
}

// Looks the track up without creating it; null means the track was never used, was cleared or has
// played out.
TrackEntry* SkeletonAnimation::getCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current.get();
}

// Only the current entry gets an End event, as queued ones never started. The emptied track stays
// in the map and the poses are left as they were.
void SkeletonAnimation::endTrack(Track& t) {
    if (t.current) queueEvent(EventKind::End, *t.current);
    t.current.reset();
    t.queue.clear();
}

void SkeletonAnimation::clearTrack(int track) {
    auto it = tracks_.find(track);
    if (it != tracks_.end()) endTrack(it->second);
}

void SkeletonAnimation::clearTracks() {
    for (auto& [index, t] : tracks_) endTrack(t);
}

// Playing tracks write their poses again on the next update, so this lasts only for slots that no
// current animation moves.
void SkeletonAnimation::setToSetupPose() {
    setSlotsToSetupPose();
    for (std::size_t i = 0; i < poses_.size(); ++i) poses_[i] = data_.restPose(int(i));
    figurePose_ = SkeletonPose{};
}

// Slot colours are separate from the animated tints: motions never write them, so a colour set
// through findSlot stays until this reset.
void SkeletonAnimation::setSlotsToSetupPose() {
    for (SkeletonSlot& s : slots_) s.color = Color4F();
}

SkeletonSlot* SkeletonAnimation::findSlot(const std::string& name) {
    for (SkeletonSlot& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

// An empty search text matches every slot.
std::vector<SkeletonSlot*> SkeletonAnimation::findSlotsContaining(const std::string& part) {
    std::vector<SkeletonSlot*> found;
    for (SkeletonSlot& s : slots_)
        if (s.name.find(part) != std::string::npos) found.push_back(&s);
    return found;
}

void SkeletonAnimation::queueEvent(EventKind kind, const TrackEntry& entry) {
    TrackEntry copy = entry;
    copy.next = nullptr;  // the live chain may be gone by the time listeners run
    events_.emplace_back(kind, copy);
}

void SkeletonAnimation::advance(Track& t, float dt) {
    // Several entries can finish within one long frame; each leftover carries on.
    while (t.current) {
        TrackEntry* e = t.current.get();
        // A current entry's delay is the wait still to run. Time left after it expires is spent on
        // the animation within the same frame.
        if (e->delay > 0) {
            if (dt < e->delay) {
                e->delay -= dt;
                return;
            }
            dt -= e->delay;
            e->delay = 0;
        }
        const TrackEntry* n = e->next;
        const float end = e->trackTime + dt;
        const float switchAt = n ? n->delay : std::numeric_limits<float>::infinity();
        const int passesBefore = e->completedLoops;
        // Stopping at the switch point keeps passes beyond it from being counted for the outgoing
        // entry.
        e->trackTime = std::min(end, switchAt);
        const int passes = completedPasses(*e, passesBefore);
        // Passes above the cap are dropped, not postponed, because completedLoops takes the full
        // count. A 0.125 second loop in a 2.5 second frame makes 20 passes but queues 16 events.
        const int completes = std::min(passes - passesBefore, kMaxCompletesPerFrame);
        for (int i = 0; i < completes; ++i) queueEvent(EventKind::Complete, *e);
        e->completedLoops = passes;
        if (n && end >= switchAt) {
            applyEntry(*e);  // its last pose shows until the next one keys the slot
            queueEvent(EventKind::End, *e);
            // This destroys the outgoing entry, so e must not be used from here on.
            t.current = std::move(t.queue.front());
            t.queue.erase(t.queue.begin());
            relink(t);
            // The delay has served as the switch point; left in place it would be waited out a
            // second time as a start delay.
            t.current->delay = 0;
            queueEvent(EventKind::Start, *t.current);
            if (motion_watch::watching())
                motion_watch::started(
                    {MotionStart::Kind::Skeleton, this, nullptr, t.current->animation});
            // The overshoot goes to the new entry: at 0.9, a step of 0.3 with a switch at 1.0
            // leaves 0.2. Each round uses up one queued entry, so the loop ends.
            dt = end - switchAt;
            continue;
        }
        // A single play with nothing queued ends itself. With a successor it holds its last pose
        // until the switch point, and a loop without one runs on.
        if (!n && !e->loop && passes > 0) {
            applyEntry(*e);
            queueEvent(EventKind::End, *e);
            t.current.reset();
        }
        return;
    }
}

void SkeletonAnimation::dispatchEvents() {
    // Listeners may start or clear animations, which queues new events. Taking the list out first
    // keeps this iteration valid and leaves those events for the next update.
    auto events = std::move(events_);
    events_.clear();
    for (const auto& [kind, entry] : events) {
        const Listener& l = kind == EventKind::Start      ? startListener_
                            : kind == EventKind::Complete ? completeListener_
                                                          : endListener_;
        if (l) l(entry);
    }
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    RefPtr<SkeletonAnimation> keepAlive(this);  // a listener may remove this node
    const float scaled = dt * timeScale_;
    // At a time scale of zero or below the tracks stand still, but poses are still applied and
    // queued events still delivered. Listeners run last, when no loop over tracks_ is active, so
    // they may change tracks freely.
    if (scaled > 0)
        for (auto& [index, t] : tracks_) advance(t, scaled);
    applyTracks();
    dispatchEvents();
}

void SkeletonAnimation::applyTracks() {
    // An entry still waiting out its delay writes nothing, so the earlier pose remains visible.
    for (const auto& [index, t] : tracks_)  // in index order: a later track wins
        if (t.current && !(t.current->delay > 0)) applyEntry(*t.current);
}

void SkeletonAnimation::applyEntry(const TrackEntry& e) {
    auto motion = data_.motions.find(e.animation);
    // An animation may have a duration but no motion data; its events still fire while the poses
    // stay put.
    if (motion == data_.motions.end()) return;
    const float time = animationTime(e);
    for (const SkeletonChannel& c : motion->second) {
        // A negative slot addresses the whole figure, sampled against a neutral pose; the others
        // are sampled against their slot's rest pose. Slots without a channel keep their last
        // pose.
        if (c.slot < 0)
            figurePose_ = samplePose(c, time, SkeletonPose{});
        else if (c.slot < int(poses_.size()))
            poses_[c.slot] = samplePose(c, time, data_.restPose(c.slot));
    }
}

// The result refers to a member that the next call clears and refills, so callers must finish with
// it or copy it first.
const std::vector<SkeletonPiece>& SkeletonAnimation::getDrawnPieces() {
    pieces_.clear();
    const Color4F node(displayedColor_.r / 255.0f, displayedColor_.g / 255.0f,
                       displayedColor_.b / 255.0f, displayedOpacity_ / 255.0f);
    const AffineTransform figure =
        AffineTransform{scale_, 0, 0, scale_, 0, 0}.concat(poseAbout(data_.pivot, figurePose_));
    auto add = [&](int slot, const Texture2D* texture, const Rect& box,
                   const AffineTransform& local, const Color4F& color) {
        if (!(color.a > 0)) return;  // a hidden slot leaves nothing on screen
        SkeletonPiece& p = pieces_.emplace_back();
        p.slot = slot;
        p.texture = texture;
        p.color = color;
        // Lower edge first, left before right; draw lists its texture corners in the same order.
        const Vec2 corners[4] = {{box.getMinX(), box.getMinY()},
                                 {box.getMaxX(), box.getMinY()},
                                 {box.getMinX(), box.getMaxY()},
                                 {box.getMaxX(), box.getMaxY()}};
        for (int i = 0; i < 4; ++i) p.corners[i] = local.apply(corners[i]);
    };
    const Color4F whole = tinted(node, figurePose_.tint);
    // A skeleton without parts is one picture, reported as slot -1; only the figure's pose and
    // tint affect it, not the slots.
    if (!data_.hasParts()) {
        add(-1, picture_.get(), Rect(0, 0, data_.size.width, data_.size.height), figure, whole);
        return pieces_;
    }
    // A part is carried by its parent's pose (parents come first) and
    // drawn by its own and the figure's colour, not its parent's.
    placed_.resize(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SkeletonPart& part = data_.parts[i];
        const AffineTransform& base = part.parent >= 0 ? placed_[part.parent] : figure;
        // Stored before the picture and alpha checks, so a part that draws nothing still carries
        // its children.
        placed_[i] = base.concat(poseAbout(part.pivot, poses_[i]));
        if (part.picture.empty()) continue;
        // The factors multiply: a figure at alpha 0.5 with a slot colour at alpha 0.5 and an
        // untinted pose draws at 0.25.
        add(int(i), partTextures_[i].get(), part.box, placed_[i],
            tinted(tinted(whole, slots_[i].color), poses_[i].tint));
    }
    return pieces_;
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (contentSize_.width <= 0 || contentSize_.height <= 0) return;
    // Without real art a box takes a colour of its own file's name, so two
    // skeletons side by side can be told apart on screen.
    const std::size_t hash = std::hash<std::string>{}(skeletonFile_);
    // Seven bits of the hash on top of 96 keep each channel between 96 and 223, so a box is never
    // near black or white.
    auto channel = [&](int shift) { return (96 + ((hash >> shift) & 0x7f)) / 255.0f; };
    const Color4F boxColor(channel(0), channel(8), channel(16), 1);
    for (const SkeletonPiece& p : getDrawnPieces()) {
        const Vec2 corners[4] = {nodeToWorld.apply(p.corners[0]), nodeToWorld.apply(p.corners[1]),
                                 nodeToWorld.apply(p.corners[2]), nodeToWorld.apply(p.corners[3])};
        const Color4F c = p.texture ? p.color : tinted(p.color, boxColor);
        const Color4B color(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
        if (!p.texture) {
            const Vec2 uvs[4] = {};
            renderer.addQuad("", corners, uvs, color);
            continue;
        }
        const float pw = float(p.texture->getPixelsWide()), ph = float(p.texture->getPixelsHigh());
        // Texture positions are in pixels and span the whole picture, whatever the part's box
        // measures. For a 64 by 32 picture the lower left corner takes (0, 32).
        const Vec2 pixels[4] = {{0, ph}, {pw, ph}, {0, 0}, {pw, 0}};  // rows run downwards
        renderer.addQuad(p.texture->getPath(), corners, pixels, color);
    }
}

}  // namespace engine
