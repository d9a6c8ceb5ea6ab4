#pragma once

// Thirteen wall-clock timer slots in the settings store. An owner stamps its
// slot when its period starts, asks for the seconds since, and switches the
// slot off when its own duration is over.
constexpr int kSlotUnlimitedHearts = 1;   // bought or won, 1800 s
constexpr int kSlotHeartRefill = 2;       // 1800 s per heart
constexpr int kSlotSpinWheelVideo = 3;    // 300 s
constexpr int kSlotLollipopFactory = 4;   // 14400 s
constexpr int kSlotMembershipHearts = 5;  // 7200 s
constexpr int kSlotBackground = 6;        // more than 3 s is a return from the background
constexpr int kSlotSignatureDish = 7;
constexpr int kSlotTeamHeartRequest = 8;
constexpr int kSlotTournament = 9;
constexpr int kSlotBirthdayEvent = 10;
constexpr int kSlotRollDice = 11;
constexpr int kSlotCandyEvent = 12;
constexpr int kSlotChallengeHearts = 13;  // 3600 s

constexpr int kHeartRefillSeconds = 1800;

// Stamps the slot with the present moment and marks it running.
void SaveTimeCommon(int slot);
// Whole seconds since the slot's stamp, never negative. A stamp in the future
// (clock set back, or a slot never stamped) restarts the slot and gives 0.
double getSavedTimeCommon(int slot);
// Switching off also zeroes the stamp.
void setTimerStatus(int slot, bool on);
bool getTimerStatus(int slot);

// Stamps the slot with the present moment, leaving its year field and its
// running flag as they are.
void restampKeepingYear(int slot);

// The older energy interface the membership reward still writes.
void setEnergyTime(int seconds);
int getEnergyTime();
bool IsUnlimitedEnergy();
int getEnergyShowTime(int limit);
