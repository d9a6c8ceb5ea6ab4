#pragma once

#include <functional>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

// Instant actions do their work in update(1): run alone they complete in
// their first step; in a Sequence they fire exactly when the step before them
// ends. reverse() gives the opposite where there is one (Show/Hide, FlipX of
// the other side), else a copy.

// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

private:
    std::function<void()> fn_;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    bool init(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

private:
    std::function<void(Node*)> fn_;
};

// Sets the position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override;

private:
    Vec2 position_;
};

// Sets visibility: Show (true), Hide (false).
class SetVisible : public ActionInstant {
public:
    bool init(bool visible);
    void update(float t) override;
    SetVisible* clone() const override;
    SetVisible* reverse() const override;

protected:
    bool visible_ = true;
};

class Show : public SetVisible {
public:
    static Show* create();
};

class Hide : public SetVisible {
public:
    static Hide* create();
};

// Flips visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

// Calls the target's setFlippedX / setFlippedY (no-ops on a plain node).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    bool init(bool flipped);
    void update(float t) override;
    FlipX* clone() const override;
    FlipX* reverse() const override;

private:
    bool flipped_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    bool init(bool flipped);
    void update(float t) override;
    FlipY* clone() const override;
    FlipY* reverse() const override;

private:
    bool flipped_ = false;
};

// Removes the target from its parent with cleanup (its actions stop, this one
// included). Safe as the last step of the target's own sequence.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;
};

}  // namespace engine
