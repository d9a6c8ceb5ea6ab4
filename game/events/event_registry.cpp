/*
 * Keeps the rules the events share: which are active, when a timed one opens and when its run
 * ends. An event's state is spread over a stored flag, a timer slot and the last truck its opener
 * saw. openTimedEvent sets all three, while checkTimedEventRun clears only the slot, so the flag
 * alone does not tell that a run is on. The static tables supply slots, run lengths, icons and
 * unlock trucks.
 */
#include "events/event_registry.h"

#include <array>
#include <cstdio>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "events/birthday_event.h"
#include "events/candy_event.h"
#include "events/delivery_box.h"
#include "events/event_keys.h"
#include "events/signature_dish.h"

namespace events {

const TimedEvent kTimedEvents[5] = {
    {kTournament, kSlotTournament, kTournamentRun, nullptr},
    {kSignatureDish, kSlotSignatureDish, kSignatureDishRun, keys::kSignatureDishActivateTruck},
    {kBirthday, kSlotBirthdayEvent, kBirthdayRun, keys::kBirthdayActivateTruck},
    {kRollDice, kSlotRollDice, kRollDiceRun, keys::kRollDiceActivateTruck},
    {kCandy, kSlotCandyEvent, kCandyRun, keys::kCandyActivateTruck},
};

const TimedEvent* timedEvent(int event) {
    for (const TimedEvent& t : kTimedEvents)
        if (t.event == event) return &t;
    return nullptr;
}

// The local static is built at the first call, so code running during static initialisation can
// use it too.
EventOpeners& eventOpeners() {
    static EventOpeners openers;
    return openers;
}

// Assigning a fresh struct empties all the functions, so callers must test one before calling it.
void resetEventOpeners() { eventOpeners() = EventOpeners{}; }

namespace {
const StateReset kReset(&resetEventOpeners);
}  // namespace

}  // namespace events

namespace {

// Rows are looked up by event id less one, so their order must follow the ids.
struct EventRow {
    const char* icon;
    int unlockTruck;
};
// clang-format off
constexpr std::array<EventRow, events::kEventCount> kEvents{{
    {"AllEventListScroll_IconSDish.png",    4},
    {"AllEventListScroll_IconChefTRM.png",  5},
    {"AllEventListScroll_IconChefDB.png",   3},
    {"AllEventListScroll_IconLevel.png",    3},
    {"AllEventListScroll_IconMinigame.png", 3},
    {"AllEventListScroll_IconBPEvent.png",  6},
    {"AllEventListScroll_IconRDEvent.png",  7},
    {"AllEventListScroll_IconPPEvent.png",  8},
    {"AllEventListScroll_IconMEvent.png",   9},
}};
// clang-format on

bool known(int event) { return event >= 1 && event <= events::kEventCount; }

// Filling only an empty table makes repeated calls harmless.
void fillIfEmpty(std::vector<int>& table, std::initializer_list<int> values) {
    if (table.empty()) table = values;
}

}  // namespace

void setEventActive(int event, bool on) { store::setBool(keys::eventActivated(event), on); }

// A cleared flag answers at once. With the running state asked for, the mini game needs seconds
// left and a timed event needs its slot on; for the other events the flag decides alone. Elapsed
// time is not compared here: that is the work of checkTimedEventRun.
bool isEventActive(int event, bool withRunningState) {
    const bool flag = store::getBool(keys::eventActivated(event));
    if (!withRunningState || !flag) return flag;
    if (event == events::kMiniGame) return store::getInt(keys::kMiniGameSeconds) > 0;
    if (const events::TimedEvent* t = events::timedEvent(event)) return getTimerStatus(t->slot);
    return flag;
}

std::string GetEventIconImage(int event) { return known(event) ? kEvents[event - 1].icon : ""; }

int GetEventUnlockTruckNum(int event) { return known(event) ? kEvents[event - 1].unlockTruck : 3; }

// Event 1 unlocks at truck 4. Reaching 4 with 3 recorded opens it and records 4; later calls at
// truck 4 do nothing, even after the run ends, until truck 5 is reached.
bool openTimedEvent(int event, const std::function<void()>& reset) {
    const events::TimedEvent* t = events::timedEvent(event);
    if (!t || !t->truckKey) return false;
    const int reach = getReachTruck();
    bool opened = false;
    if (!getTimerStatus(t->slot) && reach > GetEventUnlockTruckNum(event) - 1 &&
        store::getInt(t->truckKey) != reach) {
        // Old values are cleared before the slot and flag announce the new run.
        if (reset) reset();
        SaveTimeCommon(t->slot);
        setEventActive(event, true);
        opened = true;
    }
    // Recorded during a run too, so a truck reached meanwhile does not open another run when this
    // one ends.
    store::setInt(t->truckKey, reach);
    return opened;
}

void fillDeliveryTargets() { fillIfEmpty(DBTargetScore, {200, 200, 200, 200}); }
void fillSignatureDishTargets() { fillIfEmpty(SDishTotalIngredient, {400, 300, 200, 300}); }
void fillBirthdayTargets() { fillIfEmpty(BPEventFlowerTarget, {10, 50, 200, 400, 800}); }

// Asking has a side effect: a finished run loses its slot, and later calls return false at the
// first test.
bool checkTimedEventRun(int event) {
    const events::TimedEvent* t = events::timedEvent(event);
    if (!t || !getTimerStatus(t->slot)) return false;
    const int64_t elapsed = static_cast<int64_t>(getSavedTimeCommon(t->slot));
    bool on = elapsed < t->runSeconds;
    // Two events can end before their time: the dish once cooked, the birthday once all its boxes
    // are taken.
    if (event == events::kSignatureDish && sdeDishCooked()) on = false;
    if (event == events::kBirthday && BPEventIsGiftCollected() > kBirthdayBoxes - 1) on = false;
    if (!on) setTimerStatus(t->slot, false);
    return on;
}

// Only reads: an expired run gives 0 but keeps its slot on.
int64_t timedEventSecondsLeft(int event) {
    const events::TimedEvent* t = events::timedEvent(event);
    if (!t || !getTimerStatus(t->slot)) return 0;
    // The whole seconds of what is left: 0.5 s into the run still shows the
    // run less one second.
    const double left = double(t->runSeconds) - getSavedTimeCommon(t->slot);
    return left > 0 ? static_cast<int64_t>(left) : 0;
}

// 3661 s gives "01:01" and 86399 s "23:59"; from 86400 s on the form changes, so 90000 s gives "1d
// 1h". Seconds and minutes left over are dropped.
std::string eventTimeText(int64_t secs) {
    char text[32];
    if (secs < 86400)
        std::snprintf(text, sizeof text, "%.2d:%.2d", int(secs / 3600), int((secs / 60) % 60));
    else
        std::snprintf(text, sizeof text, "%dd %dh", int(secs / 86400), int((secs / 3600) % 24));
    return text;
}

// The hooks are tested first because calling an empty std::function throws.
void runEventOpeners() {
    events::EventOpeners& games = events::eventOpeners();
    if (games.activateTournament) games.activateTournament();
    activateSDishEvent();
    activateDBEvent();
    activateBPEvent();
    if (games.activateRDEvent) games.activateRDEvent();
    if (games.activatePPEvent) games.activatePPEvent();
    activateMEvent();
}
