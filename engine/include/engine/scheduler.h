#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Node;

// Per-frame updates and keyed timers, owned by the Director.
//
// Entries are per target (any pointer; a Ref target is retained while its
// callbacks run, not in between: a target must unschedule itself before it is
// destroyed, as Node's destructor does). An entry is created, with the given paused state, when its
// first timer or update is added, and dropped when its last one is gone.
// pauseTarget / resumeTarget mark an existing entry; a target without an entry
// is not remembered as paused.
//
// One timer per (target, key): scheduling a live key again restarts that timer
// with the new callback, interval, repeat and delay. interval 0 fires every
// frame; repeat is the number of extra runs after the first (kRepeatForever);
// delay is the wait before the first run. A timer starts counting with the
// first frame after the one in which it was scheduled (or the next frame when
// scheduled outside a frame), so a 0.1 s timer fires on the 6th frame of 1/60 s.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr int kPrioritySystem = INT_MIN;
    static constexpr int kPriorityNonSystemMin = INT_MIN + 1;
    static constexpr unsigned kRepeatForever = 0xfffffffeu;
    // Tolerance when comparing elapsed time with an interval.
    static constexpr float kTolerance = 1e-4f;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- Timers ------------------------------------------------------------
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused,
                  const std::string& key);
    // The same for a Ref target, retained while its callbacks run.
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, Ref* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // --- Per-frame updates (lower priority first, before all timers) -------
    // Calls target->update(dt) every frame.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void scheduleUpdate(Callback callback, void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Timers and update of one target; everything.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    // --- Pausing -----------------------------------------------------------
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // Pauses every entry; returns the targets that were not paused before.
    std::vector<void*> pauseAllTargets();
    void resumeTargets(const std::vector<void*>& targets);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Marks the start of a frame: timers scheduled from now on (touches,
    // updates, timers, actions of this frame) start counting next frame.
    // update() calls it itself when the director did not.
    void beginFrame();
    // Runs the per-frame updates, then the timers.
    void update(float dt);

    // Introspection for tests and benchmarks.
    std::size_t timerCount() const;
    std::size_t entryCount() const;

private:
    struct Timer;
    struct UpdateRec;
    struct Entry;

    Entry* findEntry(const void* target) const;
    Entry* entryFor(void* target, Ref* ref, bool paused);
    void scheduleImpl(Callback callback, void* target, Ref* ref, float interval, unsigned repeat,
                      float delay, bool paused, const std::string& key);
    void scheduleUpdateImpl(Callback callback, void* target, Ref* ref, int priority, bool paused);
    void killTimer(Entry* e, std::size_t index);
    void killUpdate(Entry* e);
    void insertUpdate(UpdateRec* u);  // keeps updates_ sorted
    void maybeDropEntry(Entry* e);
    void sweep();
    void fireTimers(Entry* e, float dt);

    std::unordered_map<const void*, Entry*> byTarget_;
    std::vector<Entry*> entries_;      // creation order
    std::vector<UpdateRec*> updates_;  // sorted by priority, then arrival
    std::vector<UpdateRec*> pendingUpdates_;
    unsigned long long frame_ = 0;
    unsigned long long updateSeq_ = 0;
    bool frameBegun_ = false;
    int locked_ = 0;  // > 0 while update() iterates
    bool needsSweep_ = false;
    float timeScale_ = 1.0f;
};

}  // namespace engine
