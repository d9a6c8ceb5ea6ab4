#pragma once

// Level numbers come in three forms:
//  - global: counted over all trucks in play order (WhichLevel);
//  - local: 1 to the truck's level count (what the progress keys store);
//  - index: global - 1 (the extra-shift test alone).

// The level counts of the trucks before this one in TruckSequence; 0 for
// the first truck, a truck missing from the list, or an empty list.
int getLevelNumPref(int truck);
// The truck's 0-based position in TruckSequence; 0 when missing.
int getTruckIndex(int truck);

int globalLevelOf(int truck, int localLevel);
int localLevelOf(int truck, int globalLevel);
constexpr int levelIndexOf(int globalLevel) { return globalLevel - 1; }
constexpr int globalLevelOfIndex(int levelIndex) { return levelIndex + 1; }
