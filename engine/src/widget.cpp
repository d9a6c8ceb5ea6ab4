/*
 * Turns touches from the event dispatcher into press states and callbacks. onTouchBegan() claims
 * one touch in touch_, and the later handlers ignore every other touch. Each event goes to the
 * nearest ancestor widget through propagate() before this widget's own callbacks run in emit(). An
 * ancestor can call cancelTouch() at that point, and touchCanceled_ then keeps the widget silent
 * for the rest of the touch.
 */
#include "engine/widget.h"

#include "engine/director.h"
#include "engine/event_dispatcher.h"

namespace engine {

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Widget::registerListener() {
    auto* listener = EventListenerTouchOneByOne::create();
    // Applied here as well as in setSwallowTouches(), which may have been called before there was
    // a listener.
    listener->setSwallowTouches(swallow_);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
    listener_ = listener;
}

void Widget::onEnter() {
    Node::onEnter();
    // Cleanup removes the listener; a widget added again gets a new one.
    if (!listener_ || !listener_->isRegistered()) registerListener();
}

void Widget::onExit() {
    // Drops a held touch without emitting anything; later events for it no longer match touch_ and
    // are ignored.
    touch_ = nullptr;
    touchCanceled_ = false;
    if (highlighted_) setHighlighted(false);
    Node::onExit();
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Overrides an earlier setBright(), so a different look has to be set after this call.
    bright_ = enabled;
    onPressStateChanged();
}

// Checked only when a touch begins, so one already held carries on.
void Widget::setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

void Widget::setBright(bool bright) {
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Rect local(0, 0, contentSize_.width, contentSize_.height);
    return getNodeToWorldTransform().applyToRect(local).containsPoint(worldPoint);
}

// Climbs through all ancestors, not just the nearest widget, so a child scrolled out of any
// clipping ancestor cannot be pressed there.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* n = parent_; n; n = n->getParent()) {
        auto* w = dynamic_cast<Widget*>(n);
        if (w && w->clipsChildren() && !w->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::ancestorsVisible() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

Widget* Widget::ancestorWidget() const {
    for (Node* n = parent_; n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

void Widget::propagate(TouchEventType type, Touch* touch) {
    if (!propagate_) return;
    if (Widget* up = ancestorWidget()) up->interceptTouchEvent(type, this, touch);
}

// By default the event climbs on, with this widget as the sender the next ancestor sees. It stops
// at a widget whose propagate_ is off.
void Widget::interceptTouchEvent(TouchEventType type, Widget*, Touch* touch) {
    propagate(type, touch);
}

void Widget::emit(TouchEventType type) {
    RefPtr<Widget> keepAlive(this);  // a callback may remove this widget
    // ENDED counts as a click: onClicked() runs first, then the touch callback, then the click
    // callback.
    if (type == TouchEventType::ENDED) onClicked();
    if (touchCallback_) touchCallback_(this, type);
    if (type == TouchEventType::ENDED && clickCallback_) clickCallback_(this);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // While one touch is held, a second is refused.
    if (!touchEnabled_ || !enabled_ || touch_ || !ancestorsVisible()) return false;
    const Vec2 p = touch->getLocation();
    if (!hitTest(p) || !isClippingParentContainsPoint(p)) return false;
    touch_ = touch;
    touchCanceled_ = false;
    beganPos_ = movePos_ = p;
    setHighlighted(true);
    RefPtr<Widget> keepAlive(this);
    propagate(TouchEventType::BEGAN, touch);
    // An ancestor may have cancelled the touch, or onExit() may have cleared it, during
    // propagate(). The touch is still claimed below, so its later events keep arriving.
    if (!touchCanceled_ && touch_) emit(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (touch != touch_) return;
    RefPtr<Widget> keepAlive(this);
    movePos_ = touch->getLocation();
    propagate(TouchEventType::MOVED, touch);
    if (touchCanceled_ || touch_ != touch) return;
    // The highlight follows the finger: off when it leaves the widget, on again when it returns.
    setHighlighted(hitTest(movePos_) && isClippingParentContainsPoint(movePos_));
    emit(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (touch != touch_) return;
    RefPtr<Widget> keepAlive(this);
    endPos_ = touch->getLocation();
    propagate(TouchEventType::ENDED, touch);
    // The flag is copied and the state cleared before any callback runs, so a callback finds the
    // widget idle and cancelTouch() does nothing then.
    const bool canceled = touchCanceled_;
    touch_ = nullptr;
    touchCanceled_ = false;
    // cancelTouch() has already emitted CANCELED for this touch.
    if (canceled) return;
    const bool inside = hitTest(endPos_) && isClippingParentContainsPoint(endPos_);
    setHighlighted(false);
    emit(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    if (touch != touch_) return;
    RefPtr<Widget> keepAlive(this);
    propagate(TouchEventType::CANCELED, touch);
    const bool canceled = touchCanceled_;
    touch_ = nullptr;
    touchCanceled_ = false;
    if (canceled) return;
    setHighlighted(false);
    emit(TouchEventType::CANCELED);
}

// touch_ is kept, so the remaining events still match and still reach the ancestors, such as one
// that has taken over the drag. The end or cancellation of the touch clears it. A second call does
// nothing, so CANCELED is emitted once.
void Widget::cancelTouch() {
    if (!touch_ || touchCanceled_) return;
    touchCanceled_ = true;
    setHighlighted(false);
    emit(TouchEventType::CANCELED);
}

}  // namespace engine
