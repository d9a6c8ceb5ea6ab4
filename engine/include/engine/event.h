/*
 * Carries input and named messages from their source to the callbacks that want them. A Touch
 * keeps one finger's positions, and an EventTouch, EventKeyboard or EventCustom wraps what
 * happened in an Event with a type tag. Listeners carry a matching tag, and EventDispatcher, a
 * friend of their base class, keeps their registration state and uses it to pick whom to call.
 * Touches, nodes and user data are held as plain pointers, so their creators keep them alive while
 * an event or listener refers to them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Node;

// One finger. Locations are in design coordinates (origin bottom-left); the
// "InView" versions are the view's pixels (origin top-left) as the host gave them.
class Touch : public Ref {
public:
    Touch() = default;
    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // The last step only: from (100, 50) to (110, 45) it is (10, -5). For a whole drag, subtract
    // getStartLocation from getLocation.
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const { return viewLocation_; }
    Vec2 getPreviousLocationInView() const { return viewPrevious_; }
    Vec2 getStartLocationInView() const { return viewStart_; }

    // Sets the touch's position; the first call also sets the start.
    void setTouchInfo(int id, const Vec2& viewPoint, const Vec2& designPoint);

private:
    int id_ = 0;
    bool started_ = false;
    Vec2 location_, previous_, start_;
    Vec2 viewLocation_, viewPrevious_, viewStart_;
};

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };
    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }
    // One-way: no method clears the flag, so an Event object sent again after being stopped still
    // reads as stopped.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener being called (null for fixed ones).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* n) { currentTarget_ = n; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode c) { code_ = c; }
    const std::vector<Touch*>& getTouches() const { return touches_; }
    // Copies the pointers, not the touches, and retains none of them; the caller keeps each Touch
    // alive while the event is in use.
    void setTouches(const std::vector<Touch*>& t) { touches_ = t; }

private:
    EventCode code_ = EventCode::BEGAN;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    // BACK is the phone's back key and the desktop's Escape.
    enum class KeyCode {
        // Values count up from here without gaps: KEY_0 is 23 and KEY_A is 33, so KEY_C equals
        // KEY_A + 2. A key inserted in the middle shifts the values after it, which matters
        // wherever the numbers are stored.
        NONE = 0,
        BACK,
        MENU,
        ENTER,
        SPACE,
        TAB,
        BACKSPACE,
        LEFT_ARROW,
        RIGHT_ARROW,
        UP_ARROW,
        DOWN_ARROW,
        F1,
        F2,
        F3,
        F4,
        F5,
        F6,
        F7,
        F8,
        F9,
        F10,
        F11,
        F12,
        KEY_0,
        KEY_1,
        KEY_2,
        KEY_3,
        KEY_4,
        KEY_5,
        KEY_6,
        KEY_7,
        KEY_8,
        KEY_9,
        KEY_A,
        KEY_B,
        KEY_C,
        KEY_D,
        KEY_E,
        KEY_F,
        KEY_G,
        KEY_H,
        KEY_I,
        KEY_J,
        KEY_K,
        KEY_L,
        KEY_M,
        KEY_N,
        KEY_O,
        KEY_P,
        KEY_Q,
        KEY_R,
        KEY_S,
        KEY_T,
        KEY_U,
        KEY_V,
        KEY_W,
        KEY_X,
        KEY_Y,
        KEY_Z,
        // Engine-style aliases.
        KEY_NONE = NONE,
        KEY_BACK = BACK,
        // The same value as BACK and KEY_BACK, so a switch can name just one of them; a second
        // would be a duplicate case and not compile.
        KEY_ESCAPE = BACK,
        KEY_MENU = MENU,
        KEY_ENTER = ENTER,
        KEY_SPACE = SPACE,
    };
    EventKeyboard(KeyCode key, bool pressed)
        : Event(Type::KEYBOARD), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};
using KeyCode = EventKeyboard::KeyCode;

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), name_(std::move(name)) {}
    const std::string& getEventName() const { return name_; }
    // The event neither copies nor frees the data, and void* carries no type: sender and listeners
    // must agree on the type for each event name.
    void setUserData(void* d) { userData_ = d; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_ = nullptr;
};

// --- Listeners ---------------------------------------------------------------

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    Type getType() const { return type_; }
    virtual EventListener* clone() = 0;
    // Whether the listener has the callbacks it needs to be added.
    virtual bool checkAvailable() = 0;

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}
    friend class EventDispatcher;

    Type type_;
    // enabled_ belongs to the listener's user, through setEnabled, while paused_ has no public
    // setter and is left to the dispatcher. With two flags, resuming a node's listeners need not
    // switch on one its user turned off.
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    // 0 is not a valid fixed priority: negative ones come before the scene-graph listeners and
    // positive ones after them.
    int fixedPriority_ = 0;
    unsigned long long order_ = 0;  // arrival, for ties
};

// Single-touch listener: onTouchBegan claims a touch by returning true; only
// the claiming listener gets that touch's moved / ended / cancelled. A
// swallowing claimer stops the touch from reaching listeners below it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    EventListenerTouchOneByOne* clone() override;
    // std::function converts to bool only explicitly, so a plain return would not compile; the ||
    // in the keyboard listener converts its operands by itself. Without onTouchBegan no touch is
    // ever claimed, so the other three callbacks would have nothing to receive.
    bool checkAvailable() override { return static_cast<bool>(onTouchBegan); }

    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool init() { return true; }

private:
    friend class EventDispatcher;
    // Off by default, so several listeners can claim the same touch and each follow it.
    bool swallow_ = false;
    // Bare addresses of claimed touches. An entry has to go before its Touch is released, or a
    // later Touch at the same address could look claimed.
    std::vector<Touch*> claimed_;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

    EventListenerKeyboard* clone() override;
    bool checkAvailable() override { return onKeyPressed || onKeyReleased; }

    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
    bool init() { return true; }
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       std::function<void(EventCustom*)> callback);
    const std::string& getEventName() const { return eventName_; }
    std::function<void(EventCustom*)> onEvent;

    EventListenerCustom* clone() override;
    bool checkAvailable() override { return static_cast<bool>(onEvent); }

    EventListenerCustom() : EventListener(Type::CUSTOM) {}
    // Takes the callback by value so that it can be moved into onEvent without a second copy. An
    // empty callback still gives true here; checkAvailable is what reports it.
    bool init(const std::string& eventName, std::function<void(EventCustom*)> callback) {
        eventName_ = eventName;
        onEvent = std::move(callback);
        return true;
    }

private:
    std::string eventName_;
};

}  // namespace engine
