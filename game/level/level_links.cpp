#include "level/level_links.h"

#include <string>

#include "core/globals.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "engine/settings_store.h"

namespace eventlinks {
namespace {
constexpr int kCandyEvent = 9;
constexpr int kCandyTimerSlot = 12;
constexpr int kFlowerMilestones = 5;

engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }
}  // namespace

// No league is stored yet: the tournament keeps its league in memory only.
int tournamentLeague() { return 0; }

bool candyEventActive() {
    engine::SettingsStore* s = store();
    return s && s->getBoolForKey(keys::eventActivated(kCandyEvent)) &&
           getTimerStatus(kCandyTimerSlot);
}

bool candyEventStarted() {
    engine::SettingsStore* s = store();
    return s && s->getBoolForKey(keys::kCandyEventStarted);
}

bool flowerEventOpen() {
    engine::SettingsStore* s = store();
    if (!s || BPEventFlowerTarget.size() < kFlowerMilestones) return false;
    return s->getBoolForKey(keys::kBirthdayEventStarted) &&
           s->getIntegerForKey(keys::kBirthdayFlowerScore) <
               BPEventFlowerTarget[kFlowerMilestones - 1];
}

}  // namespace eventlinks
