/*
 * Records what a won level earns: its tier and reach, the played-level counters and the event
 * credits. The functions do not call one another, so the caller picks which to run. Events are
 * reached through ResultHooks and hubHooks, and the score counters are globals shared with the
 * level.
 */
#include "level/results/won_level.h"

#include <array>

#include "core/event_ids.h"
#include "core/globals.h"
#include "core/hub_hooks.h"
#include "core/hub_keys.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "level/level_rules.h"
#include "level/results/result_hooks.h"

namespace {

constexpr std::array<const char*, 4> kPlayedLevelCounters{
    keys::kFullAdCounter, keys::kPlayedLevelForOffer, keys::kPlayedLevelForMystery,
    keys::kPlayedLevel};

// Kinds are numbered from 1 and index MEvent_UserItemCounter directly, so that array must reach
// index 5.
constexpr int kCandyKinds = 5;

bool eventOn(int event) { return hubHooks().isEventActive(event, false); }

}  // namespace

WonLevelRecord storeWonLevel(int truck, int localLevel, int tier) {
    WonLevelRecord record;
    // With tier 2 stored, another 2 or a 1 changes nothing and a 3 is written. The getter takes
    // the local level but the setter takes the global one, hence globalLevelOf.
    if (tier > getTruckSubLevel(truck, localLevel)) {
        setTruckSubLevel(truck, globalLevelOf(truck, localLevel), tier);
        record.tierRaised = true;
    }
    record.keyEarned = isLevelKeyEarned(truck, localLevel);
    // The reach is the highest level the player has reached (can play): a
    // won level opens the next one (capped at the truck's last level).
    if (record.keyEarned) setReachLevel(truck, localLevel + 1);
    return record;
}

void bumpPlayedLevelCounters() {
    for (const char* key : kPlayedLevelCounters) store::setInt(key, store::getInt(key) + 1);
}

std::vector<EventWin> creditWonLevelEvents() {
    ResultHooks& hooks = resultHooks();
    std::vector<EventWin> won;
    // An empty picture means nothing was won, so that result gets no entry in the list.
    auto keep = [&won](EventWin win) {
        if (!win.picture.empty()) won.push_back(std::move(win));
    };
    if (eventOn(events::kDeliveryBox)) keep(hooks.deliveryBoxTickets());
    if (eventOn(events::kSignatureDish) && getTimerStatus(kSlotSignatureDish))
        keep(hooks.signatureDishIngredient());
    // The counter is cleared after its credit, so the next level starts from 0 and no flower is
    // counted twice.
    if (BPE_UserScoreCounter > 0) hooks.birthdayScore(BPE_UserScoreCounter);
    BPE_UserScoreCounter = 0;
    // The total guards the per-kind counts, which stay filled: once it is 0, a further call does
    // not credit them again.
    if (MEvent_UserScoreCounter > 0) {
        for (int kind = 1; kind <= kCandyKinds; ++kind)
            if (MEvent_UserItemCounter[kind] > 0)
                hooks.candyItems(kind, MEvent_UserItemCounter[kind]);
        // The per-kind counts stay: the event list flies them on the map.
        MEvent_UserScoreCounter = 0;
    }
    if (eventOn(events::kTournament) && getTimerStatus(kSlotTournament))
        hooks.tournamentScore(hubHooks().whichTournamentStarted(), UserTRMScoreCount);
    if (eventOn(events::kRollDice) && getTimerStatus(kSlotRollDice)) hooks.rollDiceTokens();
    return won;
}

// Any one of the three slots is enough; they need not run together.
bool heartsAreUnlimited() {
    return getTimerStatus(kSlotUnlimitedHearts) || getTimerStatus(kSlotMembershipHearts) ||
           getTimerStatus(kSlotChallengeHearts);
}
