#include "core/level_numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/globals.h"
#include "core/progress.h"
#include "core/truck_worlds.h"
#include "engine/settings_store.h"

namespace {

// The sum for every truck of the list, worked out in one pass: a level
// select asks it for each button several times, and each sum reads the
// stored level count of every truck before it. Kept while no stored value
// and not the truck order changed.
struct LevelSums {
    uint64_t changes = 0;
    bool made = false;
    std::vector<int> sequence;
    std::array<int, kTruckCount + 1> before{};  // -1: not in the list
};

int summedBefore(int truck) {
    int sum = 0;
    for (int t : TruckSequence) {
        if (t == truck) return sum;
        sum += getTruckLevels(t);
    }
    return 0;
}

}  // namespace

int getLevelNumPref(int truck) {
    if (truck < 1 || truck > kTruckCount) return summedBefore(truck);
    static LevelSums sums;
    const uint64_t changes = engine::SettingsStore::changeCount();
    if (!sums.made || sums.changes != changes || sums.sequence != TruckSequence) {
        sums.made = true;
        sums.changes = changes;
        sums.sequence = TruckSequence;
        sums.before.fill(-1);
        int sum = 0;
        for (int t : TruckSequence) {
            if (t >= 1 && t <= kTruckCount && sums.before[t] < 0) sums.before[t] = sum;
            sum += getTruckLevels(t);
        }
    }
    return std::max(0, sums.before[truck]);
}

int getTruckIndex(int truck) {
    const auto it = std::find(TruckSequence.begin(), TruckSequence.end(), truck);
    return it == TruckSequence.end() ? 0 : static_cast<int>(it - TruckSequence.begin());
}

int globalLevelOf(int truck, int localLevel) { return getLevelNumPref(truck) + localLevel; }

int localLevelOf(int truck, int globalLevel) { return globalLevel - getLevelNumPref(truck); }
