#pragma once

#include <vector>

#include "engine/widget.h"

namespace engine {

// A clipped window (its content size, anchor (0, 0) by default) onto a larger
// inner container that the player drags. The inner container's position is
// its bottom-left corner in the view; it lies between (view - inner) and 0 on
// each axis except while bouncing.
//
// Children added to the view go into the inner container, and the child
// lookups below search it. Percentages count from the top (vertical) or the
// left (horizontal): 0 shows the top / left end, 100 the bottom / right end.
//
// A drag that begins on a button inside the view belongs to the button until
// it has moved more than kDragThreshold along a scrolling axis; the view then
// cancels the button's press and scrolls. With touch disabled the view does
// not scroll and its buttons still take taps.
class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    static constexpr float kDragThreshold = 10;
    static constexpr float kBounceBackTime = 0.3f;

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    // The view size; the inner container grows to at least this size.
    void setContentSize(const Size& size) override;
    // Never smaller than the view. The content's top edge stays where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return inner_; }
    // Not clamped: callers place the content where they like.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertiaEnabled_ = on; }
    bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setScrollBarColor(const Color3B& c) { barColor_ = c; }
    const Color3B& getScrollBarColor() const { return barColor_; }
    void setScrollBarOpacity(uint8_t o) { barOpacity_ = o; }
    void setScrollBarWidth(float w) { barWidth_ = w; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToBottomRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);

    // Over `time` seconds (0 jumps); attenuated slows down towards the end.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated);
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }
    bool isDragging() const { return dragging_; }

    // 0 when the content does not scroll on that axis.
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    // Child lookups of the content (they hide Node's, which see the container).
    const RefVector<Node>& getChildren() const;
    std::size_t getChildrenCount() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    template <class T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);

    void addChild(Node* child) override;
    void addChild(Node* child, int localZ) override;
    void addChild(Node* child, int localZ, int tag) override;
    void addChild(Node* child, int localZ, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    const char* getClassName() const override { return "ScrollView"; }
    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    struct MoveSample {
        Vec2 delta;
        float dt;
    };
    Vec2 minPosition() const;  // the most negative position on each axis
    Vec2 clamped(const Vec2& p) const;
    bool outOfBounds(const Vec2& p) const;
    bool scrollsX() const;
    bool scrollsY() const;
    Vec2 positionForPercent(const Vec2& percent) const;
    void startAutoScroll(const Vec2& target, float time, bool attenuated);
    void handlePress(Touch* touch);
    // Returns whether the drag has passed the threshold (the view is scrolling).
    bool handleMove(Touch* touch);
    void handleRelease();
    void drawScrollBars(Renderer& renderer, const AffineTransform& nodeToWorld);

    Node* inner_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertiaEnabled_ = true;
    bool clipping_ = true;
    bool scrollBar_ = true;
    Color3B barColor_{52, 65, 87};
    uint8_t barOpacity_ = 100;
    float barWidth_ = 4;

    bool dragging_ = false;
    bool dragStarted_ = false;  // past the threshold
    Touch* dragTouch_ = nullptr;
    std::vector<MoveSample> samples_;
    float sinceLastMove_ = 0;
    Vec2 velocity_;

    bool autoScrolling_ = false;
    Vec2 autoFrom_, autoTo_;
    float autoTime_ = 0, autoElapsed_ = 0;
    bool autoAttenuated_ = false;
};

}  // namespace engine
