/*
 * Calls timers and per-frame updates back for their targets, which can be paused one by one. A
 * target has one live Entry, found through byTarget_, which owns its Timers; update records belong
 * to updates_, kept sorted, or to pendingUpdates_. update() runs the updates, then the timers,
 * with locked_ raised: meanwhile removals only mark things dead and new update records wait. The
 * outermost update() then merges the waiting records and sweeps the dead. Calling beginFrame()
 * before update() is optional; timers scheduled between the two first count in the next frame.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/node.h"

namespace engine {

// One keyed callback of an Entry. While locked_ is raised it keeps its index in Entry::timers even
// when dead, so fireTimers can look it up again after a callback.
struct Scheduler::Timer {
    std::string key;
    std::shared_ptr<Callback> callback;
    float interval = 0;
    float delay = 0;
    float elapsed = 0;
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    bool useDelay = false;
    bool forever = false;
    bool dead = false;
    unsigned long long bornFrame = 0;  // counts from the frame after this one
    unsigned generation = 0;           // bumped on every restart

    // Serves first use and restart alike. The frame number keeps a timer set during a frame from
    // being charged that frame's dt, and the new generation tells a running fireTimers that its
    // timer was restarted.
    void setup(float iv, unsigned rep, float del, unsigned long long frame) {
        interval = iv;
        repeat = rep;
        delay = del;
        useDelay = del > 0;
        forever = rep == kRepeatForever;
        elapsed = 0;
        timesExecuted = 0;
        dead = false;
        bornFrame = frame;
        ++generation;
    }
    // repeat counts the calls after the first: with repeat 2, the third call makes timesExecuted
    // 3, and 3 > 2 ends the timer. The call that closes the delay counts too.
    bool exhausted() const { return !forever && timesExecuted > repeat; }
};

struct Scheduler::UpdateRec {
    Entry* entry = nullptr;
    Callback callback;
    int priority = 0;
    unsigned long long seq = 0;
    bool dead = false;
};

struct Scheduler::Entry {
    void* target = nullptr;
    // Null for targets given as plain pointers. Otherwise update() retains it around callbacks
    // only; nothing here holds it between frames, so a target must be unscheduled before it is
    // destroyed.
    Ref* ref = nullptr;
    bool paused = false;
    bool dead = false;
    std::vector<Timer*> timers;
    std::size_t liveTimers = 0;
    UpdateRec* update = nullptr;  // live update, if any
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (Entry* e : entries_) {
        for (Timer* t : e->timers) delete t;
        delete e;
    }
    for (UpdateRec* u : updates_) delete u;
    for (UpdateRec* u : pendingUpdates_) delete u;
}

Scheduler::Entry* Scheduler::findEntry(const void* target) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    return it->second;
}

// Finds or creates the target's entry. `paused` matters only on creation: an existing entry keeps
// its own state, so scheduling one more timer neither pauses nor resumes the target.
Scheduler::Entry* Scheduler::entryFor(void* target, Ref* ref, bool paused) {
    if (Entry* e = findEntry(target)) {
        if (!e->ref && ref) e->ref = ref;
        return e;
    }
    Entry* e = new Entry();
    e->target = target;
    e->ref = ref;
    e->paused = paused;
    byTarget_.emplace(target, e);
    entries_.push_back(e);
    return e;
}

// Retires an entry that has neither live timers nor an update. Outside update() the sweep runs at
// once and frees e, so callers must not touch e afterwards.
void Scheduler::maybeDropEntry(Entry* e) {
    if (e->liveTimers > 0 || e->update) return;
    // The entry leaves the lookup now (a new schedule makes a fresh one with
    // the paused state given then); its memory goes at the next sweep.
    auto it = byTarget_.find(e->target);
    if (it != byTarget_.end() && it->second == e) byTarget_.erase(it);
    e->dead = true;
    needsSweep_ = true;
    if (locked_ == 0) sweep();
}

// Marks the timer only, so indexes stay put for a loop in fireTimers. The early return on a dead
// timer keeps liveTimers from being lowered twice; the caller decides whether the entry goes too.
void Scheduler::killTimer(Entry* e, std::size_t index) {
    Timer* t = e->timers[index];
    if (t->dead) return;
    t->dead = true;
    --e->liveTimers;
    needsSweep_ = true;
}

void Scheduler::killUpdate(Entry* e) {
    if (!e->update) return;
    e->update->dead = true;
    e->update = nullptr;
    needsSweep_ = true;
}

// Frees what was marked dead and closes the gaps, keeping the order of the survivors. Run it only
// with locked_ at 0, since update() and fireTimers hold indexes and pointers into these lists.
void Scheduler::sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    // Updates.
    auto deadUpdate = [](UpdateRec* u) {
        if (u->dead) {
            delete u;
            return true;
        }
        return false;
    };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), deadUpdate), updates_.end());
    // Timers and entries.
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i];
        auto& ts = e->timers;
        std::size_t w = 0;
        for (std::size_t r = 0; r < ts.size(); ++r) {
            if (ts[r]->dead) {
                delete ts[r];
            } else {
                ts[w++] = ts[r];
            }
        }
        ts.resize(w);
        if (e->dead) {
            for (Timer* t : ts) delete t;
            delete e;
            continue;
        }
        entries_[out++] = e;
    }
    entries_.resize(out);
}

// --- Timers ------------------------------------------------------------------

void Scheduler::scheduleImpl(Callback callback, void* target, Ref* ref, float interval,
                             unsigned repeat, float delay, bool paused, const std::string& key) {
    // Without this check an empty callback would still create an entry for the target, one with
    // nothing to run.
    if (!target || !callback) return;
    Entry* e = entryFor(target, ref, paused);
    if (interval < 0) interval = 0;
    if (delay < 0) delay = 0;
    for (Timer* t : e->timers) {
        if (!t->dead && t->key == key) {
            // One timer per key: restart it.
            t->callback = std::make_shared<Callback>(std::move(callback));
            // The restarted timer keeps its place among the target's timers, and liveTimers stays
            // as it is because the timer was already counted.
            t->setup(interval, repeat, delay, frame_);
            return;
        }
    }
    Timer* t = new Timer();
    t->key = key;
    t->callback = std::make_shared<Callback>(std::move(callback));
    t->setup(interval, repeat, delay, frame_);
    e->timers.push_back(t);
    ++e->liveTimers;
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    scheduleImpl(std::move(callback), target, nullptr, interval, repeat, delay, paused, key);
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    scheduleImpl(std::move(callback), target, nullptr, interval, kRepeatForever, 0, paused, key);
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    scheduleImpl(std::move(callback), target, target, interval, repeat, delay, paused, key);
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, bool paused,
                         const std::string& key) {
    scheduleImpl(std::move(callback), target, target, interval, kRepeatForever, 0, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    Entry* e = findEntry(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->timers.size(); ++i) {
        Timer* t = e->timers[i];
        if (!t->dead && t->key == key) {
            killTimer(e, i);
            break;
        }
    }
    // This may free e, so only members of the scheduler are used below. The sweep that follows
    // matters when the entry lives on and just the one timer died.
    maybeDropEntry(e);
    if (locked_ == 0) sweep();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    Entry* e = findEntry(target);
    if (!e) return false;
    for (Timer* t : e->timers)
        if (!t->dead && t->key == key) return true;
    return false;
}

// --- Updates ---------------------------------------------------------------------

void Scheduler::scheduleUpdateImpl(Callback callback, void* target, Ref* ref, int priority,
                                   bool paused) {
    if (!target) return;
    Entry* e = entryFor(target, ref, paused);
    if (e->update) {
        if (e->update->priority == priority) {
            e->update->callback = std::move(callback);
            return;
        }
        // A new priority means a new place in the order, so the old record dies and a fresh one is
        // made. Done from a callback, the fresh one waits for the outermost update() to end; a
        // target not yet called in this frame then misses it.
        killUpdate(e);
    }
    UpdateRec* u = new UpdateRec();
    u->entry = e;
    u->callback = std::move(callback);
    u->priority = priority;
    u->seq = ++updateSeq_;
    e->update = u;
    if (locked_ > 0) {
        pendingUpdates_.push_back(u);
        return;
    }
    insertUpdate(u);
}

// Keeps updates_ sorted by priority, then by seq, so equal priorities run in the order they were
// scheduled. Priorities -1, 0, 0 and a new 0 give the new record the last place.
void Scheduler::insertUpdate(UpdateRec* u) {
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), u,
                                [](const UpdateRec* a, const UpdateRec* b) {
                                    if (a->priority != b->priority)
                                        return a->priority < b->priority;
                                    return a->seq < b->seq;
                                });
    updates_.insert(pos, u);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) return;
    scheduleUpdateImpl([target](float dt) { target->update(dt); }, target, target, priority,
                       paused);
}

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused) {
    if (!callback) return;
    scheduleUpdateImpl(std::move(callback), target, nullptr, priority, paused);
}

void Scheduler::unscheduleUpdate(const void* target) {
    Entry* e = findEntry(target);
    if (!e) return;
    killUpdate(e);
    maybeDropEntry(e);
    if (locked_ == 0) sweep();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    Entry* e = findEntry(target);
    return e && e->update;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    Entry* e = findEntry(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->timers.size(); ++i) killTimer(e, i);
    killUpdate(e);
    maybeDropEntry(e);
    if (locked_ == 0) sweep();
}

void Scheduler::unscheduleAll() {
    std::vector<const void*> targets;
    targets.reserve(byTarget_.size());
    // The keys are copied first because unscheduleAllForTarget erases from byTarget_, which would
    // upset a loop over the map itself.
    for (auto& kv : byTarget_) targets.push_back(kv.first);
    for (const void* t : targets) unscheduleAllForTarget(t);
}

// --- Pausing ---------------------------------------------------------------------------

void Scheduler::pauseTarget(const void* target) {
    if (Entry* e = findEntry(target)) e->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (Entry* e = findEntry(target)) e->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    Entry* e = findEntry(target);
    return e && e->paused;
}

// Returns only the targets this call paused. Handing that list to resumeTargets leaves those
// paused earlier as they were, and a target unscheduled in between is ignored, as its lookup finds
// nothing.
std::vector<void*> Scheduler::pauseAllTargets() {
    std::vector<void*> result;
    for (Entry* e : entries_) {
        if (e->dead || e->paused) continue;
        e->paused = true;
        result.push_back(e->target);
    }
    return result;
}

void Scheduler::resumeTargets(const std::vector<void*>& targets) {
    for (void* t : targets) resumeTarget(t);
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (Entry* e : entries_)
        if (!e->dead) n += e->liveTimers;
    return n;
}

std::size_t Scheduler::entryCount() const { return byTarget_.size(); }

// --- The frame ----------------------------------------------------------------------------

void Scheduler::beginFrame() {
    ++frame_;
    frameBegun_ = true;
}

// Charges dt to each of the entry's timers that is due to count and makes the calls that have come
// due. Runs with locked_ raised; it stops as soon as a callback pauses the target or drops its
// entry.
void Scheduler::fireTimers(Entry* e, float dt) {
    // Timers appended during this loop were born this frame and are skipped.
    for (std::size_t i = 0; i < e->timers.size(); ++i) {
        if (e->paused || e->dead) return;
        Timer* t = e->timers[i];
        if (t->dead || t->bornFrame >= frame_) continue;
        t->elapsed += dt;
        if (t->useDelay) {
            if (t->elapsed + kTolerance < t->delay) continue;
            const unsigned gen = t->generation;
            // The local copy keeps the function alive while it runs, even if it restarts its own
            // timer and so replaces t->callback.
            std::shared_ptr<Callback> cb = t->callback;
            (*cb)(t->delay);
            // The callback may have unscheduled, restarted or paused it.
            t = e->timers[i];
            if (t->dead || t->generation != gen) continue;
            // Time past the delay carries over into the interval: delay 0.5 with 0.75 elapsed
            // calls back with 0.5 and leaves 0.25 to count below, in this same frame.
            t->elapsed -= t->delay;
            t->timesExecuted += 1;
            t->useDelay = false;
            if (t->exhausted()) {
                killTimer(e, i);
                continue;
            }
            if (e->paused) return;
        }
        // An interval of 0 means once per frame, with all the time gathered as the argument. A
        // positive interval is made up call by call: 0.5 with 1.25 elapsed gives two calls of 0.5
        // and keeps 0.25, if kTolerance is below 0.25.
        const float interval = t->interval > 0 ? t->interval : t->elapsed;
        while (t->elapsed + kTolerance >= interval) {
            const unsigned gen = t->generation;
            std::shared_ptr<Callback> cb = t->callback;
            (*cb)(interval);
            t = e->timers[i];
            if (t->dead || t->generation != gen) break;
            t->elapsed -= interval;
            t->timesExecuted += 1;
            if (t->exhausted()) {
                killTimer(e, i);
                break;
            }
            if (t->elapsed <= 0 || t->interval <= 0 || e->paused || e->dead) break;
        }
        if (!t->dead && t->interval <= 0 && t->elapsed < 0) t->elapsed = 0;
    }
}

void Scheduler::update(float dt) {
    // A frame opened by beginFrame() is not counted again. Without it, the step here lets timers
    // scheduled since the last update() count now: born in frame 7, they meet frame_ at 8.
    if (!frameBegun_) ++frame_;
    frameBegun_ = false;
    dt *= timeScale_;
    ++locked_;

    // 1. Per-frame updates, lower priority first. Updates added meanwhile wait.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateRec* u = updates_[i];
        if (u->dead) continue;
        Entry* e = u->entry;
        if (e->paused || e->dead) continue;
        Ref* ref = e->ref;
        // The callback may drop the last other reference to its target; this one keeps the object
        // alive until the call has returned.
        if (ref) ref->retain();
        u->callback(dt);
        if (ref) ref->release();
    }

    // 2. Timers, entries in creation order. Entries created meanwhile wait.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i];
        if (e->dead || e->paused || e->liveTimers == 0) continue;
        Ref* ref = e->ref;
        if (ref) ref->retain();
        fireTimers(e, dt);
        // killTimer leaves the entry in place, so an entry whose last timer just ran out is
        // retired here, unless an update still needs it.
        if (!e->dead) maybeDropEntry(e);  // finished timers may have been its last
        if (ref) ref->release();
    }

    --locked_;
    if (locked_ == 0) {
        if (!pendingUpdates_.empty()) {
            for (UpdateRec* u : pendingUpdates_) {
                // Scheduled and cancelled within the same update(). sweep() looks only through
                // updates_, so such a record has to be freed here.
                if (u->dead) {
                    delete u;
                    continue;
                }
                insertUpdate(u);
            }
            pendingUpdates_.clear();
        }
        sweep();
    }
}

}  // namespace engine
