#pragma once

// The default configuration of the whole game, written before the title
// screen shows. InitDefaultConfiguration runs at every splash and ends with
// LoadCommonPlists, which does its work once per process (and again after a
// whole-account restart clears LoadDefaultPlistOnce). With `migrateNow`
// false the older flow's migration (checkOldFlowUserData) is left to the
// caller, which runs it step by step before anything reads progress.
void InitDefaultConfiguration(bool migrateNow = true);
// Starts parsing the files InitDefaultConfiguration reads (the common sheets,
// the dictionary, the particle templates) off the game thread, so its frame
// copies them in place of parsing them.
void preloadDefaultConfiguration();
// Whether the plist worker still has one of those files to parse: their
// reader would then parse it on the game thread. Never waits for the worker.
bool defaultConfigurationPreloading();
void LoadCommonPlists(bool migrateNow = true);
// The sprite sheets every screen draws from (the level's top panel, order
// bubbles, boosters), loaded first by InitDefaultConfiguration.
void loadCommonSheets();

// The level count of a truck (10, 20, 30 or 40); 0 outside 1..kTruckCount.
int defaultTruckLevels(int truck);

// A new player's wallet, candy storage and start boosters, written as on the
// first start (the cloud's fresh start of a different account uses it).
void writeNewPlayerWallet();
