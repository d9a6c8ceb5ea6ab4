#include "level/level_links.h"

#include "core/globals.h"
#include "core/hub_hooks.h"
#include "core/timer_slots.h"
#include "events/birthday_event.h"
#include "events/candy_event.h"
#include "events/event_registry.h"

namespace eventlinks {

// The league the player joined, read through the tournament's hook, while the
// month's window is open: a level played after the window closed earns nothing.
int tournamentLeague() {
    if (!getTimerStatus(kSlotTournament)) return 0;
    return hubHooks().whichTournamentStarted();
}

bool candyEventActive() { return isEventActive(events::kCandy, true); }

bool candyEventStarted() { return MEventStartedByPlayer(); }

bool flowerEventOpen() {
    if (BPEventFlowerTarget.size() < kBirthdayBoxes) return false;
    return BPEventStartedByPlayer() && BPEventGetScore() < BPEventFlowerTarget[kBirthdayBoxes - 1];
}

bool flowerCounterShown() { return getTimerStatus(kSlotBirthdayEvent) && BPEventStartedByPlayer(); }

bool candyCounterShown() { return getTimerStatus(kSlotCandyEvent) && MEventStartedByPlayer(); }

}  // namespace eventlinks
