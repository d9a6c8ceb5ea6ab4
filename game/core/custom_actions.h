#pragma once

#include <string>

#include "engine/action.h"
#include "engine/ref.h"
#include "engine/skeleton.h"

// Steps the kitchens put into action sequences where the engine has no
// ready action.

// Plays a sound for the length of its step and stops it when the step ends
// or is stopped early, so a long file is cut off with its step.
class SoundAction : public engine::ActionInterval {
public:
    static SoundAction* create(const std::string& file, float duration, int loop);
    bool init(const std::string& file, float duration, int loop);

    const std::string& getFileName() const { return file_; }
    int getID() const { return effectId_; }
    int getIDD() const { return loop_; }

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    SoundAction* clone() const override;
    SoundAction* reverse() const override;

private:
    std::string file_;
    int effectId_ = 0;
    int loop_ = 0;
};

// Queue (Add) or set at once (Set, from the setup pose) an animation on track
// 0 of the given skeleton; the action's own target is not used. They take no
// time and cannot be copied or reversed (clone and reverse give null). The
// skeleton is retained: it may be removed from the scene before the step.
class SkeletonAnimationStep : public engine::ActionInterval {
public:
    bool initWithAniamtion(engine::SkeletonAnimation* skeleton, const std::string& name, bool loop);

protected:
    engine::RefPtr<engine::SkeletonAnimation> skeleton_;
    std::string name_;  // a copy: callers pass temporaries
    bool loop_ = false;
};

class AddAnimationAction : public SkeletonAnimationStep {
public:
    static AddAnimationAction* create(engine::SkeletonAnimation* skeleton, const std::string& name,
                                      bool loop);
    void update(float t) override;
    AddAnimationAction* clone() const override { return nullptr; }
    AddAnimationAction* reverse() const override { return nullptr; }
};

class SetAnimationAction : public SkeletonAnimationStep {
public:
    static SetAnimationAction* create(engine::SkeletonAnimation* skeleton, const std::string& name,
                                      bool loop);
    void update(float t) override;
    SetAnimationAction* clone() const override { return nullptr; }
    SetAnimationAction* reverse() const override { return nullptr; }
};

// Set the target's tag, global z-order or local z-order when the step starts.
class TagChangeAction : public engine::ActionInterval {
public:
    static TagChangeAction* create(unsigned tag);
    bool init(unsigned value);
    const unsigned& getFileName() const { return value_; }
    void startWithTarget(engine::Node* target) override;
    TagChangeAction* clone() const override { return create(value_); }
    TagChangeAction* reverse() const override { return create(value_); }

private:
    unsigned value_ = 0;
};

class ZorderGlobalAction : public engine::ActionInterval {
public:
    static ZorderGlobalAction* create(unsigned z);
    bool init(unsigned value);
    const unsigned& getFileName() const { return value_; }
    void startWithTarget(engine::Node* target) override;
    ZorderGlobalAction* clone() const override { return create(value_); }
    ZorderGlobalAction* reverse() const override { return create(value_); }

private:
    unsigned value_ = 0;
};

class ZorderLocalAction : public engine::ActionInterval {
public:
    static ZorderLocalAction* create(unsigned z);
    bool init(unsigned value);
    const unsigned& getFileName() const { return value_; }
    void startWithTarget(engine::Node* target) override;
    ZorderLocalAction* clone() const override { return create(value_); }
    ZorderLocalAction* reverse() const override { return create(value_); }

private:
    unsigned value_ = 0;
};

// Slots are hidden by alpha 0 and shown by alpha 1.
void HideSlot(engine::SkeletonAnimation* skeleton, const std::string& slot);
void ShowSlot(engine::SkeletonAnimation* skeleton, const std::string& slot);
// Every slot whose name contains part.
void HideSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& part);
void ShowSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& part);
// The engine draws a skeleton centred on its place, where the game's art
// stands a figure on its foot: places the skeleton, scaled already, so that
// the middle of its foot stands at `foot` in its parent.
void PlaceByFoot(engine::SkeletonAnimation* skeleton, const engine::Vec2& foot);
// Seconds; 0 when the skeleton has no such animation.
float GetAnimationDuration(engine::SkeletonAnimation* skeleton, const std::string& animation);
