#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/event_ids.h"

// The nine events: their activity flags, whether they run now, their icons,
// the truck they open from, the rule by which the timed ones open when the
// player reaches a new truck, and the lengths of their runs.
namespace events {

// Run lengths of the timed events, in seconds.
constexpr int64_t kSignatureDishRun = 518400;
constexpr int64_t kTournamentRun = 1728000;
constexpr int64_t kBirthdayRun = 2160000;
constexpr int64_t kRollDiceRun = 1728000;
constexpr int64_t kCandyRun = 518400;

// One timed event: its id, timer slot, run length in seconds and the key of
// the last newest truck its opener saw (null for the tournament, opened by
// the calendar).
struct TimedEvent {
    int event;
    int slot;
    int64_t runSeconds;
    const char* truckKey;
};
// The timed events in the order the event list counts them down; null for
// an event that is not timed.
const TimedEvent* timedEvent(int event);
extern const TimedEvent kTimedEvents[5];

// The openers of the event games, installed by their subsystem (empty: none).
struct EventOpeners {
    std::function<void()> activateTournament;
    std::function<void()> activateRDEvent;
    std::function<void()> activatePPEvent;
    // The tournament's row: whether it is listed, and what a tap opens (a
    // popup id) or says (an alert text; both empty: nothing), told whether
    // the running tutorial accepts the tap.
    std::function<bool()> tournamentListed;
    std::function<std::pair<int, std::string>(bool hintAccepted)> tournamentEntry;
    // A reward waits at the tournament (a league-1 milestone gift) or at roll
    // the dice (a roll's tokens while it runs), for the rows' "!" marks.
    std::function<bool()> tournamentRewardWaiting;
    std::function<bool()> rollDiceRewardWaiting;
    // The player's rank in the group while playing a league, else 0.
    std::function<int()> tournamentRank;
};
EventOpeners& eventOpeners();
void resetEventOpeners();

}  // namespace events

void setEventActive(int event, bool on);
bool isEventActive(int event, bool withRunningState);
std::string GetEventIconImage(int event);
int GetEventUnlockTruckNum(int event);

// The shared opening rule of events 1, 6, 7 and 9: with the slot stopped and
// the newest truck at least the unlock truck, a newest truck other than the
// one last seen runs reset, stamps the slot and switches the flag on. The
// newest truck is recorded in every case. True when the event opened.
bool openTimedEvent(int event, const std::function<void()>& reset);

// Fill an empty target table; a table holding entries is left alone.
void fillDeliveryTargets();
void fillSignatureDishTargets();
void fillBirthdayTargets();

// A running timed event whose time is over, or whose own end holds, is ended
// by switching its slot off. True while it still runs after the check.
bool checkTimedEventRun(int event);
// Seconds left of a running timed event (0 when over or stopped).
int64_t timedEventSecondsLeft(int event);
// "%.2d:%.2d" (hours, minutes) below a day, else "%dd %dh".
std::string eventTimeText(int64_t secondsLeft);

// Every opener, in the event list's order.
void runEventOpeners();
