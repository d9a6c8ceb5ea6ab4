/*
 * Counts level keys and turns them into the totals that unlock trucks and worlds. What a truck
 * requires comes from level counts in play order, while what the player has comes from stored key
 * states and truck statuses, walked by truck number. Collecting a truck's last key matters only
 * once checkForAutoCollectedKeys runs, which marks the whole truck and opens the next one.
 */
#include "core/key_progress.h"

#include <vector>

#include "core/globals.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_registry.h"
#include "core/worlds.h"
#include "engine/staged_build.h"

namespace {

constexpr int kTrucksCheckedAPart = 12;

// A key merely earned (1) does not count yet; states 2 and 3 do.
bool keyCollected(int truck, int level) { return getLevelKeyAnim(truck, level) > kKeyEarned; }

int worldLevels(int world) {
    int sum = 0;
    for (int truck : getWorldTruckList(world)) sum += getTruckLevels(truck);
    return sum;
}

// Sum over WorldSequence up to the world; -1 when the world is not listed.
int levelsThroughWorld(int world, bool includeIt) {
    // If the listed worlds have 10, 20 and 30 levels, the third gives 30 without itself and 60
    // with it. The first gives 0 without itself, which is why an unlisted world needs -1 to be
    // told apart.
    int sum = 0;
    for (int w : WorldSequence) {
        if (w == world) return includeIt ? sum + worldLevels(w) : sum;
        sum += worldLevels(w);
    }
    return -1;
}

}  // namespace

int getTotalKeys() {
    int sum = 0;
    for (int truck = 1; truck <= kTruckCount; ++truck) sum += getTruckLevels(truck);
    return sum;
}

// One key per level, so the price is the number of levels before the truck in TruckSequence: 0 for
// the first truck, and also for one not listed.
int getRequiredKeyToUnlockTruck(int truck) { return getLevelNumPref(truck); }

bool IsTruckAvailableToUnlock(int truck) {
    return getAllCollectedKeys() >= getRequiredKeyToUnlockTruck(truck);
}

int getRequiredKeysUptoWorld(int world) {
    const int sum = levelsThroughWorld(world, true);
    return sum < 0 ? 0 : sum;
}

int getWorldLevelPref(int world) {
    const int sum = levelsThroughWorld(world, false);
    return sum < 0 ? 0 : sum;
}

// Adds full level counts of unlocked trucks, whether or not their keys were collected, and goes by
// world number rather than WorldSequence.
int getAllPrevWorldKey(int world) {
    int sum = 0;
    for (int w = 1; w < world; ++w)
        for (int truck : getWorldTruckList(w))
            if (getTruckStatus(truck) == 1) sum += getTruckLevels(truck);
    return sum;
}

// Locked trucks are skipped, and earlier unlocked ones are taken as complete without reading their
// keys. With trucks 1, 2 and 4 unlocked at 10 levels each and 4 keys collected in truck 4, the
// answer is 10 + 10 + 4 = 24.
int getCollectedKeysUptoTruck(int truck) {
    std::vector<int> unlocked;
    for (int t = 1; t <= truck; ++t)
        if (getTruckStatus(t) == 1) unlocked.push_back(t);
    if (unlocked.empty()) return 0;
    int sum = 0;
    for (std::size_t i = 0; i + 1 < unlocked.size(); ++i) sum += getTruckLevels(unlocked[i]);
    return sum + getTruckCollectedKeys(unlocked.back());
}

int getAllCollectedKeys() { return getCollectedKeysUptoTruck(kTruckCount); }

int getTruckCollectedKeys(int truck) {
    const int levels = getTruckLevels(truck);
    int count = 0;
    for (int level = 1; level <= levels; ++level)
        if (keyCollected(truck, level)) ++count;
    return count;
}

void checkForAutoCollectedKeys() {
    // Every level of every truck is read (and a complete truck's written), so
    // a map built over frames checks a few trucks a part.
    engine::buildEachInParts(kTruckCount, kTrucksCheckedAPart, [](int i) {
        const int truck = i + 1;
        const int levels = getTruckLevels(truck);
        // The states written below still count as collected, so a later run finds the truck
        // complete again and writes the same values.
        if (getTruckCollectedKeys(truck) != levels) return;
        for (int level = 1; level <= levels; ++level)
            setLevelKeyAnim(truck, level, kKeyAutoCollected);
        // The next truck is the next number, and the last truck has none to open.
        if (truck < kTruckCount) setTruckStatus(truck + 1, 1);
    });
}
