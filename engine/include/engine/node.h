#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class Touch;

// Repeat count meaning "until unscheduled".
constexpr unsigned kRepeatForever = 0xfffffffeu;

// Timer key for a member callback: the bytes of the member pointer, so the
// same method on the same object always names the same timer.
template <class T>
std::string selectorKey(void (T::*sel)(float)) {
    char bytes[sizeof(sel)];
    std::memcpy(bytes, &sel, sizeof(sel));
    return std::string("sel:") + std::string(bytes, sizeof(sel));
}

// The scene-graph node. Everything drawn or updated is a node.
//
// Pausing (pause/resume) stops this node's timers, actions and touch listeners
// only; it is a flag, not a count. A node is also paused while it is not in a
// running scene, and resumed when it enters one, which is why nodes added later
// under a paused node run normally.
class Node : public Ref {
public:
    static Node* create();
    virtual bool init();

    // --- Geometry --------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // When set, the anchor does not shift the node: position is its bottom-left.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // Negative scales mirror.
    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // A turn about the three axes, drawn in the plane as its projection (a
    // turn about x shortens the node's height, about y its width, about z
    // turns it). Sets the plane rotation to the z angle.
    void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const { return Vec3(rotationX_, rotationY_, rotation_); }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    // Its position, scale and turn at once.
    Pose getPose() const { return {position_, scaleX_, scaleY_, getRotation3D()}; }
    void setPose(const Pose& pose);

    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Mirroring, used by the flip actions; a plain node has nothing to mirror.
    virtual void setFlippedX(bool) {}
    virtual void setFlippedY(bool) {}

    // Opacity is kept exactly as set (0-255); games use odd values as state.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- Identity ----------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_.get(); }
    // The engine class name, for tree dumps and selectors ("Sprite", "Label").
    virtual const char* getClassName() const { return "Node"; }
    // The game class name where the game subclasses an engine class.
    void setGameClassName(const std::string& name) { gameClassName_ = name; }
    const std::string& getGameClassName() const { return gameClassName_; }
    // What selectors and tree dumps show of a node: a picture's frame or file
    // name, a label's text. Empty for plain nodes.
    virtual std::string getDisplayFrameName() const { return {}; }
    virtual std::string getDisplayText() const { return {}; }
    // The order nodes are made in, from 1: a node made after madeCount() was
    // read has a larger index (what a measured frame added, by its nodes).
    uint64_t getMadeIndex() const { return madeIndex_; }
    static uint64_t madeCount();

    // --- Z order -------------------------------------------------------------
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    virtual void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }
    // Arrival order among siblings of the same local z (ties draw in order).
    unsigned getOrderOfArrival() const { return orderOfArrival_; }

    // --- Children ------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);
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
    // Sorted by local z then arrival once sortAllChildren has run (each frame).
    const RefVector<Node>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int localZ);
    virtual void sortAllChildren();

    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // --- Life cycle ------------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and all children.
    virtual void cleanup();

    // --- Transforms ------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rect transformed into the parent's space.
    Rect getBoundingBox() const;

    // --- Actions -----------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    // The game uses "runs any action" as a busy lock.
    std::size_t getNumberOfRunningActions() const;

    // --- Scheduling ----------------------------------------------------------------
    // One timer per (node, key). Scheduling a live key again restarts it with
    // the new interval, repeat and delay. repeat = extra runs after the first.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    template <class T>
    void schedule(void (T::*sel)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule([self, sel](float dt) { (self->*sel)(dt); }, interval, repeat, delay,
                 selectorKey(sel));
    }
    template <class T>
    void scheduleOnce(void (T::*sel)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, sel](float dt) { (self->*sel)(dt); }, delay, selectorKey(sel));
    }
    template <class T>
    void unschedule(void (T::*sel)(float)) {
        unschedule(selectorKey(sel));
    }
    template <class T>
    bool isScheduled(void (T::*sel)(float)) const {
        return isScheduled(selectorKey(sel));
    }

    // Pauses / resumes this node's timers, actions and touch listeners.
    virtual void pause();
    virtual void resume();
    // The same for the node and every node below it now.
    void pauseTree();
    void resumeTree();

    // --- Drawing -------------------------------------------------------------------
    // Walks the subtree in draw order: children with local z < 0, this node,
    // then the rest. Invisible nodes and their subtrees are skipped.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Emits this node's own commands; `nodeToWorld` includes the anchor offset.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // Finds the scene this node is in, or null.
    Scene* getScene() const;

protected:
    Node();
    ~Node() override;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float rotationX_ = 0, rotationY_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    Color3B displayedColor_;
    bool cascadeColor_ = false;
    int tag_ = -1;
    std::string name_;
    std::string gameClassName_;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;
    int localZ_ = 0;
    float globalZ_ = 0;
    unsigned orderOfArrival_ = 0;
    RefVector<Node> children_;
    Node* parent_ = nullptr;
    bool running_ = false;
    bool childrenDirty_ = false;
    bool updateScheduled_ = false;
    bool transitionFinished_ = false;
    uint64_t madeIndex_;

private:
    void insertChild(Node* child, int localZ);
    void detachChild(Node* child, bool doCleanup);
};

}  // namespace engine
