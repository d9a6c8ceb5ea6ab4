/*
 * Actions that do their whole work in one update() call and ignore the progress value: calling a
 * function, placing, showing, flipping or removing a node. The containers start them, call
 * update(1) once and stop them. Those that change the node do nothing without a target. None of
 * them records the old state, so reverse() is either the opposite setting or simply the same
 * action again.
 */
#include "engine/actions_instant.h"

#include <utility>

#include "engine/log.h"
#include "engine/node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return makeAutoreleased<CallFunc>(std::move(fn));
}
bool CallFunc::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    return true;
}
void CallFunc::update(float) {
    if (fn_) fn_();
}
CallFunc* CallFunc::clone() const { return create(fn_); }
// A function cannot be undone, so the reverse calls the same one again.
CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    return makeAutoreleased<CallFuncN>(std::move(fn));
}
bool CallFuncN::init(std::function<void(Node*)> fn) {
    fn_ = std::move(fn);
    return true;
}
void CallFuncN::update(float) {
    // The target is passed on as it is, so fn_ must cope with null if the action was started
    // without one.
    if (fn_) fn_(target_);
}
CallFuncN* CallFuncN::clone() const { return create(fn_); }
CallFuncN* CallFuncN::reverse() const { return clone(); }

Place* Place::create(const Vec2& position) { return makeAutoreleased<Place>(position); }
bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}
Place* Place::clone() const { return create(position_); }
// The position before the move is not known here, so the reverse places the node at the same
// point.
Place* Place::reverse() const { return clone(); }

bool SetVisible::init(bool visible) {
    visible_ = visible;
    return true;
}
void SetVisible::update(float) {
    if (target_) target_->setVisible(visible_);
}
SetVisible* SetVisible::clone() const {
    // Show and Hide are different pointer types; the cast gives both branches the common base type
    // that the conditional needs.
    return visible_ ? static_cast<SetVisible*>(Show::create()) : Hide::create();
}
SetVisible* SetVisible::reverse() const {
    return visible_ ? static_cast<SetVisible*>(Hide::create()) : Show::create();
}
Show* Show::create() { return makeAutoreleased<Show>(true); }
Hide* Hide::create() { return makeAutoreleased<Hide>(false); }

ToggleVisibility* ToggleVisibility::create() { return makeAutoreleased<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}
// Toggling is its own opposite and holds no settings, so the copy and the reverse are both just
// new objects.
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

FlipX* FlipX::create(bool flipped) { return makeAutoreleased<FlipX>(flipped); }
bool FlipX::init(bool flipped) {
    flipped_ = flipped;
    return true;
}
void FlipX::update(float) {
    if (target_) target_->setFlippedX(flipped_);
}
FlipX* FlipX::clone() const { return create(flipped_); }
FlipX* FlipX::reverse() const { return create(!flipped_); }

FlipY* FlipY::create(bool flipped) { return makeAutoreleased<FlipY>(flipped); }
bool FlipY::init(bool flipped) {
    flipped_ = flipped;
    return true;
}
void FlipY::update(float) {
    if (target_) target_->setFlippedY(flipped_);
}
FlipY* FlipY::clone() const { return create(flipped_); }
FlipY* FlipY::reverse() const { return create(!flipped_); }

RemoveSelf* RemoveSelf::create() { return makeAutoreleased<RemoveSelf>(); }
// A node without a parent is left alone, so running this on a detached node has no effect.
void RemoveSelf::update(float) {
    // The action manager keeps the target alive while this runs, and the
    // cleanup stops this action through the normal path.
    if (target_ && target_->getParent()) target_->removeFromParentAndCleanup(true);
}
RemoveSelf* RemoveSelf::clone() const { return create(); }
RemoveSelf* RemoveSelf::reverse() const { return create(); }

}  // namespace engine
