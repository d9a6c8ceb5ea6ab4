#pragma once

#include <vector>

// Roll the dice (event 7, timer slot 11): tokens earned in levels pay for
// rolls of two dice that walk a ring of 24 squares; squares 6, 12, 18 and 24
// hold the four keys of a chest, 3, 9, 15 and 21 are surprises.

constexpr int kRollDiceSquares = 24;
constexpr int kRollDiceRollPrice = 10;
constexpr int kRollDiceRewards = 15;
constexpr int kRollDiceCollected = 100;

enum class RollDiceSquare { Reward, Surprise, Key };
RollDiceSquare rollDiceSquareKind(int square);

int RD_GetEarnToken();
void RD_SetEarnToken(int add);
void RD_DECEarnToken();
int RD_GETPlayerPos();
void RD_INCPlayerPos(int steps);
// One roll staged for the caller's commit: the roll's tokens spent and the
// marker moved `steps` on. Returns the square landed on.
int RD_StageRoll(int steps);
int RD_GetRewardsInBox(int square);
bool RD_GetIsRewardCollected(int square);
void RD_SetRewardCollected(int square);
// The same, staged for the caller's commit.
void RD_StageRewardCollected(int square);
void RDEventResetValues();
void RD_SETRandomRewards();
void activateRDEvent();

// The square reached from `from` after `steps` (wrapping past 24).
int rollDiceTarget(int from, int steps);
// The squares walked from `from` to `target`, both included.
std::vector<int> rollDicePath(int from, int target);
// Collected key squares, 0 to 4.
int rollDiceKeysCollected();
// The reward-table index of a square, when it holds one (0..14); else -1.
int rollDiceRewardIndex(int square);
