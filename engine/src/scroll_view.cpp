/*
 * Moves an inner container node behind a fixed view, by touch, by timed scrolling and by inertia,
 * and draws scroll bars over it. Children added to the view go into the container, whose
 * bottom-left position runs from a negative minimum up to 0 on each axis. Touches arrive directly
 * or through child widgets and feed one shared press, move and release path, which records recent
 * moves and turns them into a speed at release. The frame update then moves the content, giving a
 * held drag precedence over timed scrolling, and timed scrolling precedence over inertia.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "create_with.h"
#include "engine/director.h"
#include "engine/render.h"

namespace engine {
namespace {

// Enough moves to even out jitter in the release speed, few enough that the start of a long drag
// does not count.
constexpr std::size_t kSamplesKept = 5;
// Inertia loses this share of its speed per second.
constexpr float kInertiaDecayPerSecond = 0.02f;
// The decay alone approaches zero without reaching it, so below this speed update() ends the
// motion.
constexpr float kInertiaStopSpeed = 10;
// A move older than this at release means the finger had stopped.
constexpr float kStillBeforeRelease = 0.1f;
// Dragging past an edge moves the content by this share of the finger.
constexpr float kBounceResistance = 0.5f;

// Fast at first, slow at the end: half of the time covers 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way.
float easeOutCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace

ScrollView* ScrollView::create() {
    return createWith<ScrollView>([](ScrollView& s) { return s.init(); });
}

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setTouchEnabled(true);
    inner_ = Node::create();
    if (!inner_) return false;
    inner_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    inner_->setName("InnerContainer");
    // Node:: is needed here: this class's own addChild hands the child to inner_, which would make
    // the container its own child.
    Node::addChild(inner_, 0, inner_->getName());
    return true;
}

// --- Sizes and position ------------------------------------------------------

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // Asks for the container's present size again, so that it grows to fill a larger view and its
    // position is clamped to the new range. Before init() has made inner_ there is nothing to
    // adjust.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size old = inner_->getContentSize();
    // The container is at least as large as the view, so a smaller request is raised to the view's
    // size on that axis.
    const Size grown(std::max(size.width, contentSize_.width),
                     std::max(size.height, contentSize_.height));
    inner_->setContentSize(grown);
    Vec2 p = inner_->getPosition();
    // Positions refer to the bottom edge, so growth has to be taken off y. With a view 200 high,
    // content growing from 300 to 500 at y = -100 (its top) moves to -300, which is again the top.
    p.y += old.height - grown.height;  // keep the top edge in place
    inner_->setPosition(clamped(p));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { inner_->setPosition(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// The lowest allowed position, where the content's top right corner meets the view's. It is capped
// at 0, which also keeps the lower bound of std::clamp from exceeding the upper one.
Vec2 ScrollView::minPosition() const {
    const Size& in = inner_->getContentSize();
    return {std::min(0.0f, contentSize_.width - in.width),
            std::min(0.0f, contentSize_.height - in.height)};
}

Vec2 ScrollView::clamped(const Vec2& p) const {
    const Vec2 lo = minPosition();
    return {std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f)};
}

bool ScrollView::outOfBounds(const Vec2& p) const { return clamped(p) != p; }

bool ScrollView::scrollsX() const {
    return direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
}

bool ScrollView::scrollsY() const {
    return direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
}

// --- Jumps and automatic scrolling ---------------------------------------------

Vec2 ScrollView::positionForPercent(const Vec2& percent) const {
    // Vertical percent counts from the top, while y is lowest there, hence the 1 - py. For a view
    // of 200 and content of 500, lo.y is -300, and 25 percent gives -300 * 0.75 = -225.
    const Vec2 lo = minPosition();
    const float px = std::clamp(percent.x, 0.0f, 100.0f) / 100;
    const float py = std::clamp(percent.y, 0.0f, 100.0f) / 100;
    return {lo.x * px, lo.y * (1 - py)};
}

float ScrollView::getScrolledPercentVertical() const {
    const float lo = minPosition().y;
    // The inverse of positionForPercent: y = -225 with lo = -300 gives 75 / 300 * 100 = 25.
    // Content that fits has lo = 0 and reports 0 instead of dividing by it. During a bounce the
    // result can lie outside 0 to 100.
    return lo < 0 ? (inner_->getPositionY() - lo) / -lo * 100 : 0;
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float lo = minPosition().x;
    return lo < 0 ? inner_->getPositionX() / lo * 100 : 0;
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    // Both kinds of motion must end here, or the next update() would carry the content away from
    // the new position.
    stopAutoScroll();
    velocity_ = Vec2::ZERO;
    inner_->setPosition(positionForPercent(percent));
}

void ScrollView::jumpToPercentVertical(float percent) {
    // The other axis is given its current percent, so it stays where it is, or returns to its edge
    // if it was past it.
    jumpToPercentBothDirection({getScrolledPercentHorizontal(), percent});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    jumpToPercentBothDirection({percent, getScrolledPercentVertical()});
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }
void ScrollView::jumpToTopLeft() { jumpToPercentBothDirection({0, 0}); }
void ScrollView::jumpToBottomRight() { jumpToPercentBothDirection({100, 100}); }

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    // Leftover inertia would otherwise resume once the timed scroll ends.
    velocity_ = Vec2::ZERO;
    // A zero or negative time jumps at once; update() divides by autoTime_, so such a time must
    // not be stored.
    if (time <= 0) {
        autoScrolling_ = false;
        inner_->setPosition(target);
        return;
    }
    autoScrolling_ = true;
    // Starting from the current position lets a new scroll replace a running one without a jump.
    autoFrom_ = inner_->getPosition();
    autoTo_ = target;
    autoTime_ = time;
    autoElapsed_ = 0;
    autoAttenuated_ = attenuated;
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated) {
    startAutoScroll(positionForPercent(percent), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    scrollToPercentBothDirection({getScrolledPercentHorizontal(), percent}, time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    scrollToPercentBothDirection({percent, getScrolledPercentVertical()}, time, attenuated);
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    scrollToPercentVertical(0, time, attenuated);
}
void ScrollView::scrollToBottom(float time, bool attenuated) {
    scrollToPercentVertical(100, time, attenuated);
}
void ScrollView::scrollToLeft(float time, bool attenuated) {
    scrollToPercentHorizontal(0, time, attenuated);
}
void ScrollView::scrollToRight(float time, bool attenuated) {
    scrollToPercentHorizontal(100, time, attenuated);
}

// Leaves the content where it is, even past an edge if a bounce back was under way.
void ScrollView::stopAutoScroll() { autoScrolling_ = false; }

// --- Content children --------------------------------------------------------------

const RefVector<Node>& ScrollView::getChildren() const { return inner_->getChildren(); }
std::size_t ScrollView::getChildrenCount() const { return inner_->getChildrenCount(); }
Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}
void ScrollView::removeChildByTag(int tag, bool cleanup) { inner_->removeChildByTag(tag, cleanup); }
void ScrollView::removeChildByName(const std::string& name, bool cleanup) {
    inner_->removeChildByName(name, cleanup);
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int localZ) { inner_->addChild(child, localZ); }
void ScrollView::addChild(Node* child, int localZ, int tag) {
    inner_->addChild(child, localZ, tag);
}
void ScrollView::addChild(Node* child, int localZ, const std::string& name) {
    inner_->addChild(child, localZ, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Content children belong to inner_; a null pointer or a node with another parent goes to the
    // base class.
    if (child && child->getParent() == inner_)
        inner_->removeChild(child, cleanup);
    else
        Widget::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

// --- Dragging ------------------------------------------------------------------------

void ScrollView::handlePress(Touch* touch) {
    // A press catches moving content. If that interrupts a bounce back, handleRelease() starts it
    // again, even when no drag took place.
    stopAutoScroll();
    velocity_ = Vec2::ZERO;
    dragging_ = true;
    dragStarted_ = false;
    dragTouch_ = touch;
    samples_.clear();
    sinceLastMove_ = 0;
}

// Returns true only when the move scrolled the content, which interceptTouchEvent() uses to take
// the touch from a child widget. Points are converted to node space, so the content tracks the
// finger in a scaled or rotated view.
bool ScrollView::handleMove(Touch* touch) {
    if (!dragging_ || touch != dragTouch_) return false;
    const Vec2 now = convertToNodeSpace(touch->getLocation());
    Vec2 delta = now - convertToNodeSpace(touch->getPreviousLocation());
    if (!scrollsX()) delta.x = 0;
    if (!scrollsY()) delta.y = 0;
    if (!dragStarted_) {
        Vec2 total = now - convertToNodeSpace(touch->getStartLocation());
        // The locked axis is left out of the distance, so a sideways swipe does not start a drag
        // in a vertical view.
        if (!scrollsX()) total.x = 0;
        if (!scrollsY()) total.y = 0;
        if (total.length() <= kDragThreshold) return false;
        // From here on each move applies its own delta only, so the distance spent reaching the
        // threshold does not make the content jump.
        dragStarted_ = true;
    }
    const Vec2 from = inner_->getPosition();
    Vec2 to = from + delta;
    if (outOfBounds(to)) {
        if (bounce_) {
            // The resistance acts on the whole distance past the edge, including what earlier
            // moves left: two moves of 10 from the edge reach 5, then (5 + 10) / 2 = 7.5.
            const Vec2 edge = clamped(to);
            // Past an edge the content follows the finger at half speed, up to the view size.
            to = edge + (to - edge) * kBounceResistance;
            to.x = std::clamp(to.x, minPosition().x - contentSize_.width, contentSize_.width);
            to.y = std::clamp(to.y, minPosition().y - contentSize_.height, contentSize_.height);
        } else {
            to = clamped(to);
        }
    }
    inner_->setPosition(to);
    // Records how far the content really moved, after resistance or clamping, and the frame time
    // gathered by update() since the previous recorded move.
    samples_.push_back({to - from, sinceLastMove_});
    if (samples_.size() > kSamplesKept) samples_.erase(samples_.begin());
    sinceLastMove_ = 0;
    return true;
}

void ScrollView::handleRelease() {
    if (!dragging_) return;
    dragging_ = false;
    dragTouch_ = nullptr;
    const Vec2 p = inner_->getPosition();
    // Checked before the inertia conditions, since content past an edge has to return whether or
    // not the finger was still moving.
    if (outOfBounds(p)) {
        startAutoScroll(clamped(p), kBounceBackTime, true);
        return;
    }
    velocity_ = Vec2::ZERO;
    if (!inertiaEnabled_ || !dragStarted_ || samples_.empty() ||
        sinceLastMove_ > kStillBeforeRelease)
        return;
    Vec2 distance;
    float time = 0;
    for (const MoveSample& s : samples_) {
        distance += s.delta;
        time += s.dt;
    }
    // Moves queued within one frame carry no time of their own.
    time = std::max(time, Director::getInstance()->getAnimationInterval());
    // Average speed over the kept moves: five moves of 6 taking 0.02 s each give 30 / 0.1 = 300
    // per second.
    velocity_ = distance / time;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // The base class is asked before handlePress(), so a touch it refuses leaves the drag state
    // alone.
    if (direction_ == Direction::NONE || !Widget::onTouchBegan(touch, event)) return false;
    handlePress(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    handleMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    // Other fingers may end while the drag goes on; only the one that began it releases it.
    if (touch == dragTouch_) handleRelease();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    if (touch == dragTouch_) handleRelease();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || !isEnabled() || direction_ == Direction::NONE) {
        Widget::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::BEGAN:
            // A second finger on another child must not restart a drag in progress.
            if (!dragging_) handlePress(touch);
            break;
        case TouchEventType::MOVED:
            // Once the content scrolls, the child's touch is cancelled so that the drag does not
            // also count as a press on it.
            if (handleMove(touch)) sender->cancelTouch();
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            if (touch == dragTouch_) handleRelease();
            break;
    }
}

// --- Frame ------------------------------------------------------------------------------

void ScrollView::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (dragging_) {
        // A held finger sends no moves, so time is counted here; handleRelease() uses it to tell a
        // pause from a flick. A timed scroll started during a drag waits, its clock stopped.
        sinceLastMove_ += dt;
        return;
    }
    if (autoScrolling_) {
        autoElapsed_ += dt;
        // Capped at 1 so that a long last frame ends at the target and not beyond it.
        const float t = std::min(1.0f, autoElapsed_ / autoTime_);
        const float k = autoAttenuated_ ? easeOutCubic(t) : t;
        inner_->setPosition(autoFrom_ + (autoTo_ - autoFrom_) * k);
        if (t >= 1) autoScrolling_ = false;
        return;
    }
    if (velocity_ != Vec2::ZERO) {
        const Vec2 to = inner_->getPosition() + velocity_ * dt;
        // The power of dt makes the decay independent of the frame rate. After a full second 0.02
        // of the speed is left: 1000 becomes 20.
        velocity_ *= std::pow(kInertiaDecayPerSecond, dt);
        if (outOfBounds(to)) {
            velocity_ = Vec2::ZERO;
            if (bounce_) {
                // The overshoot has to be set first, because startAutoScroll() takes the current
                // position as its starting point.
                inner_->setPosition(to);
                startAutoScroll(clamped(to), kBounceBackTime, true);
            } else {
                inner_->setPosition(clamped(to));
            }
            return;
        }
        inner_->setPosition(to);
        if (velocity_.length() < kInertiaStopSpeed) velocity_ = Vec2::ZERO;
    }
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    // The base class gets parentToWorld and not this transform, which serves only the clip area
    // and the bars.
    const AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    const Rect view(0, 0, contentSize_.width, contentSize_.height);
    if (clipping_) renderer.beginClip(nodeToWorld.applyToRect(view), false);
    Widget::visit(renderer, parentToWorld);
    // Drawn after the children so the bars lie on top, and before endClip() so they are clipped
    // with the content.
    if (scrollBar_) drawScrollBars(renderer, nodeToWorld);
    if (clipping_) renderer.endClip();
}

void ScrollView::drawScrollBars(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& in = inner_->getContentSize();
    const float w = contentSize_.width, h = contentSize_.height;
    // The two opacities multiply on a 0 to 255 scale: 128 and 128 give 64.
    const Color4B color(barColor_, static_cast<uint8_t>(barOpacity_ * displayedOpacity_ / 255));
    const Vec2 uvs[4] = {};
    renderer.setCurrentGlobalZ(globalZ_);
    auto bar = [&](const Rect& r) {
        const Vec2 corners[4] = {nodeToWorld.apply({r.getMinX(), r.getMinY()}),
                                 nodeToWorld.apply({r.getMaxX(), r.getMinY()}),
                                 nodeToWorld.apply({r.getMinX(), r.getMaxY()}),
                                 nodeToWorld.apply({r.getMaxX(), r.getMaxY()})};
        renderer.addQuad("", corners, uvs, color);
    };
    if (scrollsY() && in.height > h) {
        // The bar takes the same share of the view as the view does of the content. For 200 and
        // 500 it is 80 long; at 50 percent its top is 200 - 120 * 0.5 = 140.
        const float len = h * h / in.height;
        const float top = h - (h - len) * getScrolledPercentVertical() / 100;
        bar(Rect(w - barWidth_ * 2, top - len, barWidth_, len));
    }
    if (scrollsX() && in.width > w) {
        const float len = w * w / in.width;
        const float left = (w - len) * getScrolledPercentHorizontal() / 100;
        bar(Rect(left, barWidth_, len, barWidth_));
    }
}

}  // namespace engine
