#pragma once

#include <string>

// Booster ids.
constexpr int kBoosterExtraCustomer = 5000;
constexpr int kBoosterExtraTime = 5001;
constexpr int kBoosterExtraChance = 5002;
constexpr int kBoosterInstantCooking = 5003;
constexpr int kBoosterNoBurning = 5004;
constexpr int kBoosterDoubleCoins = 5005;
constexpr int kBoosterServeAll = 5006;
constexpr int kBoosterMagicDish = 5007;
constexpr int kBoosterLollipop = 5008;
// Reward ids that share the booster pictures.
constexpr int kRewardCoins = 2626;
constexpr int kRewardDiamonds = 2627;
constexpr int kRewardUnlimitedHearts = 5009;
// The unlock level of an unknown booster: a level no player reaches.
constexpr int kNeverUnlocked = 25000;

int getBoosterCount(int id);
// Adds n, then cuts the lollipop count to the candy storage capacity.
void addBooster(int id, int n);
// Uses n when at least one is owned and counts one use for the daily tasks.
void decBooster(int id, int n);
int getBoostUnlockLevel(int id);  // a global level number
std::string getBoosterImage(int id, bool unused);
std::string getBoosterImage_UI(int id, bool big);
