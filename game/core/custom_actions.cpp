/*
 * Supplies small action steps for sequences, and helpers that work on a skeleton directly. The
 * sound, tag and z-order steps do their work in startWithTarget, after the base class has started,
 * while the animation steps do theirs in update. The tag and z-order steps have duration 0 and act
 * on the action's target; the animation steps act on the skeleton they were given. The slot
 * helpers share two functions that write a slot's alpha.
 */
#include "core/custom_actions.h"

#include "core/sound.h"
#include "engine/log.h"

// --- SoundAction ---------------------------------------------------------------

SoundAction* SoundAction::create(const std::string& file, float duration, int loop) {
    return engine::makeAutoreleased<SoundAction>(file, duration, loop);
}

// The length comes from the caller and is not read from the sound file, so it decides when the
// sound is cut.
bool SoundAction::init(const std::string& file, float duration, int loop) {
    if (!initWithDuration(duration)) return false;
    file_ = file;
    loop_ = loop;
    return true;
}

// The effect id is kept because stop needs it to end this very sound. Any loop value other than 0
// plays the file looped.
void SoundAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    effectId_ = playSound(file_, loop_ != 0);
}

void SoundAction::stop() {
    engine::ActionInterval::stop();
    stopEffect(effectId_);
}

// The copy gets the file, length and loop value but not the effect id; it receives its own once it
// starts. Reversing gives the same step, as the sound has no backward form here.
SoundAction* SoundAction::clone() const { return create(file_, duration_, loop_); }
SoundAction* SoundAction::reverse() const { return create(file_, duration_, loop_); }

// --- Skeleton animation steps ------------------------------------------------------

namespace {

// Builds either animation step in two phases. The step is handed to autorelease only after both
// init calls succeed; until then this function owns it, so a failure must delete it. Deleting
// null, after a failed allocation, does nothing.
template <class Step>
Step* createStep(engine::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    auto* action = new (std::nothrow) Step();
    if (action && action->initWithDuration(0) && action->initWithAniamtion(skeleton, name, loop)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

}  // namespace

// A null skeleton is accepted here, and the step then does nothing when it runs, since both update
// methods test for it.
bool SkeletonAnimationStep::initWithAniamtion(engine::SkeletonAnimation* skeleton,
                                              const std::string& name, bool loop) {
    skeleton_ = skeleton;
    name_ = name;
    loop_ = loop;
    return true;
}

AddAnimationAction* AddAnimationAction::create(engine::SkeletonAnimation* skeleton,
                                               const std::string& name, bool loop) {
    return createStep<AddAnimationAction>(skeleton, name, loop);
}

void AddAnimationAction::update(float) {
    if (skeleton_) skeleton_->addAnimation(0, name_, loop_, 0);
}

SetAnimationAction* SetAnimationAction::create(engine::SkeletonAnimation* skeleton,
                                               const std::string& name, bool loop) {
    return createStep<SetAnimationAction>(skeleton, name, loop);
}

void SetAnimationAction::update(float) {
    if (!skeleton_) return;
    // Resetting must come before the new animation: parts which that animation does not move would
    // otherwise keep the pose the last one left.
    skeleton_->setToSetupPose();
    skeleton_->setAnimation(0, name_, loop_);
}

// --- Tag and z-order steps --------------------------------------------------------------

TagChangeAction* TagChangeAction::create(unsigned tag) {
    return engine::makeAutoreleased<TagChangeAction>(tag);
}

bool TagChangeAction::init(unsigned value) {
    value_ = value;
    return initWithDuration(0);
}

// The change is made once, at the start, so steps later in the same sequence already see the new
// tag.
void TagChangeAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (target) target->setTag(static_cast<int>(value_));
}

ZorderGlobalAction* ZorderGlobalAction::create(unsigned z) {
    return engine::makeAutoreleased<ZorderGlobalAction>(z);
}

bool ZorderGlobalAction::init(unsigned value) {
    value_ = value;
    return initWithDuration(0);
}

// Meant for orders of 0 and up: the value is unsigned, so -1 would arrive as 4294967295 and become
// a huge float, far in front instead of behind.
void ZorderGlobalAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (target) target->setGlobalZOrder(static_cast<float>(value_));
}

ZorderLocalAction* ZorderLocalAction::create(unsigned z) {
    return engine::makeAutoreleased<ZorderLocalAction>(z);
}

bool ZorderLocalAction::init(unsigned value) {
    value_ = value;
    return initWithDuration(0);
}

void ZorderLocalAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (target) target->setLocalZOrder(static_cast<int>(value_));
}

// --- Skeleton slots -------------------------------------------------------------------------

namespace {

// A null skeleton is passed over silently, but a wrong slot name is logged with the skeleton's
// file, so a misspelt name can be traced.
void setSlotAlpha(engine::SkeletonAnimation* skeleton, const std::string& slot, float alpha) {
    if (!skeleton) return;
    engine::SkeletonSlot* found = skeleton->findSlot(slot);
    if (!found) {
        engine::log("Skeleton %s has no slot '%s'", skeleton->getSkeletonFile().c_str(),
                    slot.c_str());
        return;
    }
    // Only alpha is written, so the slot keeps its tint when it is shown again.
    found->color.a = alpha;
}

// Unlike the exact-name version, this logs nothing when no slot matches.
void setSlotsAlpha(engine::SkeletonAnimation* skeleton, const std::string& part, float alpha) {
    if (!skeleton) return;
    for (engine::SkeletonSlot* slot : skeleton->findSlotsContaining(part)) slot->color.a = alpha;
}

}  // namespace

void HideSlot(engine::SkeletonAnimation* skeleton, const std::string& slot) {
    setSlotAlpha(skeleton, slot, 0);
}

void ShowSlot(engine::SkeletonAnimation* skeleton, const std::string& slot) {
    setSlotAlpha(skeleton, slot, 1);
}

void HideSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& part) {
    setSlotsAlpha(skeleton, part, 0);
}

void ShowSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& part) {
    setSlotsAlpha(skeleton, part, 1);
}

// A content height of 200 at scale 0.5 gives 100, so the centre goes 50 above the foot. The scale
// is read only now; changing it later shifts the foot until this is called again.
void PlaceByFoot(engine::SkeletonAnimation* skeleton, const engine::Vec2& foot) {
    if (!skeleton) return;
    const float height = skeleton->getContentSize().height * skeleton->getScaleY();
    skeleton->setPosition(foot + engine::Vec2(0, height / 2));
}

float GetAnimationDuration(engine::SkeletonAnimation* skeleton, const std::string& animation) {
    return skeleton ? skeleton->getAnimationDuration(animation) : 0.0f;
}
