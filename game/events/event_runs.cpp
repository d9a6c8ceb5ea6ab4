/*
 * Starts and ends event runs on demand, past the truck rule of openTimedEvent. A timed event is
 * driven by its slot and an untimed one by its flag, so the two kinds take different paths.
 */
#include "events/event_runs.h"

#include "core/progress.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/log.h"
#include "events/birthday_event.h"
#include "events/candy_event.h"
#include "events/event_registry.h"
#include "events/signature_dish.h"
#include "level/results/won_level.h"

namespace {

// The other events have no values cleared here.
void resetValues(int event) {
    switch (event) {
        case events::kSignatureDish:
            SDEIngredientValueReset();
            break;
        case events::kBirthday:
            BPEventResetValues();
            break;
        case events::kCandy:
            MEventNewPeriodValues();
            break;
        default:
            break;
    }
}

bool known(int event) { return event >= 1 && event <= events::kEventCount; }

}  // namespace

bool startEventRun(int event) {
    if (!known(event)) return false;
    if (const events::TimedEvent* t = events::timedEvent(event)) {
        // Values go first, so the stamped run begins empty. The truck is then recorded as seen,
        // which keeps the normal opener from starting a second run at the same truck.
        resetValues(event);
        SaveTimeCommon(t->slot);
        if (t->truckKey) store::setInt(t->truckKey, getReachTruck());
    }
    setEventActive(event, true);
    engine::log("Events: run of event %d started", event);
    return true;
}

// A timed event keeps its flag on and loses only its slot.
bool endEventRun(int event) {
    if (!known(event)) return false;
    if (const events::TimedEvent* t = events::timedEvent(event))
        setTimerStatus(t->slot, false);
    else
        setEventActive(event, false);
    engine::log("Events: run of event %d ended", event);
    return true;
}

void creditEventsAsWonLevel() { creditWonLevelEvents(); }
