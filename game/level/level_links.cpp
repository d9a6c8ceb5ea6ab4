/*
 * Answers level play's questions about the events from their own flags, scores and timer slots,
 * keeping no state here.
 */
#include "level/level_links.h"

#include "core/timer_slots.h"
#include "events/birthday_event.h"
#include "events/candy_event.h"
#include "events/event_registry.h"

namespace eventlinks {

// No league is stored yet: the tournament keeps its league in memory only.
int tournamentLeague() { return 0; }

bool candyEventActive() { return isEventActive(events::kCandy, true); }

bool candyEventStarted() { return MEventStartedByPlayer(); }

bool flowerEventOpen() {
    // Guards the index below: with fewer than kBirthdayBoxes targets there is no last one to
    // compare the score with, so the event counts as closed.
    if (BPEventFlowerTarget.size() < kBirthdayBoxes) return false;
    return BPEventStartedByPlayer() && BPEventGetScore() < BPEventFlowerTarget[kBirthdayBoxes - 1];
}

bool flowerCounterShown() { return getTimerStatus(kSlotBirthdayEvent) && BPEventStartedByPlayer(); }

bool candyCounterShown() { return getTimerStatus(kSlotCandyEvent) && MEventStartedByPlayer(); }

}  // namespace eventlinks
