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
//                                size when no slot has a part of its own
//   pivot       string "{x,y}"   optional: the point the whole figure turns and
//                                scales about (default the middle of its foot)
//   parts       dict             optional: slot name -> dict of
//                  picture  string          what the slot draws
//                  box      string "{x,y,w,h}" where, in the figure's units
//                                           (origin bottom-left, y up)
//                  pivot    string "{x,y}"  what it turns about (default the
//                                           box's middle)
//                  color    string "{r,g,b,a}" its rest tint, 0 to 1 (an
//                                           alpha of 0 keeps it unseen until
//                                           an animation shows it)
//                  parent   string          optional: an earlier slot whose
//                                           pose it is carried by (a face by
//                                           its head)
//   motions     dict             optional: animation name -> array of keys,
//               each a dict of
//                  slot      string  the slot moved; none or "" moves the figure
//                  time      real    seconds into the animation, 0 to its duration
//                  x, y      real    offset from rest, figure units
//                  rotation  real    degrees, clockwise
//                  scaleX, scaleY, scale  real  (scale sets both)
//                  color     string "{r,g,b,a}" tint, 0 to 1
//               A key leaves out what stays at rest. Between two keys of one
//               slot the pose eases in and out; before the first and after
//               the last it holds.
//
// A key naming no slot of the figure, a time outside its animation or a
// value that is no number is logged and skipped. The atlas file is kept by
// name only; its contents are not read.
struct SkeletonPose {
    Vec2 offset;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    Color4F tint;
};

struct SkeletonKey {
    float time = 0;
    SkeletonPose pose;
};

// The keys of one slot (or of the whole figure, slot -1) in one animation,
// in time order.
struct SkeletonChannel {
    int slot = -1;
    std::vector<SkeletonKey> keys;
};

struct SkeletonPart {
    std::string picture;  // empty: the slot draws nothing of its own
    Rect box;
    Vec2 pivot;
    Color4F color;
    int parent = -1;  // an earlier slot, or -1
};

struct SkeletonData {
    Size size{100, 100};
    std::map<std::string, float> animations;
    std::vector<std::string> slots;
    std::string picture;
    Vec2 pivot{50, 0};
    std::vector<SkeletonPart> parts;  // one per slot once read (empty when none has a part)
    std::map<std::string, std::vector<SkeletonChannel>> motions;

    // Reads the format above; false (with a log line) for a missing or empty file.
    static bool load(const std::string& file, SkeletonData& out);
    static SkeletonData fromValueMap(const ValueMap& map);
    // Index of the slot of that name, or -1.
    int slotIndex(const std::string& name) const;
    bool hasParts() const;
    // A slot's pose before any animation keys it (slot -1: the whole figure).
    SkeletonPose restPose(int slot) const;
};

// The pose of an animation's channel at a time, eased between its keys.
SkeletonPose samplePose(const SkeletonChannel& channel, float time, const SkeletonPose& rest);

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

// One picture the node draws, in its own space and in draw order: a slot's
// part, or the whole figure (slot -1) when no slot has a part.
struct SkeletonPiece {
    int slot = -1;
    const Texture2D* texture = nullptr;  // null: a flat box
    Vec2 corners[4];                     // bottom-left, bottom-right, top-left, top-right
    Color4F color;                       // the node's colour and opacity included
};

// A skeletal animation node driven by the data above. It plays its tracks in
// its per-frame update (scheduled when it enters the scene) and poses its
// figure from each track's animation at that track's time, tracks in index
// order, a later track's keys over an earlier one's; a slot no playing
// animation keys holds its pose. It draws each shown slot's part, posed, in
// slot order; a figure without parts draws its picture (or a flat box) over
// its bounding size, posed as the whole figure. Listeners fire during the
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

    // Rest pose and shown slots again.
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

    // What the node draws at its current pose: shown pieces only, in draw order.
    const std::vector<SkeletonPiece>& getDrawnPieces();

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
    void applyTracks();
    void applyEntry(const TrackEntry& e);

    SkeletonData data_;
    RefPtr<Texture2D> picture_;
    std::string skeletonFile_;
    std::string atlasFile_;
    float scale_ = 1;
    float timeScale_ = 1;
    std::map<int, Track> tracks_;
    std::vector<SkeletonSlot> slots_;
    std::vector<SkeletonPose> poses_;  // per slot
    SkeletonPose figurePose_;
    std::vector<RefPtr<Texture2D>> partTextures_;  // per slot, null when it has no part
    std::vector<SkeletonPiece> pieces_;
    std::vector<AffineTransform> placed_;  // per slot, while pieces are made
    std::vector<std::pair<EventKind, TrackEntry>> events_;
    Listener startListener_, endListener_, completeListener_;
};

}  // namespace engine
