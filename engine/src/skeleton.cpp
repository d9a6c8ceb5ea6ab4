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
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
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
    endTrack(t);
    t.current = std::move(entry);
    queueEvent(EventKind::Start, *t.current);
    motion_watch::started({MotionStart::Kind::Skeleton, this, nullptr, name});
    return t.current.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop,
                                            float delay) {
    auto entry = makeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    if (!t.current) {
        entry->delay = std::max(0.0f, delay);
        t.current = std::move(entry);
        queueEvent(EventKind::Start, *t.current);
        motion_watch::started({MotionStart::Kind::Skeleton, this, nullptr, name});
        return t.current.get();
    }
    const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
    entry->delay = std::max(0.0f, delay <= 0 ? last->duration + delay : delay);
    t.queue.push_back(std::move(entry));
    relink(t);
    return t.queue.back().get();
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current.get();
}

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

void SkeletonAnimation::setToSetupPose() { setSlotsToSetupPose(); }

void SkeletonAnimation::setSlotsToSetupPose() {
    for (SkeletonSlot& s : slots_) s.color = Color4F();
}

SkeletonSlot* SkeletonAnimation::findSlot(const std::string& name) {
    for (SkeletonSlot& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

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
        e->trackTime = std::min(end, switchAt);
        const int passes = completedPasses(*e, passesBefore);
        const int completes = std::min(passes - passesBefore, kMaxCompletesPerFrame);
        for (int i = 0; i < completes; ++i) queueEvent(EventKind::Complete, *e);
        e->completedLoops = passes;
        if (n && end >= switchAt) {
            queueEvent(EventKind::End, *e);
            t.current = std::move(t.queue.front());
            t.queue.erase(t.queue.begin());
            relink(t);
            t.current->delay = 0;
            queueEvent(EventKind::Start, *t.current);
            motion_watch::started(
                {MotionStart::Kind::Skeleton, this, nullptr, t.current->animation});
            dt = end - switchAt;
            continue;
        }
        if (!n && !e->loop && passes > 0) {
            queueEvent(EventKind::End, *e);
            t.current.reset();
        }
        return;
    }
}

void SkeletonAnimation::dispatchEvents() {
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
    if (scaled > 0)
        for (auto& [index, t] : tracks_) advance(t, scaled);
    dispatchEvents();
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const float w = contentSize_.width, h = contentSize_.height;
    if (w <= 0 || h <= 0) return;
    const Vec2 corners[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({w, 0}),
                             nodeToWorld.apply({0, h}), nodeToWorld.apply({w, h})};
    if (picture_) {
        const float pw = float(picture_->getPixelsWide()), ph = float(picture_->getPixelsHigh());
        const Vec2 pixels[4] = {{0, ph}, {pw, ph}, {0, 0}, {pw, 0}};  // rows run downwards
        renderer.addQuad(picture_->getPath(), corners, pixels,
                         Color4B(displayedColor_, displayedOpacity_));
        return;
    }
    const Vec2 uvs[4] = {};
    // Without real art the box takes a colour of its own file's name, so two
    // skeletons side by side can be told apart on screen.
    const std::size_t hash = std::hash<std::string>{}(skeletonFile_);
    auto channel = [&](int shift, uint8_t tint) {
        return static_cast<uint8_t>((96 + ((hash >> shift) & 0x7f)) * tint / 255);
    };
    const Color4B color(channel(0, displayedColor_.r), channel(8, displayedColor_.g),
                        channel(16, displayedColor_.b), displayedOpacity_);
    renderer.addQuad("", corners, uvs, color);
}

}  // namespace engine
