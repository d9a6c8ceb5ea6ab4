/*
 * Registers event listeners and delivers touch, keyboard and custom events to them in priority
 * order. Each dispatch takes a sorted, retained snapshot through collect, so handlers may add or
 * remove listeners while it runs. Listeners with a negative fixed priority come first, then those
 * tied to nodes from the topmost down, then those with a positive priority. A touch listener that
 * accepts a touch when it begins records it in claimed_, and only the recorded claims receive the
 * later phases. listeners_ holds the registered listeners in order of arrival, and byNode_ indexes
 * those tied to a node; addListener and unregister keep the two in step.
 */
#include "engine/event_dispatcher.h"

#include <algorithm>
#include <map>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace engine {

// --- Touch and listeners -----------------------------------------------------

void Touch::setTouchInfo(int id, const Vec2& viewPoint, const Vec2& designPoint) {
    id_ = id;
    // The first call sets start, previous and current to the same point, so there is no movement
    // yet. After points (10, 10) and (14, 10), previous is (10, 10) and the start is unchanged.
    if (!started_) {
        started_ = true;
        start_ = previous_ = designPoint;
        viewStart_ = viewPrevious_ = viewPoint;
    } else {
        previous_ = location_;
        viewPrevious_ = viewLocation_;
    }
    location_ = designPoint;
    viewLocation_ = viewPoint;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return makeAutoreleased<EventListenerTouchOneByOne>();
}

// Copies callbacks and flags but not the registration, node, priority or claimed touches, so the
// result can be added on its own. The other clone methods follow the same rule.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
    EventListenerTouchOneByOne* c = create();
    if (!c) return nullptr;
    c->onTouchBegan = onTouchBegan;
    c->onTouchMoved = onTouchMoved;
    c->onTouchEnded = onTouchEnded;
    c->onTouchCancelled = onTouchCancelled;
    c->swallow_ = swallow_;
    c->enabled_ = enabled_;
    return c;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return makeAutoreleased<EventListenerKeyboard>();
}

EventListenerKeyboard* EventListenerKeyboard::clone() {
    EventListenerKeyboard* c = create();
    if (!c) return nullptr;
    c->onKeyPressed = onKeyPressed;
    c->onKeyReleased = onKeyReleased;
    c->enabled_ = enabled_;
    return c;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    return makeAutoreleased<EventListenerCustom>(eventName, std::move(callback));
}

EventListenerCustom* EventListenerCustom::clone() {
    EventListenerCustom* c = create(eventName_, onEvent);
    if (c) c->enabled_ = enabled_;
    return c;
}

// --- Dispatcher ----------------------------------------------------------------

EventDispatcher::EventDispatcher() = default;

// Gives back the reference that addListener took on each listener.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addListener(EventListener* l) {
    // This reference is released in unregister, so a registered listener outlives its creator's
    // own reference.
    l->retain();
    l->registered_ = true;
    l->order_ = ++arrival_;
    // Appending preserves arrival order, which the stable sorts in collect rely on to settle ties.
    listeners_.push_back(l);
    if (l->node_) {
        byNode_[l->node_].push_back(l);
        // A listener on a node that isn't running yet starts paused and gets no events until
        // resumeEventListenersForTarget clears the flag.
        l->paused_ = !l->node_->isRunning();
    } else {
        l->paused_ = false;
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    // A listener has room for just one node, one priority and one set of claims, so it can't be
    // registered twice.
    if (listener->registered_) {
        log("EventDispatcher: listener is already added; add a clone instead");
        return;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener without callbacks ignored");
        return;
    }
    listener->node_ = node;
    // Zero goes with a node; fixed listeners never have it, because the other add method and
    // setPriority turn 0 into 1.
    listener->fixedPriority_ = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
    if (!listener) return;
    if (listener->registered_) {
        log("EventDispatcher: listener is already added; add a clone instead");
        return;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener without callbacks ignored");
        return;
    }
    if (fixedPriority == 0) fixedPriority = 1;  // 0 is reserved for scene-graph listeners
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, std::function<void(EventCustom*)> callback) {
    EventListenerCustom* l = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 places it after the scene-graph listeners. The returned pointer can be passed to
    // removeEventListener later.
    if (l) addEventListenerWithFixedPriority(l, 1);
    return l;
}

void EventDispatcher::unregister(EventListener* l) {
    // Makes removal repeatable: null or an already removed listener is ignored, so the reference
    // is released only once.
    if (!l || !l->registered_) return;
    // Cleared first, since a dispatch in progress tests this flag before it calls a listener that
    // is still in its snapshot.
    l->registered_ = false;
    if (l->node_) {
        auto it = byNode_.find(l->node_);
        if (it != byNode_.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), l), v.end());
            // Empty lists are dropped because hasEventListenersForTarget and computeNodeOrder take
            // the mere presence of a key to mean that the node has listeners.
            if (v.empty()) byNode_.erase(it);
        }
        l->node_ = nullptr;
    }
    auto it = std::find(listeners_.begin(), listeners_.end(), l);
    if (it != listeners_.end()) listeners_.erase(it);
    // Claims end with the registration, so a listener that is added again does not receive the
    // rest of an old touch.
    if (l->type_ == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(l)->claimed_.clear();
    // A dispatch in progress holds its own reference.
    l->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) { unregister(listener); }

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    auto it = byNode_.find(target);
    if (it != byNode_.end()) {
        // Works on a copy, because unregister shrinks this very vector and erases the map entry
        // with the last listener.
        std::vector<EventListener*> copy = it->second;
        for (EventListener* l : copy) unregister(l);
    }
    if (recursive) {
        // Descends through all children, including those below nodes that have no listeners of
        // their own.
        for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // Gathers first and removes afterwards, since unregister erases from listeners_ and would
    // upset the loop over it.
    std::vector<EventListener*> copy;
    for (EventListener* l : listeners_)
        if (l->type_ == type) copy.push_back(l);
    for (EventListener* l : copy) unregister(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<EventListener*> copy;
    for (EventListener* l : listeners_)
        if (l->type_ == EventListener::Type::CUSTOM &&
            static_cast<EventListenerCustom*>(l)->getEventName() == eventName)
            copy.push_back(l);
    for (EventListener* l : copy) unregister(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> copy = listeners_;
    for (EventListener* l : copy) unregister(l);
    byNode_.clear();
    nodeOrder_.clear();
}

// Sets a flag on listeners registered at this moment; one added to the node later takes its state
// from whether the node is running.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    auto it = byNode_.find(target);
    if (it != byNode_.end())
        for (EventListener* l : it->second) l->paused_ = true;
    if (recursive)
        for (Node* child : target->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    auto it = byNode_.find(target);
    if (it != byNode_.end())
        for (EventListener* l : it->second) l->paused_ = false;
    if (recursive)
        for (Node* child : target->getChildren()) resumeEventListenersForTarget(child, true);
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    // Node listeners are ordered by the scene graph, so a fixed priority is refused for them. For
    // the others the change shows at the next dispatch, as collect sorts afresh each time.
    if (!listener || listener->node_) return;
    if (fixedPriority == 0) fixedPriority = 1;
    listener->fixedPriority_ = fixedPriority;
}

bool EventDispatcher::hasEventListenersForTarget(const Node* target) const {
    return byNode_.count(target) > 0;
}

std::size_t EventDispatcher::listenerCount() const { return listeners_.size(); }

// Drops the touch from the claims of each touch listener, so that a later touch at the same
// address isn't mistaken for one already claimed.
void EventDispatcher::touchFinished(const Touch* touch) {
    for (EventListener* l : listeners_) {
        if (l->type_ != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        auto& c = static_cast<EventListenerTouchOneByOne*>(l)->claimed_;
        c.erase(std::remove(c.begin(), c.end(), touch), c.end());
    }
}

// --- Ordering --------------------------------------------------------------------

void EventDispatcher::computeNodeOrder() {
    // Numbers the nodes that have listeners from 1 upwards, back to front. Nodes outside the
    // running scene get no number, and collect treats them as 0.
    nodeOrder_.clear();
    if (byNode_.empty()) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Visit in draw order; bucket listener nodes by global z (drawn later = on top).
    std::map<float, std::vector<Node*>> byZ;
    struct Walker {
        EventDispatcher* self;
        std::map<float, std::vector<Node*>>& byZ;
        void walk(Node* node) {
            // The loops below split the children at the first local z of 0 or more, which works
            // only on a sorted list.
            node->sortAllChildren();
            const auto& children = node->getChildren();
            std::size_t i = 0;
            for (; i < children.size(); ++i) {
                Node* c = children[i];
                if (c->getLocalZOrder() >= 0) break;
                walk(c);
            }
            // The node comes after its children with negative z and before the rest, matching what
            // is drawn over what. With child A at z -1, child B at z 0, equal global z and
            // listeners on all three, the order is A = 1, node = 2, B = 3.
            if (self->byNode_.count(node)) byZ[node->getGlobalZOrder()].push_back(node);
            for (; i < children.size(); ++i) walk(children[i]);
        }
    } walker{this, byZ};
    walker.walk(scene);
    unsigned index = 0;
    // The map runs from low to high global z, so that value outweighs the position in the tree;
    // within one bucket the visiting order stands.
    for (auto& kv : byZ)
        for (Node* n : kv.second) nodeOrder_[n] = ++index;
}

void EventDispatcher::collect(EventListener::Type type, std::vector<EventListener*>& out) {
    // Builds the delivery order for one listener type and retains every entry; withListeners
    // releases them after the visit.
    out.clear();
    std::vector<EventListener*> negative, graph, positive;
    for (EventListener* l : listeners_) {
        if (l->type_ != type) continue;
        if (l->node_)
            graph.push_back(l);
        else if (l->fixedPriority_ < 0)
            negative.push_back(l);
        else
            positive.push_back(l);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    std::stable_sort(positive.begin(), positive.end(), byPriority);
    if (!graph.empty()) {
        // Recomputed for each dispatch that has node listeners, so moves and z changes need no
        // notice. nodeOrder_ is read only during this sort, so a nested dispatch may overwrite it.
        computeNodeOrder();
        auto orderOf = [this](const EventListener* l) {
            auto it = nodeOrder_.find(l->node_);
            return it == nodeOrder_.end() ? 0u : it->second;
        };
        std::stable_sort(graph.begin(), graph.end(),
                         [&](const EventListener* a, const EventListener* b) {
                             // A higher number means drawn later, so descending order offers the
                             // event to the topmost node first. Nodes without a number come last.
                             return orderOf(a) > orderOf(b);
                         });
    }
    out.reserve(negative.size() + graph.size() + positive.size());
    out.insert(out.end(), negative.begin(), negative.end());
    out.insert(out.end(), graph.begin(), graph.end());
    out.insert(out.end(), positive.begin(), positive.end());
    // Without this reference, a handler that removes a listener further down the list could leave
    // a dangling pointer there.
    for (EventListener* l : out) l->retain();
}

template <class Visit>
void EventDispatcher::withListeners(EventListener::Type type, Visit&& visit) {
    // The list is local, so an event sent from inside a handler gets its own. A listener added
    // during the visit is not in this list and waits for the next event.
    std::vector<EventListener*> order;
    collect(type, order);
    ++inDispatch_;
    visit(order);
    --inDispatch_;
    for (EventListener* l : order) l->release();
}

namespace {
// Asked just before each call rather than when the list is built, because an earlier handler may
// have removed, disabled or paused the listener, or taken its node off the stage.
bool deliverable(const EventListener* l) {
    if (!l->isRegistered() || !l->isEnabled() || l->isPaused()) return false;
    if (l->getAssociatedNode() && !l->getAssociatedNode()->isRunning()) return false;
    return true;
}

// Calls a copy: the handler may replace itself.
template <class Handler, class... Args>
void callIfSet(const Handler& handler, Args... args) {
    if (handler) {
        auto h = handler;
        h(args...);
    }
}

// Hands the event to each deliverable listener that wants it, with the
// listener's node as the current target, until a handler stops it.
template <class Listener, class Wants, class Deliver>
void deliverInOrder(const std::vector<EventListener*>& order, Event* event, Wants wants,
                    Deliver deliver) {
    for (EventListener* l : order) {
        auto* typed = static_cast<Listener*>(l);
        if (!deliverable(l) || !wants(*typed)) continue;
        // The handler may remove the node from its parent; this reference keeps it alive until the
        // call is over.
        RefPtr<Node> keepNode(typed->getAssociatedNode());
        event->setCurrentTarget(typed->getAssociatedNode());
        deliver(*typed);
        // Resets the target before the stop check, so no node is left on the event when the loop
        // ends.
        event->setCurrentTarget(nullptr);
        if (event->isStopped()) break;
    }
}
}  // namespace

// --- Dispatch ----------------------------------------------------------------------

void EventDispatcher::dispatchEvent(Event* event) {
    // A disabled dispatcher drops events; they are not queued for later.
    if (!event || !enabled_) return;
    switch (event->getType()) {
        case Event::Type::TOUCH:
            dispatchTouch(static_cast<EventTouch*>(event));
            break;
        case Event::Type::KEYBOARD:
            dispatchKeyboard(static_cast<EventKeyboard*>(event));
            break;
        case Event::Type::CUSTOM:
            dispatchCustom(static_cast<EventCustom*>(event));
            break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack and delivery is finished when this returns, so handlers must
    // not keep the pointer.
    EventCustom ev(eventName);
    ev.setUserData(userData);
    dispatchEvent(&ev);
}

void EventDispatcher::dispatchTouch(EventTouch* event) {
    auto deliver = [&](const std::vector<EventListener*>& order) {
        const auto code = event->getEventCode();
        // Each touch walks the whole listener order by itself, so one touch may be swallowed while
        // another in the same event still reaches the lower listeners.
        for (Touch* touch : event->getTouches()) {
            RefPtr<Touch> keepTouch(touch);
            for (EventListener* l : order) {
                if (!deliverable(l)) continue;
                auto* tl = static_cast<EventListenerTouchOneByOne*>(l);
                RefPtr<Node> keepNode(tl->node_);
                event->setCurrentTarget(tl->node_);
                bool claimed = false;
                // Searches anew on each call, because a handler can change claimed_ and make an
                // earlier iterator invalid.
                auto claimedIt = [&] {
                    return std::find(tl->claimed_.begin(), tl->claimed_.end(), touch);
                };
                switch (code) {
                    case EventTouch::EventCode::BEGAN:
                        // A listener without this callback can never claim a touch, and so it gets
                        // no moved, ended or cancelled calls either.
                        if (tl->onTouchBegan) {
                            auto h = tl->onTouchBegan;
                            claimed = h(touch, event);
                            // If the handler removed its own listener, unregister has already
                            // emptied the claims, and adding one now would leave a stale entry.
                            if (claimed && tl->registered_) tl->claimed_.push_back(touch);
                        }
                        break;
                    case EventTouch::EventCode::MOVED:
                        if (claimedIt() != tl->claimed_.end()) {
                            // Marks the touch as taken even if no move callback is set, so a
                            // swallowing listener still blocks those below it.
                            claimed = true;
                            callIfSet(tl->onTouchMoved, touch, event);
                        }
                        break;
                    case EventTouch::EventCode::ENDED:
                    case EventTouch::EventCode::CANCELLED:
                        if (claimedIt() != tl->claimed_.end()) {
                            claimed = true;
                            callIfSet(code == EventTouch::EventCode::ENDED ? tl->onTouchEnded
                                                                           : tl->onTouchCancelled,
                                      touch, event);
                            // Looked up again after the callback, which may have removed the
                            // listener and cleared its claims.
                            auto it = claimedIt();
                            if (it != tl->claimed_.end()) tl->claimed_.erase(it);
                        }
                        break;
                }
                event->setCurrentTarget(nullptr);
                // Stopping the event ends delivery for this touch here and for the remaining
                // touches in the check after this loop.
                if (event->isStopped()) break;
                // Swallowing ends only this touch's walk. If listeners A and B both accept a touch
                // and A comes first with swallow_ set, B never sees it. A listener that was
                // removed by its own handler no longer swallows.
                if (claimed && tl->registered_ && tl->swallow_) break;
            }
            if (event->isStopped()) break;
        }
    };
    withListeners(EventListener::Type::TOUCH_ONE_BY_ONE, deliver);
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    // Keys have no claims: each deliverable listener gets the event in order until a handler stops
    // it.
    withListeners(EventListener::Type::KEYBOARD, [&](const std::vector<EventListener*>& order) {
        deliverInOrder<EventListenerKeyboard>(
            order, event, [](const EventListenerKeyboard&) { return true; },
            [&](const EventListenerKeyboard& kl) {
                callIfSet(event->isPressed() ? kl.onKeyPressed : kl.onKeyReleased,
                          event->getKeyCode(), event);
            });
    });
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    withListeners(EventListener::Type::CUSTOM, [&](const std::vector<EventListener*>& order) {
        deliverInOrder<EventListenerCustom>(
            order, event,
            [&](const EventListenerCustom& cl) {
                // All custom listeners share one ordered list, so the name is compared here, and
                // listeners for other names are passed over without being set as target.
                return cl.getEventName() == event->getEventName();
            },
            [&](const EventListenerCustom& cl) { callIfSet(cl.onEvent, event); });
    });
}

}  // namespace engine
