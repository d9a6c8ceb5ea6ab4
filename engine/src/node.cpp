/*
 * Keeps the scene tree: a node holds its children, its place relative to its parent, and its
 * colour and opacity, and passes life-cycle calls down. Adding a child to a running node enters it
 * at once; removing it runs the exit calls before the link is cut. Timers, actions and event
 * listeners live in the Director's managers, keyed by the node: onEnter resumes them, onExit
 * pauses them and cleanup drops them. Drawing starts at visit(), which sorts the children and
 * combines transforms on the way down.
 */
#include "engine/node.h"

#include <atomic>
#include <cmath>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace engine {

namespace {
unsigned g_orderOfArrival = 0;
std::atomic<uint64_t> g_nodesMade{0};

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }
EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// Scales by b/255 and truncates: 255 leaves a unchanged, and 128 with 128 gives 16384 / 255 = 64.
// The product is taken in unsigned, since it does not fit in eight bits.
uint8_t mul255(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(static_cast<unsigned>(a) * static_cast<unsigned>(b) / 255u);
}
}  // namespace

// fetch_add returns the old count, so the first node gets 1. The count does not go down when nodes
// die.
Node::Node() : madeIndex_(g_nodesMade.fetch_add(1, std::memory_order_relaxed) + 1) {}

uint64_t Node::madeCount() { return g_nodesMade.load(std::memory_order_relaxed); }

Node::~Node() {
    // A child may outlive this node if something else holds a reference, so its back pointer must
    // not dangle.
    for (Node* child : children_) child->parent_ = nullptr;
    // The managers know this node by its address, so its entries must go before the memory does.
    // peekInstance may give null, and then the step is skipped.
    if (Director* d = Director::peekInstance()) {
        d->getActionManager()->removeAllActionsFromTarget(this);
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

Node* Node::create() { return makeAutoreleased<Node>(); }

bool Node::init() { return true; }

// --- Geometry ----------------------------------------------------------------

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setScale(float s) {
    scaleX_ = s;
    scaleY_ = s;
}
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}
void Node::setScaleX(float sx) { scaleX_ = sx; }
void Node::setScaleY(float sy) { scaleY_ = sy; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setRotation3D(const Vec3& degrees) {
    rotationX_ = degrees.x;
    rotationY_ = degrees.y;
    rotation_ = degrees.z;
}
void Node::setPose(const Pose& pose) {
    setPosition(pose.position);
    setScaleX(pose.scaleX);
    setScaleY(pose.scaleY);
    setRotation3D(pose.rotation);
}
void Node::setSkewX(float degrees) { skewX_ = degrees; }
void Node::setSkewY(float degrees) { skewY_ = degrees; }

// --- Opacity and colour --------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    displayedOpacity_ = opacity;
    uint8_t parentOpacity = 255;
    // The parent's share counts only if the parent cascades. With opacity 128 under a parent
    // displayed at 100, the result is 128 * 100 / 255 = 50.
    if (parent_ && parent_->isCascadeOpacityEnabled())
        parentOpacity = parent_->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = mul255(opacity_, parentOpacity);
    // The walk stops at a node that does not cascade; its children keep the values they have.
    if (cascadeOpacity_) {
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (cascadeOpacity_ == on) return;
    cascadeOpacity_ = on;
    if (on) {
        uint8_t parentOpacity = 255;
        if (parent_ && parent_->isCascadeOpacityEnabled())
            parentOpacity = parent_->getDisplayedOpacity();
        updateDisplayedOpacity(parentOpacity);
    } else {
        // Full opacity from above frees the children from this node's share; each falls back to
        // its own opacity_.
        for (Node* child : children_) child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    displayedColor_ = color;
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->isCascadeColorEnabled()) parentColor = parent_->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_.r = mul255(color_.r, parentColor.r);
    displayedColor_.g = mul255(color_.g, parentColor.g);
    displayedColor_.b = mul255(color_.b, parentColor.b);
    if (cascadeColor_) {
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeColorEnabled(bool on) {
    if (cascadeColor_ == on) return;
    cascadeColor_ = on;
    if (on) {
        Color3B parentColor = Color3B::WHITE;
        if (parent_ && parent_->isCascadeColorEnabled()) parentColor = parent_->getDisplayedColor();
        updateDisplayedColor(parentColor);
    } else {
        for (Node* child : children_) child->updateDisplayedColor(Color3B::WHITE);
    }
}

void Node::setUserObject(Ref* object) { userObject_.reset(object); }

// --- Z order -----------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (parent_) {
        // An unchanged z keeps the node's place; a real change gives it a new arrival number, so
        // it goes after siblings already at that z.
        if (localZ_ == z) return;
        parent_->reorderChild(this, z);
    } else {
        localZ_ = z;
    }
}

// Only marks the list dirty; the move itself waits for sortAllChildren(). Calling this with the
// same z still takes a new arrival number, which puts the child last among its equals.
void Node::reorderChild(Node* child, int localZ) {
    if (!child) return;
    childrenDirty_ = true;
    child->orderOfArrival_ = ++g_orderOfArrival;
    child->localZ_ = localZ;
}

void Node::sortAllChildren() {
    if (!childrenDirty_) return;
    // Insertion sort: stable, in place, no allocation; the list is nearly sorted.
    std::vector<Node*>& v = children_.raw();
    // Orders by z, then by arrival: (0, first), (0, second), (-1, third) becomes the -1 child
    // followed by the two others in their old order.
    for (std::size_t i = 1; i < v.size(); ++i) {
        Node* n = v[i];
        std::size_t j = i;
        while (j > 0 && (v[j - 1]->localZ_ > n->localZ_ ||
                         (v[j - 1]->localZ_ == n->localZ_ &&
                          v[j - 1]->orderOfArrival_ > n->orderOfArrival_))) {
            v[j] = v[j - 1];
            --j;
        }
        v[j] = n;
    }
    childrenDirty_ = false;
}

// --- Children --------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (!child) return;
    addChild(child, child->localZ_, child->name_);
}

void Node::addChild(Node* child, int localZ) {
    if (!child) return;
    addChild(child, localZ, child->name_);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (!child) return;
    if (child->parent_) {
        log("Node::addChild: child already has a parent");
        return;
    }
    child->tag_ = tag;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (!child) return;
    if (child->parent_) {
        log("Node::addChild: child already has a parent");
        return;
    }
    if (&name != &child->name_) child->name_ = name;
    insertChild(child, localZ);
}

// The parent link, z and inherited opacity and colour are all set before onEnter runs, so the
// child's own code sees a complete state. If this node is not running, its own onEnter enters the
// child later; if its transition is still going on, the child gets the finishing call with the
// others.
void Node::insertChild(Node* child, int localZ) {
    childrenDirty_ = true;
    children_.pushBack(child);
    child->localZ_ = localZ;
    child->orderOfArrival_ = ++g_orderOfArrival;
    child->parent_ = this;
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::detachChild(Node* child, bool doCleanup) {
    // Holds the child alive through the callbacks and past eraseObject, which may drop the last
    // other reference.
    RefPtr<Node> keep(child);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Cleanup is optional: without it the child's timers and actions are only paused by onExit,
    // and go on when it is added to a running tree again.
    if (doCleanup) child->cleanup();
    // The callbacks above may already have removed the child, so the link is checked again.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        children_.eraseObject(child);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    if (children_.empty()) return;
    std::vector<Node*> old;
    // The swap moves the list's references along with the pointers, so children_ is already empty
    // while the callbacks run, and each child needs its release() at the end.
    old.swap(children_.raw());
    for (Node* child : old) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
    for (Node* child : old) child->release();
}

// --- Life cycle ----------------------------------------------------------------------

void Node::onEnter() {
    transitionFinished_ = false;
    // Index loop: a child's onEnter may add siblings (entered here too).
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Node* child = children_[i];
        if (!child->running_) child->onEnter();
    }
    resume();
    running_ = true;
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onExitTransitionDidStart();
}

// pause() touches this node alone; each running child pauses itself in its own onExit. running_ is
// cleared before the loop, so a child added from there on is not entered.
void Node::onExit() {
    pause();
    running_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Node* child = children_[i];
        if (child->running_) child->onExit();
    }
}

// Unlike onExit, this forgets actions, timers and listeners for the whole subtree, so a later
// onEnter has none of them to resume.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    updateScheduled_ = false;
    dispatcher()->removeEventListenersForTarget(this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

// --- Transforms ----------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 ap = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // With this flag, and no scale or turn, position_ places the node's local origin: the anchor
    // added here cancels the one taken off at the end.
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    float c = 1, s = 0;
    if (rotation_ != 0) {
        // Positive angles turn clockwise with y up, hence the minus: 90 degrees gives c = 0 and s
        // = -1, so the local x axis points along (0, -1).
        const float rad = -degreesToRadians(rotation_);
        c = std::cos(rad);
        s = std::sin(rad);
    }
    // translate(x, y) * rotate * scale
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    if (rotationX_ != 0 || rotationY_ != 0) {
        // Rz * Ry * Rx applied to the node's x and y axes, seen from the front.
        const float ax = degreesToRadians(rotationX_), ay = degreesToRadians(rotationY_);
        const float cx = std::cos(ax), sx = std::sin(ax), cy = std::cos(ay), sy = std::sin(ay);
        t.a = c * cy * scaleX_;
        t.b = s * cy * scaleX_;
        t.c = (c * sy * sx - s * cx) * scaleY_;
        t.d = (s * sy * sx + c * cx) * scaleY_;
    }
    t.tx = x;
    t.ty = y;
    // Skew is multiplied in on the node's side, so it acts on local points before the scale and
    // rotation do.
    if (skewX_ != 0 || skewY_ != 0) {
        AffineTransform skew;
        skew.b = std::tan(degreesToRadians(skewY_));
        skew.c = std::tan(degreesToRadians(skewX_));
        t = t.concat(skew);
    }
    // * translate(-anchor)
    if (ap.x != 0 || ap.y != 0) {
        // Moves the anchor onto (x, y): with scale 2, anchor (10, 5) in points and position (100,
        // 50), tx is 100 - 20 = 80 and ty is 50 - 10 = 40.
        t.tx += t.a * -ap.x + t.c * -ap.y;
        t.ty += t.b * -ap.x + t.d * -ap.y;
    }
    return t;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through the nearest parent first and the
    // root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    if (!touch) return {};
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(
        Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- Actions ----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running the action is added paused; resume() in onEnter sets it going.
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) {
    if (action) actionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- Scheduling ----------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdate(this, priority, !running_);
    updateScheduled_ = true;
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
    updateScheduled_ = false;
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    scheduler()->schedule(std::move(callback), static_cast<Ref*>(this), interval, repeat, delay,
                          !running_, key);
}

// Interval 0 and repeat 0 leave just the one call after the delay.
void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
    updateScheduled_ = false;
}

void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    dispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    dispatcher()->resumeEventListenersForTarget(this);
}

void Node::pauseTree() {
    pause();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->pauseTree();
}

void Node::resumeTree() {
    resume();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->resumeTree();
}

// --- Drawing -------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // A hidden node hides its whole subtree, as the children are visited from here.
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    sortAllChildren();
    std::size_t i = 0;
    const std::size_t n = children_.size();
    for (; i < n; ++i) {
        Node* child = children_[i];
        if (child->localZ_ >= 0) break;
        child->visit(renderer, toWorld);
    }
    // Set after the children behind, since their visits change the renderer's value too.
    renderer.setCurrentGlobalZ(globalZ_);
    draw(renderer, toWorld);
    // Reads size() each time, so children added while drawing are visited as well; the break above
    // left i at the first child with a z of 0 or more.
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// Null when the topmost ancestor is not a Scene, as for a node in a detached tree.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

}  // namespace engine
