#pragma once

// The nine events' ids: the numbers of their stored activity flags
// ("IsEvent%d_Activated"), their rows and their openers.
namespace events {

constexpr int kSignatureDish = 1;
constexpr int kTournament = 2;
constexpr int kDeliveryBox = 3;
constexpr int kLevelEvent = 4;
constexpr int kMiniGame = 5;
constexpr int kBirthday = 6;
constexpr int kRollDice = 7;
constexpr int kPickPlate = 8;
constexpr int kCandy = 9;
constexpr int kEventCount = 9;

}  // namespace events
