#include "core/old_flow_migration.h"

#include "core/globals.h"
#include "core/item.h"
#include "core/key_progress.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/truck_dispatch.h"
#include "core/truck_registry.h"
#include "engine/log.h"

namespace {

constexpr int kPlayedReach = 3;        // a truck counts as played from this global reach on
constexpr int kEleventhPosition = 10;  // re-locked once for players with fewer trucks

std::function<bool()>& checkpoint() {
    static std::function<bool()> stop;
    return stop;
}

bool stopHere() { return checkpoint() && checkpoint()(); }

int playedTruckCount() {
    int n = 0;
    for (int truck = 1; truck <= kTruckCount; ++truck)
        if (getTruckStatus(truck) > 0 && getReachLevel(truck) >= kPlayedReach) ++n;
    return n;
}

void maxOutItems(int truck) {
    if (!findTruckConfig(truck)) {
        engine::log("checkOldFlowUserData: no configuration for truck %d, items left as they are",
                    truck);
        return;
    }
    for (int id = ItemStart; id <= ItemEnd; ++id)
        setItemLevel(truck, id, static_cast<int>(CMNGetItemDetails(id, truck).upgradeCost.size()));
    for (int recipe = RecipeStart; recipe <= RecipeEnd; ++recipe) setItemLevel(truck, recipe, 1);
}

// Opens the truck at `position` fully; false when interrupted.
bool migratePosition(int position) {
    const int truck = TruckSequence[position];
    const int levels = getTruckLevels(truck);
    store::setBool(keys::truckInitOnce(truck), false);
    if (stopHere()) return false;
    CMNCfgOnLevelScreen(truck, true);
    if (stopHere()) return false;
    maxOutItems(truck);
    if (stopHere()) return false;
    for (int k = 1; k <= levels; ++k) setTruckSubLevelLocal(truck, k, CMNGetKeyIndex(k, truck) + 1);
    if (stopHere()) return false;
    for (int k = 1; k <= levels; ++k) setLevelKeyAnim(truck, k, kKeyAutoCollected);
    if (stopHere()) return false;
    setTruckStatus(truck, 1);
    setReachLevel(truck, levels + 1);
    if (stopHere()) return false;
    store::setBool(keys::truckDataLoadDone(position), true);
    return !stopHere();
}

// Unlocks the next truck and marks the migration done in one transaction:
// once the next truck is open it counts as played, so a start that stopped
// in between would migrate it as well.
void openNextTruckAndFinish(int n) {
    const int size = static_cast<int>(TruckSequence.size());
    if (n > 0 && size > n) {
        const int next = TruckSequence[n];
        store::setInt(keys::truckStatus(next), 1);
        int reach = getReachLevelLocal(next) < 1 ? 1 : getReachLevelLocal(next);
        if (reach > getTruckLevels(next)) reach = getTruckLevels(next);
        store::setInt(keys::reachLevel(next), reach);
        if (n <= 9 && store::getBool(keys::kOldFlowDone) &&
            !store::getBool(keys::kOldFlowTruck10)) {
            if (size > kEleventhPosition)
                store::setInt(keys::truckStatus(TruckSequence[kEleventhPosition]), 0);
            store::setBool(keys::kOldFlowTruck10, true);
        }
    }
    store::setBool(keys::kOldFlowDone1, true);
}

}  // namespace

void setOldFlowMigrationCheckpoint(std::function<bool()> stop) { checkpoint() = std::move(stop); }

MigrationStep stepOldFlowMigration() {
    if (store::getBool(keys::kOldFlowDone1)) return MigrationStep::Done;
    // Migrated trucks count as played, so a restarted run must keep the
    // count its first run found.
    if (!store::hasKey(keys::kOldFlowPlayedTrucks))
        store::setInt(keys::kOldFlowPlayedTrucks, playedTruckCount());
    const int n = store::getInt(keys::kOldFlowPlayedTrucks);
    const int size = static_cast<int>(TruckSequence.size());
    for (int position = 0; position < n && position < size; ++position) {
        if (store::getBool(keys::truckDataLoadDone(position))) continue;
        return migratePosition(position) ? MigrationStep::More : MigrationStep::Stopped;
    }
    if (size < n) engine::log("checkOldFlowUserData: %d played trucks, %d in sequence", n, size);
    openNextTruckAndFinish(n);
    return MigrationStep::Done;
}

void checkOldFlowUserData() {
    while (stepOldFlowMigration() == MigrationStep::More) {
    }
}
