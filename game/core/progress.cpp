/*
 * Keeps unlock status, level counts, tiers and furthest level for the trucks in the settings
 * store, under keys built from the truck and, for tiers and key animations, the local level. The
 * furthest level is held to the truck's count both when it is set and when getReachLevel reads it.
 * Global numbers come from adding getLevelNumPref's base to a local level. The searches for the
 * last unlocked truck or world walk from the end back and stop at the first status of 1.
 */
#include "core/progress.h"

#include <array>
#include <string>

#include "core/globals.h"
#include "core/level_numbers.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/truck_registry.h"
#include "core/worlds.h"

namespace {
constexpr int kFirstTruck = 1;

// Writes the lowered value back, so getReachLevel can change the store: a stored 25 with a count
// of 20 becomes 20.
void clampReachToCount(int truck) {
    if (getReachLevelLocal(truck) > getTruckLevels(truck))
        store::setInt(keys::reachLevel(truck), getTruckLevels(truck));
}
}  // namespace

void setTruckStatus(int truck, int status) { store::setInt(keys::truckStatus(truck), status); }
int getTruckStatus(int truck) { return store::getInt(keys::truckStatus(truck)); }

void setTruckLevels(int truck, int count) { store::setInt(keys::truckLevels(truck), count); }
int getTruckLevels(int truck) {
    // Read for every truck before it each time a level's global number is
    // worked out (a level select asks hundreds of times): the names built once.
    static const std::array<std::string, kTruckCount + 1> names = [] {
        std::array<std::string, kTruckCount + 1> out;
        for (int t = 1; t <= kTruckCount; ++t) out[t] = keys::truckLevels(t);
        return out;
    }();
    // Trucks outside the table get their key built on the spot, since indexing names with them
    // would miss it.
    if (truck < 1 || truck > kTruckCount) return store::getInt(keys::truckLevels(truck));
    return store::getInt(names[truck]);
}

void setTruckSubLevel(int truck, int globalLevel, int tiers) {
    const int local = truck == kFirstTruck ? globalLevel : localLevelOf(truck, globalLevel);
    setTruckSubLevelLocal(truck, local, tiers);
}

void setTruckSubLevelLocal(int truck, int localLevel, int tiers) {
    store::setInt(keys::truckSubLevels(truck, localLevel), tiers);
}

int getTruckSubLevel(int truck, int localLevel) {
    return store::getInt(keys::truckSubLevels(truck, localLevel));
}

void setLevelKeyAnim(int truck, int localLevel, int state) {
    store::setInt(keys::levelKeyAnim(truck, localLevel), state);
}

int getLevelKeyAnim(int truck, int localLevel) {
    return store::getInt(keys::levelKeyAnim(truck, localLevel));
}

void setReachLevel(int truck, int localLevel) {
    // The raise comes before the clamp, so the truck's count must be set first: with a count of 0,
    // a reach of 5 is written and then cut to 0.
    if (getReachLevelLocal(truck) < localLevel) store::setInt(keys::reachLevel(truck), localLevel);
    clampReachToCount(truck);
}

int getReachLevelLocal(int truck) { return store::getInt(keys::reachLevel(truck)); }

int getReachLevel(int truck) {
    clampReachToCount(truck);
    return getReachLevelLocal(truck) + getLevelNumPref(truck);
}

int getReachLevelGlobal() {
    for (auto it = TruckSequence.rbegin(); it != TruckSequence.rend(); ++it)
        if (getTruckStatus(*it) == 1) return getReachLevel(*it);
    return 1;
}

int getReachTruck() {
    for (auto it = TruckSequence.rbegin(); it != TruckSequence.rend(); ++it)
        if (getTruckStatus(*it) == 1) return *it;
    return 1;
}

int getLastUnlockWorld() {
    for (int world = kWorldCount; world >= 1; --world)
        for (int truck : getWorldTruckList(world))
            if (getTruckStatus(truck) == 1) return world;
    return -1;
}
