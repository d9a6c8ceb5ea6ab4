#pragma once

// Trucks, levels and tiers kept in the settings store. Levels are local
// (1 to the truck's count) unless a name or comment says global.

void setTruckStatus(int truck, int status);  // 1 unlocked, 0 locked
int getTruckStatus(int truck);
void setTruckLevels(int truck, int count);
int getTruckLevels(int truck);
// The one setter that takes a GLOBAL level (truck 1 stores it unchanged).
void setTruckSubLevel(int truck, int globalLevel, int tiers);
// The same by local level: no level base to work out, for loops over a truck's levels.
void setTruckSubLevelLocal(int truck, int localLevel, int tiers);
int getTruckSubLevel(int truck, int localLevel);  // tiers done, 0 to 3
void setLevelKeyAnim(int truck, int localLevel, int state);
int getLevelKeyAnim(int truck, int localLevel);  // above 1: key collected
// Only upwards, and never past the truck's level count.
void setReachLevel(int truck, int localLevel);
int getReachLevelLocal(int truck);
int getReachLevel(int truck);  // global
int getReachLevelGlobal();     // global, of the last unlocked truck in play order
// The last unlocked truck in play order; 1 when none.
int getReachTruck();
// The highest world with an unlocked truck; -1 when none.
int getLastUnlockWorld();
