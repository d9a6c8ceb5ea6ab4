#include "core/level_numbers.h"

#include <algorithm>

#include "core/globals.h"
#include "core/progress.h"

int getLevelNumPref(int truck) {
    int sum = 0;
    for (int t : TruckSequence) {
        if (t == truck) return sum;
        sum += getTruckLevels(t);
    }
    return 0;
}

int getTruckIndex(int truck) {
    const auto it = std::find(TruckSequence.begin(), TruckSequence.end(), truck);
    return it == TruckSequence.end() ? 0 : static_cast<int>(it - TruckSequence.begin());
}

int globalLevelOf(int truck, int localLevel) { return getLevelNumPref(truck) + localLevel; }

int localLevelOf(int truck, int globalLevel) { return globalLevel - getLevelNumPref(truck); }
