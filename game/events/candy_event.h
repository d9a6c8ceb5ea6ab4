#pragma once

#include <array>
#include <vector>

// The candy event (event 9, timer slot 12): candies of five kinds won in
// levels fill orders of one to three kinds; each time the served orders reach
// the target a gift box opens and the target doubles.
constexpr int kCandyKinds = 5;
constexpr int kCandyOrderRows = 13;
constexpr int kCandyFirstTarget = 10;

int MEventGetItemValue(int kind);
void MEventINCItemValue(int kind, int n);
void MEventDECItemValue(int kind);
int MEventGetOrdersServed();
int MEventGetTotalOrder();
void MEventINCOrdersServed();
void MEventResetValues();
// A new period's values: none served, target 10, not started, every empty
// kind topped up to 2.
void MEventNewPeriodValues();
void activateMEvent();
bool MEventStartedByPlayer();
void MEventStart();

// The 13 order rows, item indexes (kind - 1), in their fixed order.
const std::vector<int>& candyOrderRow(int row);
// A row uniform over the 13 (the random seam).
int drawCandyOrder();

// Filling an order in one step: when every kind of the row is held, one of
// each is taken and one order counted. Missing kinds are listed (kinds) and
// nothing changes.
struct CandyFill {
    bool filled = false;
    bool targetReached = false;  // the served orders reached the old target
    std::vector<int> missingKinds;
};
CandyFill fillCandyOrder(int row);
