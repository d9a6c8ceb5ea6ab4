#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/motion_watch.h"
#include "engine/node.h"
#include "engine/node_query.h"

namespace engine {
namespace {

// The action as a log line names it: its class, and its tag when it has one.
std::string actionLabel(const Action& action) {
    std::string out = typeid(action).name();
    int status = 0;
    if (char* readable = abi::__cxa_demangle(out.c_str(), nullptr, nullptr, &status)) {
        if (status == 0) out = readable;
        std::free(readable);
    }
    if (out.starts_with("engine::")) out.erase(0, 8);
    if (action.getTag() != Action::kInvalidTag) out += " tag=" + std::to_string(action.getTag());
    return out;
}

}  // namespace

// A removed action leaves a null slot; slots and empty entries are pruned only
// when no step or stop is under way, so indices stay valid inside callbacks.
struct ActionManager::Entry {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions;
    bool paused = false;

    std::size_t live() const {
        std::size_t n = 0;
        for (const auto& a : actions) n += a ? 1 : 0;
        return n;
    }
};

struct ActionManager::Impl {
    std::vector<std::unique_ptr<Entry>> entries;  // creation order = step order
    std::unordered_map<const Node*, Entry*> byTarget;
    int busy = 0;
    // The action whose step runs now: what it starts on its own target is
    // part of its loop, if it has one (Action::getLoop).
    Action* stepping = nullptr;
    uint64_t started = 0;  // getActionsStarted

    Entry* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    // An entry without live actions counts as absent.
    Entry* findLive(const Node* target) const {
        Entry* e = find(target);
        return e && e->live() > 0 ? e : nullptr;
    }

    void removeSlot(Entry& e, std::size_t k) {
        RefPtr<Action> a = std::move(e.actions[k]);
        e.actions[k].reset();
        ++busy;
        a->stop();
        --busy;
    }

    void prune() {
        if (busy > 0) return;
        // Compacts in place so a steady frame allocates nothing. Dropped
        // entries are released only after the tables are consistent: dropping
        // the last reference to a target may run its destructor, which may
        // call back into the manager.
        std::size_t out = 0;
        for (auto& e : entries) {
            std::erase_if(e->actions, [](const RefPtr<Action>& a) { return !a; });
            if (e->actions.empty()) {
                byTarget.erase(e->target.get());
                dropped.push_back(std::move(e));
            } else {
                entries[out++] = std::move(e);
            }
        }
        entries.resize(out);
        ++busy;
        dropped.clear();
        --busy;
    }
    std::vector<std::unique_ptr<Entry>> dropped;  // reused between frames
};

ActionManager::ActionManager() : impl_(new Impl) {}

ActionManager::~ActionManager() {
    removeAllActions();
    delete impl_;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction without %s ignored", action ? "target" : "action");
        return;
    }
    if (const NestedLoop nested = action->nestedLoop()) {
        log("ActionManager: %s refused on %s: it holds an endless loop (a RepeatForever in a %s) "
            "that would never run; run the loop on the node itself",
            actionLabel(*action).c_str(), nodeLabel(target).c_str(), nested.holder);
        // The node is left still: a watcher judging what is seen is told.
        if (motion_watch::watching())
            motion_watch::started({MotionStart::Kind::Refused, target, nullptr, nested.holder});
        return;
    }
    Entry* e = impl_->find(target);
    if (e) {
        for (const auto& a : e->actions) {
            if (a.get() == action) {
                log("ActionManager: action already runs on this target, ignored");
                return;
            }
        }
        if (e->live() == 0) e->paused = paused;
    } else {
        auto owned = std::make_unique<Entry>();
        owned->target = target;
        owned->paused = paused;
        e = owned.get();
        impl_->byTarget[target] = e;
        impl_->entries.push_back(std::move(owned));
    }
    e->actions.emplace_back(action);
    action->loop_.reset();
    if (const Action* by = impl_->stepping; by && by->getTarget() == target && !action->getLoop())
        if (RepeatForever* loop = by->getLoop()) {
            action->loop_ = loop;
            loop->noteStarted(*action);
        }
    action->startWithTarget(target);
    if (!action->loop_) ++impl_->started;
    if (motion_watch::watching() && action->changesTarget(TargetChange::Look)) {
        MotionStart start{MotionStart::Kind::Action, target, nullptr, {}};
        if (const auto* timed = dynamic_cast<const FiniteTimeAction*>(action);
            timed && !action->getLoop())
            start.duration = timed->getDuration();
        motion_watch::started(std::move(start));
    }
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const auto& e : impl_->entries) targets.push_back(e->target.get());
    ++impl_->busy;
    // Entries are not pruned while busy, so every target stays retained.
    for (Node* t : targets) removeAllActionsFromTarget(t);
    --impl_->busy;
    impl_->prune();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = impl_->find(target);
    if (!e) return;
    RefPtr<Node> keep(e->target);
    // Stops may start new actions on the target; those stay.
    std::vector<RefPtr<Action>> old = std::move(e->actions);
    e->actions.clear();
    ++impl_->busy;
    for (auto& a : old) {
        if (a) a->stop();
    }
    --impl_->busy;
    impl_->prune();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* e = impl_->find(action->getOriginalTarget());
    if (!e) return;
    for (std::size_t k = 0; k < e->actions.size(); ++k) {
        if (e->actions[k].get() == action) {
            impl_->removeSlot(*e, k);
            impl_->prune();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = impl_->find(target);
    if (!e) return;
    for (std::size_t k = 0; k < e->actions.size(); ++k) {
        if (e->actions[k] && e->actions[k]->getTag() == tag) {
            impl_->removeSlot(*e, k);
            impl_->prune();
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = impl_->find(target);
    if (!e) return;
    ++impl_->busy;
    for (std::size_t k = 0; k < e->actions.size(); ++k) {
        if (e->actions[k] && e->actions[k]->getTag() == tag) impl_->removeSlot(*e, k);
    }
    --impl_->busy;
    impl_->prune();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = impl_->find(target);
    if (!e) return nullptr;
    for (const auto& a : e->actions) {
        if (a && a->getTag() == tag) return a.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = impl_->find(target);
    if (!e) return 0;
    std::size_t n = 0;
    for (const auto& a : e->actions) n += a && !a->isDone() ? 1 : 0;
    return n;
}

std::size_t ActionManager::getNumberOfEndingActionsInTarget(const Node* target) const {
    Entry* e = impl_->find(target);
    if (!e) return 0;
    std::size_t n = 0;
    for (const auto& a : e->actions) n += a && !a->isDone() && !a->getLoop() ? 1 : 0;
    return n;
}

bool ActionManager::isTargetChanging(const Node* target, TargetChange what) const {
    Entry* e = impl_->find(target);
    if (!e) return false;
    for (const auto& a : e->actions)
        if (a && !a->isDone() && a->changesTarget(what)) return true;
    return false;
}

bool ActionManager::getRestPose(const Node* target, Pose& pose) const {
    Entry* e = impl_->find(target);
    if (!e) return false;
    pose = target->getPose();
    bool looped = false;
    for (const auto& a : e->actions) {
        if (!a || a->isDone()) continue;
        const bool moves = a->changesTarget(TargetChange::Position);
        const RepeatForever* loop = a->getLoop();
        if (!loop) {
            if (moves) return false;
            continue;
        }
        const Pose& start = loop->getRestPose();
        if (moves) {
            looped = true;
            pose.position = start.position;
        }
        if (a->changesTarget(TargetChange::Scale)) {
            pose.scaleX = start.scaleX;
            pose.scaleY = start.scaleY;
        }
        if (a->changesTarget(TargetChange::Look)) pose.rotation = start.rotation;
    }
    return looped;
}

uint64_t ActionManager::getActionsStarted() const { return impl_->started; }

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (const auto& e : impl_->entries) n += getNumberOfRunningActionsInTarget(e->target.get());
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = impl_->findLive(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = impl_->find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* e = impl_->findLive(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    ++impl_->busy;
    // Entries created during the loop are appended and stepped this frame.
    for (std::size_t i = 0; i < impl_->entries.size(); ++i) {
        Entry* e = impl_->entries[i].get();
        if (e->paused || e->actions.empty()) continue;
        RefPtr<Node> keepTarget(e->target);
        for (std::size_t k = 0; k < e->actions.size() && !e->paused; ++k) {
            RefPtr<Action> a = e->actions[k];
            if (!a) continue;
            Action* outer = std::exchange(impl_->stepping, a.get());
            a->step(dt);
            impl_->stepping = outer;
            // Only if it is still in its slot: a callback may have removed it
            // (already stopped) or removed and re-added it.
            if (k < e->actions.size() && e->actions[k] == a && a->isDone()) {
                e->actions[k].reset();
                a->stop();
            }
        }
    }
    --impl_->busy;
    impl_->prune();
}

}  // namespace engine
