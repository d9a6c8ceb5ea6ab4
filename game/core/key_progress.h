#pragma once

// One key per level; a key state above kKeyEarned counts as collected. Trucks
// unlock in play order as the keys of all levels before them are collected.

// Key states of a level, as stored under "TruckLevelKeyAnim_%d_%d".
enum KeyState : int {
    kKeyNotEarned = 0,
    kKeyEarned = 1,
    kKeyCollected = 2,
    kKeyAutoCollected = 3,  // every key of the truck came at once
};

int getTotalKeys();
int getRequiredKeyToUnlockTruck(int truck);
bool IsTruckAvailableToUnlock(int truck);
// Level counts of the worlds of WorldSequence up to this one, included / not.
int getRequiredKeysUptoWorld(int world);
int getWorldLevelPref(int world);
// Level counts of the unlocked trucks of worlds 1 to world - 1.
int getAllPrevWorldKey(int world);
// Unlocked trucks 1..truck count complete, except the last, which counts its keys.
int getCollectedKeysUptoTruck(int truck);
int getAllCollectedKeys();
int getTruckCollectedKeys(int truck);
// A truck whose every key is collected gets all its key states at kKeyAutoCollected and
// unlocks the next truck. Inside a staged build the trucks are checked over a few parts.
void checkForAutoCollectedKeys();
