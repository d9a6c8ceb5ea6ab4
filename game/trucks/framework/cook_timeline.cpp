/*
 * Turns tables of steps into engine actions scaled to one cook time. timelineAction chains a list
 * of steps, and timelineTogether runs several such chains side by side, so the result lasts as
 * long as its longest group.
 */
#include "trucks/framework/cook_timeline.h"

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;

namespace {

FiniteTimeAction* stepAction(const TimelineStep& s, float t) {
    using K = TimelineStep::Kind;
    // A fraction of 0.25 in an 8 s cook gives 2 s. Show and Hide do not use it.
    const float d = s.fraction * t;
    switch (s.kind) {
        case K::Show:
            return Show::create();
        case K::Hide:
            return Hide::create();
        case K::MoveTo:
            return MoveTo::create(d, s.to);
        case K::RotateTo:
            return RotateTo::create(d, s.value);
        case K::ScaleTo:
            return ScaleTo::create(d, s.value);
        case K::MoveAndTurn:
            return Spawn::create(MoveTo::create(d, s.to), RotateTo::create(d, s.value));
        // Leaves the switch for the plain delay after it, which also gives any unlisted kind a
        // valid action.
        case K::Wait:
            break;
    }
    return DelayTime::create(d);
}

}  // namespace

FiniteTimeAction* timelineAction(const std::vector<TimelineStep>& steps, float cookSeconds) {
    std::vector<FiniteTimeAction*> actions;
    for (const TimelineStep& s : steps) actions.push_back(stepAction(s, cookSeconds));
    // An empty list still gives an action, one of zero length, rather than an empty sequence.
    if (actions.empty()) actions.push_back(DelayTime::create(0));
    return Sequence::create(actions);
}

FiniteTimeAction* timelineTogether(const std::vector<std::vector<TimelineStep>>& groups,
                                   float cookSeconds) {
    std::vector<FiniteTimeAction*> actions;
    for (const auto& g : groups) actions.push_back(timelineAction(g, cookSeconds));
    if (actions.empty()) actions.push_back(DelayTime::create(0));
    return Spawn::create(actions);
}
