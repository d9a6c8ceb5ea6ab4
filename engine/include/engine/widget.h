#pragma once

#include <functional>

#include "engine/event.h"
#include "engine/node.h"

namespace engine {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

// A node that takes taps: the base of buttons, scroll views and edit boxes.
//
// A touch that begins inside the widget's bounding box in world space (and
// inside every clipping ancestor, so a row scrolled out of a list cannot be
// tapped) belongs to it: BEGAN, MOVED while the finger moves, then ENDED when
// it is released inside or CANCELED when released outside. Each phase is also
// offered to the nearest ancestor widget (interceptTouchEvent), which is how a
// scroll view takes a drag over from a button: it calls cancelTouch, the
// button reports CANCELED and reports nothing more for that touch.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    bool init() override;

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    // Called after ENDED.
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // Disabled widgets ignore touches.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Whether it shows its normal state (false shows the disabled look).
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    // Whether touch phases are offered to the ancestor widget.
    void setPropagateTouchEvents(bool on) { propagate_ = on; }
    bool isPropagateTouchEvents() const { return propagate_; }

    // The content rect in world space contains the point.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Every ancestor that clips its children contains the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether this widget clips its children (scroll views do).
    virtual bool clipsChildren() const { return false; }

    // Ends the touch this widget holds with CANCELED; its later phases are
    // still offered to the ancestors.
    void cancelTouch();
    bool hasTouch() const { return touch_ != nullptr; }

    const Vec2& getTouchBeganPosition() const { return beganPos_; }
    const Vec2& getTouchMovePosition() const { return movePos_; }
    const Vec2& getTouchEndPosition() const { return endPos_; }

    // A descendant's touch phase; the default hands it further up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    const char* getClassName() const override { return "Widget"; }
    void onEnter() override;
    void onExit() override;

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A tap released inside, before the callbacks run.
    virtual void onClicked() {}
    // The look of the states; `highlighted` and `bright` decide which.
    virtual void onPressStateChanged() {}

    Widget* ancestorWidget() const;
    void propagate(TouchEventType type, Touch* touch);
    void emit(TouchEventType type);
    bool ancestorsVisible() const;

private:
    void registerListener();

    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool bright_ = true;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    Touch* touch_ = nullptr;  // the touch this widget holds, while it holds one
    bool touchCanceled_ = false;
    Vec2 beganPos_, movePos_, endPos_;
};

}  // namespace engine
