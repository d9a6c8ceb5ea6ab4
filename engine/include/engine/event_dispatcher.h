#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/event.h"

namespace engine {

class Node;

// Delivers touches, keys and custom events to listeners.
//
// Order: fixed-priority listeners with priority < 0 (lowest first), then the
// scene-graph listeners, topmost drawn first (the reverse of draw order with
// global z considered), then fixed-priority listeners with priority > 0.
// A listener gets events only when it is enabled and not paused and, for a
// scene-graph listener, its node is running. Listeners added or removed
// during a dispatch take effect safely (an added one from the next event on);
// the dispatcher retains the listener and its node while calling into them.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Retains the listener. The listener is tied to the node: paused while the
    // node is paused or not running, removed when the node is cleaned up.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void setPriority(EventListener* listener, int fixedPriority);

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Forgets a finished touch in every listener's claimed set (the director
    // calls it before releasing the touch).
    void touchFinished(const Touch* touch);

    bool hasEventListenersForTarget(const Node* target) const;
    std::size_t listenerCount() const;

private:
    void addListener(EventListener* listener);
    void unregister(EventListener* listener);
    // Builds the dispatch order of listeners of the type.
    void collect(EventListener::Type type, std::vector<EventListener*>& out);
    // Runs `visit` over that order; the listeners stay retained and the
    // dispatcher counts as dispatching until it returns.
    template <class Visit>
    void withListeners(EventListener::Type type, Visit&& visit);
    void computeNodeOrder();
    void dispatchTouch(EventTouch* event);
    void dispatchKeyboard(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);

    std::vector<EventListener*> listeners_;  // retained, arrival order
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
    std::unordered_map<const Node*, unsigned> nodeOrder_;
    unsigned long long arrival_ = 0;
    int inDispatch_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
