#pragma once

// Coins, diamonds and hearts, kept in the settings store. Every change of
// coins and diamonds is also counted as spending the cloud has not heard of
// yet (online/cloud_spending.h), signed in or not; hearts are counted while
// signed out.
constexpr int kMaxHearts = 5;
// Missing coins can be made up with diamonds at this rate.
constexpr int kCoinsPerDiamond = 20;

#include "core/saturate.h"  // balances and counters saturate at the int range

int getCoin();
void INCCoin(int amount, bool save);  // save is not used: coins never start a cloud save
void DECCoin(int amount, bool save);  // not below 0
int getDiamond();
void INCDiamond(int amount, bool save);
void DECDiamond(int amount, bool save);  // not below 0
int getHearts();
void INCHearts(int amount, bool save);  // not above kMaxHearts
// Does nothing while unlimited hearts run (timer slots 1, 5, 13) unless forced.
void DECHearts(int amount, bool save, bool force);
// Grants the hearts that refilled since the refill slot's stamp and returns
// the seconds until the next one (0 when the count is full).
float InitEnergyTimer();

int getPurchaseCoin();
int getPurchaseDiamond();
int getPurchaseHearts();
// These move a counter only while signed out (the balances' own changes
// count themselves).
void INCPurchaseCoin(int amount);
void INCPurchaseDiamond(int amount);
void INCPurchaseHearts(int amount);
void DECPurchaseCoin(int amount);
void DECPurchaseDiamond(int amount);
void DECPurchaseHearts(int amount);
void ResetPurchaseCoin();
void ResetPurchaseDiamond();
void ResetPurchaseHearts();

// Candy storage: capacity is the level x 5, the next upgrade costs level x 50
// diamonds.
int getCandyStorage();
void INCCandyStorage(int amount);
void DECCandyStorage(int amount);  // the level stays at least 1
int getCandyUpgradeDiamond();
int getHowManyTimeUpgradeCandyStorage();

// A won amount on its way to its counter. It is written as owed at once, so
// a process killed during the flight still pays it: payOwed lands it
// (balance and owed change in one commit), payAllOwed at start-up pays what
// an ended run still owed.
enum class Owed { Coins, Diamonds, Hearts };
void owe(Owed kind, int amount);
void payOwed(Owed kind, int amount, bool save);
void payAllOwed();

// Before the global-data document's balances are merged: logs the coins
// and diamonds counted as spent while signed out, each only when above 0.
void logSignedOutSpending();
// Run right after the global-data document was merged: coins and diamonds
// spent while signed out stay spent.
void applySignedOutSpending();
