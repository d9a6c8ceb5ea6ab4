#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"
#include "engine/value.h"

namespace engine {

// The skeleton data this project ships in place of real skeletal animation:
// an XML property list (whatever the file's extension) holding
//
//   size        string "{w,h}"   bounding size at scale 1 (default {100,100})
//   animations  dict             animation name -> duration in seconds (real)
//   slots       array            slot names, in draw order
//   picture     string           optional: a picture drawn over the bounding
//                                size instead of the flat box
//
// The atlas file is kept by name only; its contents are not read.
struct SkeletonData {
    Size size{100, 100};
    std::map<std::string, float> animations;
    std::vector<std::string> slots;
    std::string picture;

    // Reads the format above; false (with a log line) for a missing or empty file.
    static bool load(const std::string& file, SkeletonData& out);
    static SkeletonData fromValueMap(const ValueMap& map);
};

// One animation on a track. Entries are owned by the skeleton; a pointer from
// getCurrent stays valid until the entry ends, is replaced or is cleared.
struct TrackEntry {
    int trackIndex = 0;
    std::string animation;
    bool loop = false;
    float duration = 0;
    // Seconds played (after the delay).
    float trackTime = 0;
    // For the current entry: seconds still to wait before it plays. For a
    // queued entry: the previous entry's track time at which it takes over.
    float delay = 0;
    // Passes played to their end (complete events fired).
    int completedLoops = 0;
    TrackEntry* next = nullptr;
    bool hasNext() const { return next != nullptr; }
};

struct SkeletonSlot {
    std::string name;
    Color4F color;  // alpha 0 hides the slot
};

// A skeletal animation node driven by the data above. It plays its tracks in
// its per-frame update (scheduled when it enters the scene) and draws its
// data's picture over its bounding size, or a flat box when it has none. Listeners fire during the
// update after the change they report; they receive a copy of the entry.
class SkeletonAnimation : public Node {
public:
    using Listener = std::function<void(const TrackEntry& entry)>;

    // A missing skeleton file still gives a node, with no animations.
    static SkeletonAnimation* createWithFile(const std::string& skeletonFile,
                                             const std::string& atlasFile, float scale = 1);
    static SkeletonAnimation* createWithData(const SkeletonData& data, float scale = 1);
    bool initWithData(const SkeletonData& data, const std::string& skeletonFile,
                      const std::string& atlasFile, float scale);

    const char* getClassName() const override { return "SkeletonAnimation"; }
    std::string getDisplayFrameName() const override { return skeletonFile_; }
    const std::string& getSkeletonFile() const { return skeletonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }

    // Replaces the track's entries. An unknown name logs, keeps the track as it
    // was and returns null.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry; delay <= 0 starts it when the last
    // entry completes its first pass (plus the delay). On an empty track it
    // becomes current and waits `delay`.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const;
    bool isTrackEmpty(int track) const { return getCurrent(track) == nullptr; }
    void clearTrack(int track = 0);
    void clearTracks();

    void setToSetupPose();
    void setSlotsToSetupPose();
    SkeletonSlot* findSlot(const std::string& name);
    // Every slot whose name contains `part`, in data order.
    std::vector<SkeletonSlot*> findSlotsContaining(const std::string& part);
    const std::vector<SkeletonSlot>& getSlots() const { return slots_; }

    // 0 when the skeleton has no animation of that name.
    float getAnimationDuration(const std::string& name) const;
    bool hasAnimation(const std::string& name) const;

    void setStartListener(Listener l) { startListener_ = std::move(l); }
    void setEndListener(Listener l) { endListener_ = std::move(l); }
    // Fires at the end of every pass of a looping animation.
    void setCompleteListener(Listener l) { completeListener_ = std::move(l); }

    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    enum class EventKind { Start, Complete, End };
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;  // current->next chain, in order
    };

    std::unique_ptr<TrackEntry> makeEntry(int track, const std::string& name, bool loop) const;
    void relink(Track& t);
    void endTrack(Track& t);
    void advance(Track& t, float dt);
    void queueEvent(EventKind kind, const TrackEntry& entry);
    void dispatchEvents();

    SkeletonData data_;
    RefPtr<Texture2D> picture_;
    std::string skeletonFile_;
    std::string atlasFile_;
    float scale_ = 1;
    float timeScale_ = 1;
    std::map<int, Track> tracks_;
    std::vector<SkeletonSlot> slots_;
    std::vector<std::pair<EventKind, TrackEntry>> events_;
    Listener startListener_, endListener_, completeListener_;
};

}  // namespace engine
